/*
 * Takes a hunter through a virtual season: choosing days, judging kills, saving progress and the
 * world, and closing the year and the season. The fixture is the host as well as the test, so what
 * the hunter's code asks of the game lands in fields that the tests set and read. A day is chosen
 * before a kill is entered, because the kill is written into the record of the chosen day. Dates
 * stay in the year 2000 in the calendar and are moved to the season's year only for the hunt.
 */
#include "actors/scene/actor_world.h"
#include "core/archive/archive.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "tests/hunter/definitions.h"
#include "tests/support/test_hunter_host.h"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;

namespace {

// Its game library keeps a world and deer of one number each.
class Season : public testing::Test, public TestHunterHost {
protected:
    // Permits and harvest counters matter in this game type; under Daily the same kill gets no
    // reason and is not counted.
    Season() { gameType = SGameType::Season; }

    void SaveWorld(SArchive& archive) override
    {
        // The number is written before the throw, so a failed save has already produced bytes, and
        // these must not replace the last good world.
        archive << world;
        if (worldFails)
            throw SArchiveException(SArchiveException::Cause::NotSupported);
    }
    void ClearWorld() override { world = 0; }
    void SaveVSDeer(SArchive& archive) override { archive << deer; }
    void LoadWorld(SArchive& archive) override { archive >> world; }
    void LoadVSDeer(SArchive& archive) override { archive >> deer; }

    // The reason why it was illegal.
    std::string Kill(const char* gender = "Buck")
    {
        // Other tests rely on these values: the day's harvest must show the 8 points, and
        // CurSeason must turn from 1 to 0 when the season ends.
        hunter->AddTrophy(MakeDef("Trophy", {{"Gender", gender}, {"Points", "8"}, {"CurSeason", "1"}}));
        const SObjectDef* trophy = hunter->GetTrophy(hunter->GetTrophyCount() - 1);
        // The two keys must be present together or absent together, whatever the verdict.
        EXPECT_EQ(trophy->FindName("Illegal") >= 0, trophy->FindName("IllegalReason") >= 0);
        return ValueOf(trophy, "IllegalReason");
    }

    SVSDayRecord& Day(int period, int day) { return hunter->m_aPeriods[period].m_aDays[day]; }
    SVSStats& Stats() { return hunter->m_Season.m_SeasonStats; }

    int32_t world = 0;
    int32_t deer = 0;
    bool worldFails = false;
};

} // namespace

TEST_F(Season, AKillNeedsAHuntingDayAndALicence)
{
    const struct {
        int period;
        const char* carriedKind;
        const char* reason;
    } cases[] = {
        {0, "Permit", "Poached on scouting trip"}, {1, "InvItem", "No permit"}, {2, "Permit", ""}, {3, "GameTag", ""}};
    for (const auto& c : cases) {
        hunter->SelectSeasonDay(c.period, 3);
        hunter->AddItem(MakeDef("Paper", {}, c.carriedKind));
        EXPECT_EQ(Kill(), c.reason);
        EXPECT_EQ(Day(c.period, 3).harvests[0].illegal, *c.reason != '\0');
        // Removing the paper moves it to the stored items, so each case starts without a permit in
        // hand.
        hunter->RemoveItem("Paper");
    }
    EXPECT_EQ(Kill(), "No permit") << "one left at home does not count";
    // Illegal kills count too: four from the table and one without a permit make five.
    EXPECT_EQ(hunter->m_Season.m_iBucksTaken, 5);

    gameType = SGameType::Daily;
    EXPECT_EQ(Kill(), "");
    EXPECT_EQ(hunter->m_Season.m_iBucksTaken, 5);
}

TEST_F(Season, ADayListsThreeKillsAndOnePermitCoversAll)
{
    hunter->SelectSeasonDay(2, 1);
    hunter->AddItem(MakeDef("Paper", {}, "Permit"));
    for (const char* gender : {"Doe", "buck", "Buck", "Buck"})
        EXPECT_EQ(Kill(gender), "");

    const SVSDayRecord& day = Day(2, 1);
    EXPECT_TRUE(day.harvested);
    // The fourth kill finds no room in the day's list, though the counters below still add up to
    // four.
    EXPECT_EQ(day.harvestCount, 3);
    // The second kill was spelled "buck". The day's list takes it for a buck, while the counters,
    // which compare case, put it with the does and so reach two of each.
    EXPECT_TRUE(!day.harvests[0].buck && day.harvests[1].buck);
    EXPECT_EQ(day.harvests[2].points, 8);
    EXPECT_EQ(hunter->m_Season.m_iDoesTaken, 2) << "the counters mind the case";
    EXPECT_EQ(hunter->m_Season.m_iBucksTaken, 2);
}

TEST_F(Season, BagLimitsAddUpTheListedPermits)
{
    // The numbering of the rule sets breaks off at 02, so reading stops there and RuleSet03 is not
    // used.
    objects.AddTail(MakeDef("Rules", {{"RuleSet00", "A"}, {"RuleSet01", "B"}, {"RuleSet03", "AfterTheGap"}}));
    for (const char* name : {"A", "B", "AfterTheGap", "a"})
        hunter->AddItem(MakeDef(name, {{"animal00", "buck"}, {"limit00", "1"}}, "Permit"));
    const auto buck = MakeDef("Trophy", {{"Gender", "Buck"}});
    const auto doe = MakeDef("Trophy");

    EXPECT_TRUE(hunter->IsWithinBagLimit(*doe)) << "no rules, no limit";
    hunter->m_Season.m_strRuleObject = "Rules";
    // The permits name only bucks, so once there are rules a trophy without a gender is refused.
    EXPECT_FALSE(hunter->IsWithinBagLimit(*doe));
    // No trophy is added between the calls, so each granted call itself uses up one buck. A and B
    // allow 1 + 1 = 2, and the third call is refused. "AfterTheGap" lies behind the gap, and "a"
    // differs from A in case, so neither adds to the limit.
    for (bool within : {true, true, false})
        EXPECT_EQ(hunter->IsWithinBagLimit(*buck), within);
}

TEST_F(Season, TheCalendarsDaysAscendAndCoverTheirPeriods)
{
    std::set<int> drawn[SHunterInfo::kPeriodCount];
    const auto note = [&](int period, const SVSDayRecord& day) {
        const platform::LocalTime time = platform::ToLocalTime(day.date);
        EXPECT_TRUE(time.year == 2000 && time.hour == 9 && day.weather < 4);
        drawn[period].insert(time.month * 100 + time.day);
    };
    for (uint32_t seed = 0; seed < 100; ++seed) {
        platform::SeedRandom(seed);
        hunter->StartVirtualSeason();
        // Only the last entry of period 0 is noted, and it falls on October 1 for every seed.
        note(0, Day(0, 3));
        for (int period = 1; period < 6; ++period) {
            for (int day = 0; day < 4; ++day) {
                note(period, Day(period, day));
                // Day 0 is let through first, because there is no day -1 to compare it with.
                EXPECT_TRUE(day == 0 || Day(period, day - 1).date < Day(period, day).date);
            }
        }
    }
    std::vector<int> ends;
    for (const std::set<int>& days : drawn)
        ends.insert(ends.end(), {*days.begin(), *days.rbegin()});
    // Each pair holds the earliest and latest day drawn for one period, as month times 100 plus
    // day: 1116 and 1207 stand for November 16 and December 7. The seeds are fixed, so a hundred
    // seasons give the same ends on each run.
    EXPECT_EQ(ends, (std::vector{1001, 1001, 1002, 1015, 1016, 1030, 1101, 1115, 1116, 1207, 1208, 1231}));

    int values[4] = {9, 9, 9, 9};
    // Three days are too few for four different ones, so the array must stay untouched.
    SHunterInfo::PickRandomDays(values, 3);
    EXPECT_THAT(values, ElementsAre(9, 9, 9, 9));
}

TEST_F(Season, ChoosingADaySetsUpItsHunt)
{
    hunter->SetSkillLevel(2);
    hunter->StartVirtualSeason();
    // The season began at level 2. With the hunter's own level now 0, the 2 found at the end can
    // only come from the season.
    hunter->SetSkillLevel(0);
    hunter->SelectInventorySet(SHunterInfo::kNormalSet);
    hunter->m_Season.m_iYearNumber = 2;
    hunter->m_Season.m_strMapFile = "lake.zon";
    Day(5, 0).date = platform::FromLocalTime({2000, 12, 20, 9});
    Day(5, 0).weather = 3;

    hunter->SelectSeasonDay(5, 0);
    // Neither period 6 nor day -1 exists, so both calls must leave the chosen day alone and add
    // nothing to the host's properties.
    hunter->SelectSeasonDay(6, 0);
    hunter->SelectSeasonDay(1, -1);
    // The year number is added to the calendar's year: 2000 + 2 gives 2002. The chosen day itself
    // keeps the date as recorded, in 2000.
    EXPECT_THAT(properties, ElementsAre("HuntStartTime=9:0", "Date=12/20/2002"));
    EXPECT_EQ(items.m_tGameTime, platform::FromLocalTime({2002, 12, 20, 9}));
    EXPECT_EQ(items.m_pHuntWorld->m_tCalendar, items.m_tGameTime);
    EXPECT_EQ(hunter->m_tChosenDay, Day(5, 0).date);
    EXPECT_EQ(hunter->GetSkillLevel(), 2);
    EXPECT_EQ(hunter->GetWeather(), 3);
    EXPECT_EQ(hunter->GetMapFile(), "lake.zon");
    EXPECT_EQ(hunter->GetInventorySet(), SHunterInfo::kSeasonSet);
}

TEST_F(Season, AHuntUsesUpItsDayAndAllEarlierOnes)
{
    hunter->SelectSeasonDay(3, 2);
    hunter->SaveSeasonProgress(90);
    std::string used;
    for (const SHunterVS& period : hunter->m_aPeriods) {
        for (const SVSDayRecord& day : period.m_aDays)
            used += day.used ? 'x' : '.';
    }
    // Day 2 of period 3 is entry 3 * 4 + 2 = 14 counted from 0, so the first 15 of 24 days are
    // used up.
    EXPECT_EQ(used, "xxxxxxxxxxxxxxx.........");
    EXPECT_EQ(hunter->m_Season.m_iTimeHunted, 90);
}

TEST_F(Season, TheWorldIsKeptBetweenHuntsAndOutlastsAFailedSave)
{
    SSeasonInfo& season = hunter->m_Season;
    EXPECT_TRUE(season.RestoreWorld()) << "the library is not asked to read nothing";

    world = 11, deer = 12;
    EXPECT_TRUE(season.SaveWorld());
    EXPECT_EQ(world, 0);

    world = 21, deer = 22, worldFails = true;
    EXPECT_FALSE(season.SaveWorld());
    deer = 0;
    EXPECT_TRUE(season.RestoreWorld());
    // World and deer are kept apart. The failed save leaves the world at 11 from the save before,
    // while the deer's 22 is stored all the same.
    EXPECT_EQ(std::pair(world, deer), std::pair(11, 22));

    season.m_aWorldData.pop_back();
    deer = 0;
    // With its last byte gone the world cannot be read, but the deer are still restored.
    EXPECT_FALSE(season.RestoreWorld());
    EXPECT_EQ(deer, 22);
}

TEST_F(Season, ANewYearKeepsTheLimitsAndANewSeasonFilesThem)
{
    Stats().m_aiBagLimits[4] = 7;
    // With this flag set, the limit of 7 outlasts the start of the season and the end of the year,
    // and only the end of the season brings back 3.
    hunter->m_bLimitsSet = true;
    hunter->StartVirtualSeason();
    hunter->SelectSeasonDay(1, 0);
    Kill();
    hunter->SaveSeasonProgress(5);
    Stats().m_aiSpeciesTrophies[4] = 2;

    hunter->EndVirtualYear();
    EXPECT_EQ(Stats().m_aiBagLimits[4], 7);
    EXPECT_EQ(Stats().m_aiSpeciesTrophies[4], 0);
    EXPECT_EQ(hunter->m_Season.m_iYearNumber, 2);
    EXPECT_EQ(hunter->m_iAddYear, 1);
    EXPECT_TRUE(!Day(1, 0).used && !Day(1, 0).harvested && Day(1, 0).harvestCount == 0);

    hunter->EndVirtualSeason();
    ASSERT_EQ(hunter->m_lSeasonHistory.GetCount(), 1);
    EXPECT_EQ(ValueOf(hunter->m_lSeasonHistory.GetAt(0), "VSS_BagLimits04"), "7");
    // One year has been completed, so the history says 1, although the year number already stands
    // at 2.
    EXPECT_EQ(ValueOf(hunter->m_lSeasonHistory.GetAt(0), "VSS_NumYears"), "1");
    EXPECT_EQ(ValueOf(hunter->GetTrophy(0), "CurSeason"), "0");
    EXPECT_EQ(Stats().m_aiBagLimits[4], 3);
    EXPECT_EQ(hunter->m_iSeasonNumber, 2);
    EXPECT_FALSE(hunter->m_bSeasonRunning || hunter->m_bLimitsSet);
    EXPECT_TRUE(hunter->m_Season.m_aWorldData.empty() && hunter->m_Season.m_strMapFile.empty());
}
