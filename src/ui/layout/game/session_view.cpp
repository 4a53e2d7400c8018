#include "ui/layout/game/session_view.h"

#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "ui/host.h"
#include "world/renderer/parser.h"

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

std::optional<SString> ReadMapTag(std::string_view name)
{
    const SParser* renderer = UiHost().GetSessionRenderer();
    SMapTQ3Tag tag;
    if (!renderer || !renderer->GetMapTag(name, tag))
        return std::nullopt;
    return std::move(tag.value);
}
