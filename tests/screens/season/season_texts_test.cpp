// What the season's screens read and say, without the screens.
#include "platform/files/folder.h"
#include "platform/system/clock.h"
#include "sample/authoring/zone_writer.h"
#include "screens/season/day_details.h"
#include "screens/season/map_species.h"
#include "screens/season/stats_report.h"
#include "tests/hunter/definitions.h"
#include "tests/support/test_hunter_host.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FieldsAre;
using testing::StartsWith;

// The host base supplies the hunter, the definitions in objects, the folder and the messages
// collected from the code under test, so the functions can be called directly.
class SeasonTexts : public testing::Test, public TestHunterHost {
protected:
    // Writes a zone that holds just these tags and loads its species. The species list is built
    // anew from objects on each call, so definitions added between two calls count for the second.
    // The zone is written under Maps but loaded by its bare name.
    static SSpeciesList LoadFromZoneWith(const std::vector<const char*>& tagNames)
    {
        SZoneContents zone;
        for (const char* name : tagNames)
            zone.tags.emplace_back().name = name;
        platform::MakeFolder("Maps");
        authoring::WriteZone("Maps\\Area.zon", zone);
        return LoadMapSpecies(LoadSpeciesList(), "Area.zon");
    }
    // Gives a marker text when no row has the label, so that a missing row shows up in the failed
    // comparison. With several rows of one label the first is taken.
    static std::string Value(const SStatRows& rows, std::string_view label)
    {
        const auto found = std::ranges::find(rows, label, &SStatRow::label);
        return found == rows.end() ? "(no such row)" : found->value;
    }
};

TEST_F(SeasonTexts, AnAreasSpeciesAreThoseOfItsTagsThatHaveASlot)
{
    // No species are defined yet, so even a well-formed tag yields nothing.
    EXPECT_THAT(LoadFromZoneWith({"pop-Elk"}), testing::IsEmpty());
    // Each definition reads slot:tag name:display name, and the display name may hold colons
    // itself. The entries are read in number order up to the first gap, so with Species05 absent
    // Species06 is not reached.
    objects.AddTail(MakeDef("AnimalSpecies", {{"Species00", "17:Elk:Rocky Mountain: Elk"},
                                              {"Species01", "18:Moose:Moose"},
                                              {"Species02", "-1:Bear:Bear"},
                                              {"Species03", "2:Poplar:Poplar Deer"},
                                              {"Species04", "3:Pops:Too short"},
                                              {"Species06", "4:Boar:After the gap"}}));
    // The prefix matches in any case, and the name keeps the spelling of the tag: "POPx-elk" gives
    // "elk". "Poplar" has no dash and is looked up whole. The rest drop out: Moose for slot 18,
    // Bear for slot -1, Boar for the gap, and the others for a tag too short, wrongly prefixed or
    // without a name.
    EXPECT_THAT(
        LoadFromZoneWith({"POPx-elk", "pop-Moose", "pop-Bear", "Poplar", "Pops", "pop-Boar", "top-Elk", "pop-"}),
        ElementsAre(FieldsAre(17, "elk", "Rocky Mountain: Elk"), FieldsAre(2, "Poplar", "Poplar Deer")));
    // Repeated tags are kept as separate entries, but the list stops at 32.
    EXPECT_EQ(LoadFromZoneWith(std::vector<const char*>(40, "pop-Elk")).size(), 32u);
    EXPECT_THAT(messages, testing::IsEmpty());

    folder.Write("Maps/Junk.zon", "junk");
    for (const char* file : {"Gone.zon", "Junk.zon"})
        EXPECT_THAT(LoadMapSpecies(LoadSpeciesList(), file), testing::IsEmpty());
    // A missing file and a file that is no zone both give an empty list, with one message each.
    EXPECT_THAT(messages, ElementsAre(StartsWith("File error loading "), EndsWith("/maps/Junk.zon not a valid map")));
}

TEST_F(SeasonTexts, ADayNamesItsArmsUntilItIsUsedAndThenItsHarvests)
{
    SVSDayRecord day{.date = platform::FromLocalTime({2000, 10, 31, 9}), .weather = 4};
    // An unused day lists the arms of its period: period 2 names them one by one, while period 3
    // allows everything.
    EXPECT_THAT(DescribeSeasonDay(day, 2), EndsWith("Compound Bow,\n Muzzleloader"));
    EXPECT_EQ(DescribeSeasonDay(day, 3), "10/31\nWeather: Scary\nLegal Sporting Arms: All sporting arms allowed.");

    // The last name is shown, or the fifth field when it is empty. A score of 141.9 is cut to 141,
    // not rounded, and "(Poached)" takes the place of the score. The does have neither points nor
    // score.
    const std::pair<SVSHarvestRecord, const char*> cases[] = {
        {{"7am", 8, true, 141.9f, "Whitetail", false, "Whitetail Deer"}, "8 Point Whitetail Deer (score: 141)"},
        {{"7am", 8, true, 141.9f, "Whitetail", true, ""}, "8 Point Whitetail (Poached)"},
        {{"7am", 6, true, 90.0f, "", false, "Coues"}, " Coues (score: 90)"},
        {{"7am", 6, true, 90.0f, "", false, "Coues Deer"}, "6 Point Coues Deer (score: 90)"},
        {{"7am", 0, false, 0.0f, "", false, "Mule Doe"}, "Mule Doe"},
        {{"7am", 0, false, 0.0f, "", true, "Mule Doe"}, "Mule Doe (Poached)"},
    };
    day.used = true;
    day.weather = 1;
    // One harvest is counted, so each case can be put into the first place in turn.
    day.harvestCount = 1;
    for (const auto& [harvest, line] : cases) {
        day.harvests[0] = harvest;
        EXPECT_EQ(DescribeSeasonDay(day, 1), FormatText("10/31\nWeather: Cloudy\n%s taken at 7am\n", line));
    }

    // Midnight and noon both read as 12 on this clock, and minutes are padded to two places.
    for (const auto& [hour, text] : {std::pair{0, "12:05am"}, {12, "12:05pm"}, {23, "11:05pm"}})
        EXPECT_EQ(FormatClockTime(platform::FromLocalTime({2000, 10, 1, hour, 5})), text);
}

TEST_F(SeasonTexts, AveragesAndAccuraciesNeverDivideByZero)
{
    SHuntStats& hunts = hunter->m_HuntStats;
    // A total without any trophies and hits without any shots must both come out as zero.
    hunts.m_fTrophyScoresTotal = 300;
    hunts.m_iHuntShotsHit = hunts.m_iTargetShotsHit = 7;
    EXPECT_EQ(Value(ListHuntStats(hunts, SStatsMedium::Screen), "Average Buck Score:"), "0.00");
    EXPECT_EQ(Value(ListHuntStats(hunts, SStatsMedium::Screen), "Shooting Accuracy:"), "0.00 %");
    hunts.m_iHuntShotsFired = hunts.m_iTargetShotsFired = 5;
    // 7 hits of 5 shots are 140 %. The hunt figure is held at 100, while the range figure is shown
    // as it is.
    EXPECT_EQ(Value(ListHuntStats(hunts, SStatsMedium::Screen), "Shooting Accuracy:"), "100.00 %");
    EXPECT_EQ(Value(ListRangeStats(hunts, SStatsMedium::Screen), "Shooting Accuracy:"), "140.00 %");

    SVSStats& season = hunter->m_Season.m_SeasonStats;
    // The time is in milliseconds: 5,400,000 are 90 minutes, written as 1:30:0 with the seconds
    // unpadded.
    season.m_iHuntRealTime = 5'400'000;
    season.m_iBucks = 2;
    // Ages are summed in months. For the bucks 84 / 2 / 12 gives 3.50 years; no does are counted,
    // so their sum is divided by 12 alone and gives 7.00.
    season.m_fBucksAge = season.m_fDoeAge = 84;
    EXPECT_EQ(Value(ListSeasonTotals(season), "# of real time hours:"), "1:30:0");
    EXPECT_EQ(Value(ListDeerStats(season), "Average age of bucks:"), "3.50");
    EXPECT_EQ(Value(ListDeerStats(season), "Average age of does:"), "7.00");
}

TEST_F(SeasonTexts, OnlyADoeCanBeTheHeaviestDoe)
{
    // "BUCK" and "Buck" count as the same gender, so 210 beats 190. The bull is the heaviest of
    // the four and must enter neither record.
    for (const auto& [gender, weight] : {std::pair{"BUCK", "210"}, {"Buck", "190"}, {"Doe", "120"}, {"Bull", "700"}})
        hunter->m_lTrophies.AddTail(
            MakeDef("Trophy", {{"Gender", gender}, {"Weight", weight}, {"ShotDistance", "100.5"}}));
    // Copies the best values of the trophies into the hunter's statistics, from which the rows
    // below are listed.
    TakeRecordsFromTrophies(*hunter);
    const SStatRows rows = ListHuntStats(hunter->m_HuntStats, SStatsMedium::Screen);
    EXPECT_EQ(Value(rows, "Heaviest Buck:"), "210.00");
    EXPECT_EQ(Value(rows, "Heaviest Doe:"), "120.00");
    EXPECT_EQ(Value(rows, "Farthest Kill Distance:"), "100.50m");
}

} // namespace
