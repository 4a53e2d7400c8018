// The program as the library sees it: the session container, the callbacks, and what the two share.
#pragma once

#include "actors/session/game_items.h"
#include "app/library/game_library.h"
#include "sample/game/properties.h"

#include <stdexcept>

class SActor;

namespace game {

// Why a session cannot start, in words for the player.
struct SessionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Program {
    // Null without a display. Each start of the display replaces it, so it is never kept.
    SParser* Renderer() const { return items.m_pRenderer.get(); }
    SActorWorld& World() const { return *items.m_pHuntWorld; }
    SClientInfo& Client() const { return *items.m_pClientInfo; }
    bool IsDedicated() const { return properties.GetInt("ServerDedicated") != 0; }
    std::string ScriptPath(std::string_view file) const
    {
        return items.m_sBasePath.ToString() + "\\Scripts\\" + std::string(file);
    }
    std::string GetVariable(std::string_view name) const { return items.m_pVariables->GetValue(name).ToString(); }
    void Print(const std::string& line) const { calls.consolePrint(line.c_str()); }

    SGameItems& items;
    SGameCallbacks calls;
    Properties properties;
    SOwningObjectDefList objects;
    SClientList clients; // online
    SCommStatistics traffic;
};

} // namespace game
