// Plays the sample game's hunts as a player does, with keys and mouse. It finds the deer by looking
// into the hunt's world.
#pragma once

#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/library/game_dll.h"
#include "hunter/records/hunter_info.h"
#include "tests/support/running_game.h"

#include <gmock/gmock.h>

class HuntingTest : public testing::Test {
protected:
    // Starts the program, with a hunter who has chosen a small area and a morning in autumn.
    SHunterInfo& StartProgram();
    // Until the start map is shown.
    void OpenHunt(SGameType type);
    void SetOut(SGameType type);
    // With the menu's button.
    void EndHunt();

    void Hold(SDL_Scancode key, uint32_t milliseconds);
    void AimAt(const SVector& point);
    void Click(host_events::Button button);
    // The nearest one, through the scope.
    void ShootDeer();

    static SGameDLL& Library() { return Hub().GetGameLibrary(); }
    static SActorWorld& World() { return *Hub().GetGameItems().m_pHuntWorld; }
    static SActor& Player() { return *Hub().GetGameItems().m_pClientInfo->m_pHunter; }
    static SActor* FindNearest(const char* name) { return World().FindNearestActor(&Player(), 0, false, name); }
    // A value of the heads-up display.
    static std::string Shown(std::string_view name)
    {
        return Hub().GetGameItems().m_pStrings->GetValue(name).ToString();
    }

    RunningGame game;
};
