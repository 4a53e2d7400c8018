// The running game, and what the tests of the set-up menus ask of it again and again.
#pragma once

#include "actors/scene/actor.h"
#include "core/settings/config_data.h"
#include "hunter/records/hunter_list.h"
#include "models/instance/model_handle.h"
#include "screens/menus/list_menu_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "tests/support/running_game.h"

#include <gtest/gtest.h>

// Every test has a game of its own, over the sample library unless a derived fixture passes
// another. It does not run until the test starts it.
class MenuTest : public testing::Test {
protected:
    explicit MenuTest(GameLibrary library = GameLibrary::Sample) : game(library) {}

    // Looked up at each call, so it follows a change of hunter. There must be a current one.
    static SHunterInfo& Hunter() { return *Hub().GetCurrentHunter(); }

    void StartAtMainMenu()
    {
        ASSERT_TRUE(game.Start());
        game.MakeHunter("Ann");
        game.Open(SScreenId::MainMenu);
    }
    // Two more bodies, after the sample's: "Buck", and "Stag", whose species only contains the word.
    void AddDeerBodies()
    {
        // Stag inherits Buck's model and racks and changes only the species, so a difference in
        // behaviour can come from nothing else.
        game.folder.Write("Hunters/wild.sss", R"(
            OBJECT Buck:Hunter
            {
                SET Species Deer
                SET LowerBody "..\Animals\WTBuck01.qfm"
                SET ConnectGroup "normal antlers"
                SET DefaultRackLeft Model_Animal:Racks:Left4
                SET DefaultRackRight Model_Animal:Racks:Right4
            }
            OBJECT Stag:Buck
            {
                SET Species RedDeer
            })");
    }

    // Rows count from 0 and their ids lie one fixed step apart. The click only marks the row;
    // ChooseRow adds the OK that applies it.
    void ClickRow(int row) { game.Click(kListMenuFirstRow + row * kListMenuIdStep); }
    void ChooseRow(int row)
    {
        ClickRow(row);
        game.Click(kListMenuOk);
    }
    std::string RowText(int row) const { return game.Control(kListMenuFirstRow + row * kListMenuIdStep)->GetCaption(); }
    int SelectedEntry() const { return GetSelectedEntry(*game.Screen()); }
    std::string TextOf(int id) const { return game.Control(id)->GetText(); }
    bool IsShown(int id) const { return game.Control(id)->IsVisible(); }
    void TurnWheel(int notches)
    {
        // The event is only queued here; Settle gives the game time to act on it before the test
        // looks.
        host_events::Wheel(notches);
        game.Settle();
    }

    RunningGame game;
};
