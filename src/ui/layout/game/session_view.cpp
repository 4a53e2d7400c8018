/*
 * Reaches the player's client, hunter and map tags through the UI host, answering null or nothing
 * when there is no session, client or renderer to ask.
 */
#include "ui/layout/game/session_view.h"

#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "ui/host.h"
#include "world/renderer/parser.h"

#include <algorithm>

SClientInfo* GetClient()
{
    const SGameItems* session = UiHost().GetGameItems();
    return session ? session->m_pClientInfo.get() : nullptr;
}

SActor* GetClientActor()
{
    const SClientInfo* client = GetClient();
    return client ? client->m_pHunter : nullptr;
}

std::optional<std::string_view> ReadMapTag(std::string_view name, std::span<char> buffer)
{
    const SParser* renderer = UiHost().GetSessionRenderer();
    int type = 0;
    if (!renderer || !renderer->GetMapTagValue(name, &type, buffer.data(), static_cast<int>(buffer.size())))
        return std::nullopt;
    // The view ends before the first null character, or at the buffer's end if there is none.
    return std::string_view(buffer.data(), std::ranges::find(buffer, '\0') - buffer.begin());
}
