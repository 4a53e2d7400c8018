/*
 * Keeps the one host pointer, which it does not own, and reaches the session's renderer and sound
 * through the host's game items, with null while there are none.
 */
#include "ui/host.h"

#include "actors/session/game_items.h"

#include <stdexcept>
#include <utility>

namespace {

SUiHost* g_pHost = nullptr;

} // namespace

SParser* SUiHost::GetSessionRenderer()
{
    const SGameItems* items = GetGameItems();
    return items ? items->m_pRenderer.get() : nullptr;
}

SSound* SUiHost::GetSessionSound()
{
    const SGameItems* items = GetGameItems();
    return items ? items->m_pSound.get() : nullptr;
}

SUiHost* SetUiHost(SUiHost* host)
{
    return std::exchange(g_pHost, host);
}

SUiHost& UiHost()
{
    if (!g_pHost)
        throw std::logic_error("The user interface has no host");
    return *g_pHost;
}
