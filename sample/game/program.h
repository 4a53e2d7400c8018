// The program as the library sees it: the session container, the callbacks, and what the two share.
#pragma once

#include "actors/session/game_items.h"
#include "app/library/game_library.h"
#include "sample/game/properties.h"

namespace game {

struct Program {
    // Null without a display. Each start of the display replaces it, so it is never kept.
    SParser* Renderer() const { return items.m_pRenderer.get(); }
    SActorWorld& World() const { return *items.m_pHuntWorld; }
    SClientInfo& Client() const { return *items.m_pClientInfo; }

    SGameItems& items;
    SGameCallbacks calls;
    Properties properties;
    SOwningObjectDefList objects;
};

} // namespace game
