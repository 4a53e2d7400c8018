/*
 * Walks through the credits, sponsor, help and game room screens and checks the start location
 * dialog and the calendar. Screens are driven by clicks and keys, and each step checks where it
 * led. The calendar's date arithmetic is tried on bare objects, its ranges on a calendar placed on
 * the game room screen, where clicks and pixels can be checked.
 */
#include "app/graphics/graphics.h"
#include "hunter/records/hunter_info.h"
#include "platform/surface/surface.h"
#include "screens/info/calender.h"
#include "screens/info/credits_screen.h"
#include "screens/info/game_room_screen.h"
#include "screens/info/page_screens.h"
#include "screens/info/start_location_dialog.h"
#include "tests/screens/settings/settings_fixture.h"
#include "world/renderer/parser.h"

namespace {

using InfoScreens = SettingsTest;

std::time_t Date(int year, int month, int day)
{
    // The time of day is left at its default, so equal days give equal values and the calendar
    // tests can compare with EXPECT_EQ.
    return platform::FromLocalTime({.year = year, .month = month, .day = day});
}

TEST_F(InfoScreens, TheCreditsTheSponsorAndTheHelpLeadBackToTheMainMenu)
{
    game.Open(SScreenId::Credits);
    EXPECT_THAT(Text(SCreditsScreen::kVersion), testing::MatchesRegex("Version: [0-9]+(\\.[0-9]+)+"));
    // Each pair is a button and the screen it must lead to, and each click starts from the screen
    // reached before. Back from the second sponsor page goes to the first, and back from that one
    // to the credits.
    const std::pair<int, SScreenId> walk[] = {
        {SCreditsScreen::kSponsor, SScreenId::Sponsors1a}, {SSponsorsScreen::kNext, SScreenId::Sponsors1b},
        {SSponsorsScreen::kBack, SScreenId::Sponsors1a},   {SSponsorsScreen::kBack, SScreenId::Credits},
        {SCreditsScreen::kOk, SScreenId::MainMenu},
    };
    for (const auto& [button, screen] : walk) {
        game.SavePng("info_" + std::string(game.Screen()->GetToolTipGroup()));
        Click(button);
        ASSERT_EQ(game.ScreenNumber(), screen);
    }
    // The second visit shows that the help can be opened again after it was left.
    for (int visit = 0; visit < 2; ++visit) {
        game.Open(SScreenId::Help);
        game.Wait(1000);
        game.SavePng("info_help");
        Click(SHelpScreen::kBack);
        EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    }
}

TEST_F(InfoScreens, TheGameRoomShowsWhatTheHunterSaysAndThenLetsGoOfTheKeys)
{
    game.Open(SScreenId::GameRoom);
    SChatDialog& chat = game.Screen<SGameRoomScreen>()->GetChatDialog();
    game.Type("Ready?");
    game.Press(SDL_SCANCODE_RETURN);
    // This line is not sent with Return, so the last row of the output must still be "Ready?".
    game.Type("Let's go");
    game.SavePng("info_game_room");
    SListBox& output = chat.GetOutput();
    const SPoint lastRow{output.GetRect().Center().x, output.GetRect().bottom - 5};
    EXPECT_EQ(output.GetString(output.HitItem(lastRow)), "Ann> Ready? ");

    game.Click(SGameRoomScreen::kInventory);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Inventory);
    EXPECT_FALSE(chat.HasFocus());
}

TEST_F(InfoScreens, TheStartDialogOffersTheAreasStartsWithTheHuntersChecked)
{
    game.Open(SScreenId::Credits);
    Hub().SetGameType(SGameType::Daily);
    SStartLocationDialog dialog;
    const auto& buttons = dialog.GetStartButtons();
    // Holds the number of buttons from the first opening. The same dialog is opened twice, and the
    // second time must not add its buttons to the old ones.
    size_t starts = 0;
    // A stored start of 2 comes up checked as it is; 99 is beyond the list and falls back to the
    // first.
    for (const auto& [stored, checked] : {std::pair{2, 2}, {99, 0}}) {
        *Hub().GetCurrentHunter()->FindStartIndex(SGameType::Daily) = stored;
        game.Do([&] {
            dialog.SetParent(game.Screen());
            dialog.DoModal(Hub().GetGraphics().CreateBackDC().get());
        });
        game.SavePng("info_start_location");
        starts = starts ? starts : buttons.size();
        EXPECT_EQ(buttons.size(), starts);
        if (starts > 2) {
            EXPECT_TRUE(buttons[checked]->IsChecked());
            // Choosing button 1 differs from both starts checked at first, so the selection must
            // come from the click.
            game.ClickAt(buttons[1]->GetRect().Center());
        }
        game.Answer(kDialogOk);
        EXPECT_EQ(dialog.GetSelection(), 1);
        // Once the dialog is closed, no session may be left running in the renderer.
        EXPECT_EQ(Hub().GetRenderer()->GetSessionType(), SSessionType::None);
    }
}

TEST_F(InfoScreens, TheCalendarKeepsItsDayWithinTheMonth)
{
    const struct {
        std::time_t from;
        void (SCalender::*step)();
        std::time_t to;
    } cases[] = {
        {Date(2001, 12, 5), &SCalender::NextMonth, Date(2002, 1, 5)},
        {Date(2001, 1, 31), &SCalender::NextMonth, Date(2001, 2, 28)},
        {Date(2002, 1, 5), &SCalender::PreviousMonth, Date(2001, 12, 5)},
        {Date(2001, 3, 31), &SCalender::PreviousMonth, Date(2001, 2, 28)},
        {Date(2000, 3, 31), &SCalender::PreviousMonth, Date(2000, 2, 29)},
    };
    for (const auto& c : cases) {
        SCalender calendar;
        calendar.SetDate(c.from);
        (calendar.*c.step)();
        EXPECT_EQ(calendar.GetDate(), c.to);
    }
}

TEST_F(InfoScreens, TheCalendarShowsItsRangesAndRefusesABarredDay)
{
    constexpr platform::ColorRef kRed = platform::Rgb(255, 0, 0), kBlue = platform::Rgb(0, 0, 255);
    constexpr SRect kPlace{230, 130, 580, 430};
    game.Open(SScreenId::GameRoom);
    // The chat is hidden so that it does not share the place where the calendar is drawn and
    // clicked.
    game.Screen<SGameRoomScreen>()->GetChatDialog().SetVisible(false);
    SCalender calendar;
    constexpr uint32_t kShownRed = 0xFFFF0000, kShownBlue = 0xFF0000FF, kShownGrey = 0xFF7D7D7D;
    calendar.Create(0, kPlace, game.Screen(), 1);
    calendar.SetDate(Date(2000, 2, 1));
    // The ranges overlap on purpose. Days 20 and 21 also lie within 3 to 25, and so do 10 to 12,
    // so the checks show which range decides on a click and how two colours share a cell.
    calendar.AddRange(Date(2000, 2, 20), Date(2000, 2, 20), SCalenderRange::kBarred, kRed);
    calendar.AddRange(Date(2000, 2, 21), Date(2000, 2, 21), 2, kRed);
    calendar.AddRange(Date(2000, 2, 3), Date(2000, 2, 25), SCalenderRange::kOrdinary, kRed);
    calendar.AddRange(Date(2000, 2, 10), Date(2000, 2, 12), SCalenderRange::kOrdinary, kBlue);
    // The 350 by 300 area holds 7 columns and 6 rows of 50. 1 February 2000 was a Tuesday, column
    // 2 in a week from Sunday, so day 29 is cell 2 + 28 = 30: row 4, column 2, at (100, 200).
    EXPECT_EQ(calendar.GetCellRect(29), SRect::At({100, 200}, {50, 50}));

    const auto cell = [&](int day) { return calendar.GetCellRect(day).Moved(kPlace.TopLeft()); };
    // Clicking the barred day 20 leaves 29 selected, while day 21, whose range is of another kind,
    // can be chosen.
    for (const auto& [clicked, selected] : {std::pair{29, 29}, {20, 29}, {21, 21}}) {
        game.ClickAt(cell(clicked).Center());
        EXPECT_EQ(calendar.GetDay(), selected);
    }

    // One of two neighbours has the colour. A restart must not lose the picture.
    game.Do([] { Hub().GetGraphics().InitDisplay(); });
    game.SavePng("info_calendar");
    const auto colours = [&](int day, int y) {
        const SPoint at = cell(day).TopLeft() + SPoint{40, y};
        return std::array{game.Picture().ColorAt(at), game.Picture().ColorAt(at + SPoint{1, 0})};
    };
    // Day 11 lies in two ranges and shows both, red near the top and blue lower down. The barred
    // day 20 is grey at the top although red was given for it.
    EXPECT_THAT(colours(11, 5), testing::Contains(kShownRed));
    EXPECT_THAT(colours(11, 40), testing::Contains(kShownBlue));
    EXPECT_THAT(colours(20, 5), testing::Contains(kShownGrey));
    // This takes away the blue range alone. The red one, which covers the same days, must then
    // show in the lower part too.
    calendar.RemoveRanges(Date(2000, 2, 10), Date(2000, 2, 12));
    game.Step();
    EXPECT_THAT(colours(11, 40), testing::Contains(kShownRed));
}

} // namespace
