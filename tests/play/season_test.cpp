/*
 * Plays a season through the menus: sets a bag limit, picks a day, shoots a deer, then restarts
 * the program and reads back what was kept. The same button that led by way of the bag limits the
 * first time must lead straight to the calendar after the restart, which shows that the season was
 * saved.
 */
#include "screens/menus/hunt_settings_screen.h"
#include "screens/menus/main_menu_screen.h"
#include "screens/season/bag_limits_screen.h"
#include "screens/season/calendar_screen.h"
#include "tests/play/hunting_test.h"
#include "ui/controls/scroll_bar.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "ui/screen_bases/menu_buttons.h"

namespace {

using Season = HuntingTest;

std::string GetDetailsText(const SVSeasonScreen& calendar)
{
    // The sections are joined with nothing between them, not even at line ends, so a pattern can
    // match across lines.
    std::string text;
    for (const MFTBLineType& line : calendar.GetDetails().GetLines())
        for (const MFTBSectionType& section : line.sections)
            text += section.text;
    return text;
}

TEST_F(Season, IsSetUpInTheMenusHuntedForADayAndContinuedAfterARestart)
{
    const int huntedDay = SVSeasonScreen::ButtonForDay({3, 0});
    StartProgram();
    game.Open(SScreenId::MainMenu);
    Hub().SetGameType(SGameType::Season);
    game.Click(SMainMenuScreen::kNext);
    game.Click(kListMenuOk);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::BagLimits);
    game.ClickAt(
        game.Control<SScrollBar>(SVSBagLimits::kFirstSlider)->GetPartRect(SScrollBar::Part::DecreaseArrow).Center());
    game.Click(SVSBagLimits::kDone);
    game.Click(huntedDay);
    game.Click(SVSeasonScreen::kNext);
    game.Click(kMenuButtonNext);
    game.Click(SMenuLocation1::kHunt);

    ASSERT_TRUE(game.StepUntil([] { return Library().GetState() == SGameState::Running; })) << game.DialogText();
    game.Step(2);
    game.Press(SDL_SCANCODE_RETURN);
    game.Wait(500);
    ShootDeer();
    EndHunt();

    ASSERT_TRUE(game.Restart());
    Hub().SetGameType(SGameType::Season);
    game.Click(SMainMenuScreen::kNext);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::SeasonCalendar);
    const SVSeasonScreen& calendar = *game.Screen<SVSeasonScreen>();
    // The calendar has moved on to the next day, so the hunted one must be clicked below to show
    // its details.
    EXPECT_EQ(calendar.GetChosenButton(), huntedDay + 1);
    // One deer taken, against the limit set with the slider's arrow before the hunt.
    EXPECT_EQ(game.Control(kFirstSpeciesValue)->GetText(), "1/2");
    game.Click(huntedDay);
    EXPECT_THAT(GetDetailsText(calendar), testing::ContainsRegex("Whitetail.* taken at "));
    EXPECT_THAT(GetDetailsText(calendar), testing::Not(testing::HasSubstr("Poached")));
    game.SavePng("calendar-harvest");
}

} // namespace
