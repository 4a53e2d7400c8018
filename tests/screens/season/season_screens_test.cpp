/*
 * Drives the bag limits, calendar and statistics screens of a running game by clicks, and checks
 * both what they show and what they leave in the hunter's record. The calendar tests begin with
 * OpenNewSeason, which stops at the bag limits; a click on Done leads on to the calendar, and
 * PlayUpTo then moves the season to a later day. The statistics test needs no season. It prints
 * the page to a PDF and reads it back as text, so pdftotext has to be on the machine.
 */
#include "app/library/game_dll.h"
#include "screens/season/bag_limits_screen.h"
#include "screens/season/calendar_screen.h"
#include "screens/season/stats_screen.h"
#include "tests/screens/menus/menu_test.h"
#include "ui/controls/scroll_bar.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using Calendar = SVSeasonScreen;

class SeasonScreens : public MenuTest {
protected:
    // Asks for the calendar but expects the bag limits, since a season whose limits are not yet
    // set is sent there first. The map file is copied into the season beforehand, so that the
    // season belongs to the area the hunter has chosen.
    void OpenNewSeason()
    {
        StartAtMainMenu();
        Hub().SetGameType(SGameType::Season);
        Hunter().m_Season.m_strMapFile = Hunter().GetMapFile();
        game.Open(SScreenId::SeasonCalendar);
        ASSERT_EQ(game.ScreenNumber(), SScreenId::BagLimits);
    }
    // Puts the season on the given day without running a hunt. The days are marked after the day
    // is selected, and the calendar is opened last so that it shows the changed record.
    void PlayUpTo(Calendar::Day day)
    {
        Hunter().SelectSeasonDay(day.period, day.day);
        Hunter().MarkPlayedDays();
        game.Open(SScreenId::SeasonCalendar);
    }
    std::optional<int> Chosen() const { return game.Screen<Calendar>()->GetChosenButton(); }
    static int ValidArms() { return Hub().GetGameLibrary().GetPropertyInt("VSValidArms"); }
};

TEST_F(SeasonScreens, TheLimitsComeFirstAndHoldForTheAreasSpeciesAlone)
{
    OpenNewSeason();
    EXPECT_EQ(TextOf(kFirstSpeciesName), "Whitetail Deer");
    // The one area species fills the first row, so neither the name nor the slider of a second row
    // may appear.
    EXPECT_FALSE(IsShown(kFirstSpeciesName + 1) || IsShown(SVSBagLimits::kFirstSlider + 1));
    const auto& slider = *game.Control<SScrollBar>(SVSBagLimits::kFirstSlider);
    for (int press = 0; press < 2; ++press)
        game.ClickAt(slider.GetPartRect(SScrollBar::Part::IncreaseArrow).Center());
    // The limit is padded to two places here, while the calendar below writes the same 4 as "0/4",
    // none taken out of four.
    EXPECT_EQ(TextOf(kFirstSpeciesValue), " 4");
    game.SavePng("bag-limits");

    game.Click(SVSBagLimits::kDone);
    ASSERT_EQ(game.ScreenNumber(), SScreenId::SeasonCalendar);
    EXPECT_TRUE(Hunter().m_bSeasonRunning);
    EXPECT_EQ(Hunter().m_Season.m_SeasonStats.m_aiBagLimits, SVSStats::PerSpecies{4});
    EXPECT_EQ(TextOf(kFirstSpeciesValue), "0/4");
    EXPECT_EQ(TextOf(Calendar::kTitleLine), "Virtual Season at " + MainMenu().GetMapData(0)->name);
    // Day buttons are numbered 3000 + 10 * (period - 1) + day, with periods counted from 1 and
    // days from 0. The first day of the season is therefore 3000, and period 3, day 3 is 3023.
    EXPECT_EQ(Chosen(), 3000);
    EXPECT_FALSE(IsShown(Calendar::kEndYear));
    game.SavePng("calendar-new");

    game.Click(Calendar::kScoutingTrip);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Equipment);
    EXPECT_TRUE(Hunter().m_bScouting);
}

TEST_F(SeasonScreens, OnlyAFreeDayCanBeHunted)
{
    OpenNewSeason();
    game.Click(SVSBagLimits::kDone);
    PlayUpTo({2, 1});
    // Period 2, day 1 is button 3011 and has been played, so the calendar moves the choice to the
    // next free day, 3012.
    EXPECT_EQ(Chosen(), 3012);
    EXPECT_EQ(ValidArms(), 48);
    EXPECT_EQ(Hunter().m_tLastHuntDay, Hunter().m_aPeriods[2].m_aDays[1].date);
    EXPECT_FALSE(IsShown(Calendar::kScoutingTrip));

    // A used day can be clicked, but Next then answers with a message instead of leading on.
    game.Click(3011);
    game.Click(Calendar::kNext);
    EXPECT_EQ(game.DialogText(), "You must choose a day that has not been used to continue.");
    game.Answer(kDialogOk);

    game.Click(3023);
    // The arms in the game library follow the click itself, before Next is pressed.
    EXPECT_EQ(ValidArms(), 112);
    game.SavePng("calendar-running");
    game.Click(Calendar::kNext);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Equipment);
    EXPECT_EQ(std::pair(Hunter().GetCurrentPeriod(), Hunter().GetCurrentDay()), std::pair(3, 3));

    // This is the last day of the season, so no free day is left: nothing is chosen, the details
    // are empty, and Next brings up a dialog again.
    PlayUpTo({5, 3});
    EXPECT_EQ(Chosen(), std::nullopt);
    EXPECT_THAT(game.Screen<Calendar>()->GetDetails().GetLines(), testing::IsEmpty());
    game.Click(Calendar::kNext);
    game.Answer(kDialogOk);
}

TEST_F(SeasonScreens, TheYearAndTheSeasonEndOnlyOnYes)
{
    OpenNewSeason();
    game.Click(SVSBagLimits::kDone);
    PlayUpTo({1, 2});
    // Read before the year ends, because the season line must keep this number while the year
    // moves on to 2.
    const int season = Hunter().m_iSeasonNumber;
    for (const int button : {Calendar::kEndYear, Calendar::kEndSeason}) {
        game.Click(button);
        game.Answer(kDialogCancel);
        // Cancel leaves the season where it was, on 3003, the day after the played day 2 of period
        // 1.
        EXPECT_EQ(Chosen(), 3003);
    }

    game.Click(Calendar::kEndYear);
    game.Answer(kDialogOk);
    EXPECT_EQ(TextOf(Calendar::kSeasonLine), FormatText("Season # %d   Year # 2", season));
    // The new year starts again at its first day.
    EXPECT_EQ(Chosen(), 3000);

    game.Click(Calendar::kEndSeason);
    game.Answer(kDialogOk);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_FALSE(Hunter().m_bSeasonRunning || Hunter().m_bLimitsSet);
}

TEST_F(SeasonScreens, TheStatisticsArePrintedAndClearedEachKindByItself)
{
    StartAtMainMenu();
    Hunter().m_Bio.m_strNotes = "Hunts the ridges with her father's rifle.";
    SHuntStats& stats = Hunter().m_HuntStats;
    // The same 12 goes into counters of different kinds, so that the checks after each clearing
    // show which of them were reset and which were kept.
    stats.m_iHunts = stats.m_iHuntShotsFired = stats.m_iTargetShotsFired = stats.m_iBearsKilled = 12;
    stats.m_fHeaviestBuck = Hunter().m_Season.m_SeasonStats.m_fBucksWeight = 212.5f;
    game.Open(SScreenId::Statistics);
    game.SavePng("statistics");
    game.Click(SStatsScreen::kSeasonPage);
    game.SavePng("statistics-season");

    // Each row of the page with a value of its own, in the order of the page.
    stats.m_iBucksKilled = 3, stats.m_iDoesKilled = 2, stats.m_iHuntShotsHit = 9;
    // These are set while the page is already open, so the print has to take the values of the
    // moment. The derived rows follow from them: 3 + 2 deer give 5, 301 / 2 gives an average score
    // of 150.50, 9 hits of 12 give 75 % and 3 of 12 give 25 %.
    stats.m_fHighestBuckScore = 151.25f, stats.m_fTrophyScoresTotal = 301, stats.m_iTrophyScoresNumber = 2;
    stats.m_fLongestHuntShotKill = 109.5f, stats.m_fHeaviestDoe = 131, stats.m_iTargetShotsHit = 3;
    stats.m_fLongestTargetShotHit = 55.5f;
    game.Click(SStatsScreen::kPrint);
    const std::string pdf = game.folder.HostPath("Home/Stats.pdf");
    // The layout option keeps label and value on one line, which the row patterns below rely on.
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' '" + pdf + ".txt'").c_str()), 0);
    const std::string page = game.folder.Read("Home/Stats.pdf.txt");
    std::string rows;
    for (const char* row :
         {"Ann +Current Date: +9/9/2001", "Hunter Info: +Hunter Created: +9/9/2001",
          "Hunts the ridges with her father's rifle\\.", "Hunt Stats", "# of Hunts: +12", "# of Deer Killed: +5",
          "# of Shots Fired: +12", "# of Hits: +9", "Highest Buck Score: +151\\.25", "Average Buck Score: +150\\.50",
          "Shooting Accuracy: +75\\.00 %", "Farthest Kill Distance: +109\\.50m", "Heaviest Buck: +212\\.50",
          "Heaviest Doe: +131\\.00", "Target Range", "# of Shots Fired: +12", "# of Target Hits: +3",
          "Shooting Accuracy: +25\\.00 %", "Farthest Hit Distance: +55\\.50m"}) {
        // Rows are joined by white space holding at least one line break. Blank lines may lie
        // between two rows, but any other text there, or another order, breaks the match.
        rows += rows.empty() ? "" : "\\s*\\n\\s*";
        rows += row;
    }
    EXPECT_TRUE(std::regex_search(page, std::regex(rows))) << page;

    // Lowered first, so that a raised flag further down can come only from the clearing.
    Hunter().SetDirty(false);
    game.Click(SStatsScreen::kClearHuntStats);
    game.Answer(kDialogCancel);
    EXPECT_EQ(stats.m_iHunts, 12);
    game.Click(SStatsScreen::kClearHuntStats);
    game.Answer(kDialogOk);
    // Clearing the hunt figures resets the hunts and the heaviest buck and leaves the target range
    // alone.
    EXPECT_EQ(std::tie(stats.m_iHunts, stats.m_fHeaviestBuck, stats.m_iTargetShotsFired), std::tuple(0, 0.0f, 12));
    EXPECT_TRUE(Hunter().IsDirty());
    game.Click(SStatsScreen::kClearRangeStats);
    game.Answer(kDialogOk);
    // The bears killed belong to neither kind and outlast both clearings.
    EXPECT_EQ(std::tie(stats.m_iTargetShotsFired, stats.m_iBearsKilled), std::tuple(0, 12));

    game.Click(SStatsScreen::kOk);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::TrophyRoom);
}

} // namespace
