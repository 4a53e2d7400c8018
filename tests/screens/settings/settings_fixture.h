// The running game with a hunter, for the settings and information screens.
#pragma once

#include "core/settings/config_data.h"
#include "input/input_object.h"
#include "screens/settings/tabs/tabbed_screen.h"
#include "tests/support/running_game.h"
#include "ui/controls/button_text_list.h"

#include <gmock/gmock.h>

// Starts the game afresh for each test. Tabs are reached through their strips, because the ids of
// the tab, Ok and Cancel buttons depend on the tab that is shown.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Start());
        game.MakeHunter();
    }

    static CConfigData& Config() { return Hub().GetConfig(); }
    static SInputObjSettings& Bindings() { return Hub().GetInput().GetSettings(); }

    // A tab ignores clicks for a short time after it opens, so this waits until it listens.
    void OpenTab(SSettingsTab tab)
    {
        game.Open(GetTabStrip(tab).screen);
        game.Wait(STabbedScreen::kDeadTime);
    }
    // Finds the strip whose screen is the one now shown. The search stops at the last tab, which
    // is also the answer when no tab is open, so GoTo, Ok and Cancel make sense only on a tab.
    const STabStrip& Strip() const
    {
        int tab = 0;
        while (tab + 1 < int{kSettingsTabCount} && GetTabStrip(SSettingsTab(tab)).screen != game.ScreenNumber())
            ++tab;
        return GetTabStrip(SSettingsTab(tab));
    }
    // And waits, so that a new tab listens and no two clicks make a double one.
    void Click(int id)
    {
        game.Click(id);
        game.Wait(STabbedScreen::kDeadTime);
    }
    void GoTo(SSettingsTab tab) { Click(Strip().GetTabId(tab)); }
    void Ok() { Click(Strip().ok); }
    void Cancel() { Click(Strip().cancel); }

    std::string Choice(int id) const { return game.Control<SButtonTextList>(id)->GetCurText(); }
    std::string Text(int id) const { return game.Control(id)->GetText(); }
    bool IsChecked(int id) const { return game.Control<SButton>(id)->IsChecked(); }

    RunningGame game;
};
