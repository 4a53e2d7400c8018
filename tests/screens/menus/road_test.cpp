// The whole way from a first start into a hunt, by clicks and keys alone.
#include "app/screens/screen_roles_for_app.h"
#include "screens/hunter/create_player_screen.h"
#include "screens/menus/hunt_settings_screen.h"
#include "tests/screens/menus/menu_test.h"
#include "ui/screen_bases/menu_buttons.h"

namespace {

// The CoOp screen's button for going on has an id of its own, so kMenuButtonNext does not serve
// there.
constexpr int kTournamentNext = 16020;

class Road : public MenuTest {
protected:
    // Accepts the creation screen as it opens: Done brings up a list, and its OK leads to the main
    // menu, where the Follow steps begin.
    void CreateHunter()
    {
        ASSERT_TRUE(game.Start());
        game.Click(SCreatePlayerScreen::kDoneButton);
        game.Click(kListMenuOk);
    }
    void Follow(std::initializer_list<std::pair<int, SScreenId>> steps)
    {
        for (const auto& [button, screen] : steps) {
            game.Click(button);
            // Stops at the first wrong screen, since later clicks would look for buttons that it
            // does not have.
            ASSERT_EQ(game.ScreenNumber(), screen) << "after " << button;
        }
    }
};

TEST_F(Road, ADailyHuntGoesThroughTheEquipmentAndTheSettings)
{
    CreateHunter();
    Follow({{kMenuButtonNext, SScreenId::Equipment},
            {kMenuButtonNext, SScreenId::HuntSettings},
            {SMenuLocation1::kHunt, SScreenId::Hunt}});
    EXPECT_EQ(game.DialogText(), "");
    ASSERT_TRUE(Hunter().HasWeapon());

    // What the hunt does to a weapon's sights also holds for the season's copy of it, once.
    Hunter().InitSeasonInventory();
    // The set must hold a weapon, because the search result is used without a check.
    const auto rifle = [](int set) -> SObjectDef& {
        return **std::ranges::find_if(Hunter().m_aSets[set].carried,
                                      [](const SObjectDef* item) { return item->IsDerivedFrom("InvWeapon"); });
    };
    // Makes the normal set the current one before the hunt ends, whichever set the season's
    // preparation has left selected.
    Hunter().SelectInventorySet(SHunterInfo::kNormalSet);
    game.Do([] { Hub().GetScreenManager().GetScreen<SHuntScreenRole>(SScreenId::Hunt)->EndGame(); });
    ASSERT_TRUE(game.StepUntil([&] { return game.ScreenNumber() == SScreenId::MainMenu; }));
    game.Settle();
    game.SavePng("main-menu-after-hunt");
    rifle(SHunterInfo::kNormalSet).Set("Sights", "3 4");
    // The menu has already been opened once on the return from the hunt, so this opening must
    // leave the season's rifle alone. Only after the mode is set to Normal does the next opening
    // carry "3 4" over.
    game.Open(SScreenId::MainMenu);
    EXPECT_NE(rifle(SHunterInfo::kSeasonSet).GetValue("Sights"), "3 4");
    MainMenu().SetReturnMode(SMainMenuScreen::ReturnMode::Normal);
    game.Open(SScreenId::MainMenu);
    EXPECT_EQ(rifle(SHunterInfo::kSeasonSet).GetValue("Sights"), "3 4");
}

TEST_F(Road, ATournamentGoesThroughItsOptionsFirst)
{
    CreateHunter();
    game.Click(SMainMenuScreen::kTypeOfHunt);
    ChooseRow(1);
    Follow({{kMenuButtonNext, SScreenId::CoOp},
            {kTournamentNext, SScreenId::Equipment},
            {kMenuButtonNext, SScreenId::HuntSettings},
            {SMenuLocation1::kHunt, SScreenId::Hunt}});
}

} // namespace
