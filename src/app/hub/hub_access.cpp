// The way to the hub, and the getters that reach through the session container. They live with the hub's
// header, below every folder of app/ that calls them; the hub's making, in wiring/, comes after them all.
#include "actors/session/game_items.h"
#include "app/hub/game_objects.h"
#include "world/renderer/parser.h"

#include <stdexcept>
#include <utility>

SGameObjects* SGameObjects::s_pInstance = nullptr;

SGameObjects* SGameObjects::GetInstance()
{
    return s_pInstance;
}

SGameObjects& Hub()
{
    if (!SGameObjects::GetInstance())
        throw std::logic_error("there is no hub");
    return *SGameObjects::GetInstance();
}

SSound& SGameObjects::GetSound() const
{
    return *m_pGameItems->m_pSound;
}

SParser* SGameObjects::GetRenderer() const
{
    return m_pGameItems->m_pRenderer.get();
}

void SGameObjects::SetParser(std::unique_ptr<SParser> renderer)
{
    m_pGameItems->ReleaseRenderer();
    m_pGameItems->m_pRenderer = std::move(renderer);
}
