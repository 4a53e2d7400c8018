/*
 * Exercises the choices made before a hunt: one fixture covers season, weather, vehicle, mode and
 * date, the other the list of zone files. Both inherit the test host, and the tested objects leave
 * their results in its hunter, items, messages and properties, so the expectations look there as
 * well as at return values. Date tests run in a pinned time zone with a clock set to 2024. Map
 * tests write their files first and then build the list before they ask it anything.
 */
#include "actors/scene/actor_world.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "platform/files/folder.h"
#include "platform/system/clock.h"
#include "sample/authoring/zone_writer.h"
#include "tests/support/test_hunter_host.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;

namespace {

// Where the clocks go back on the first Sunday of November.
class EasternTime {
public:
    EasternTime() { Set("EST5EDT,M3.2.0,M11.1.0"); }
    ~EasternTime() { Set(m_sFormer.IsEmpty() ? nullptr : m_sFormer.c_str()); }

private:
    static void Set(const char* zone)
    {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    // Initialised before the constructor body runs, so it holds the zone from before Set replaces
    // it.
    const SString m_sFormer = std::getenv("TZ");
};

class HuntSettings : public testing::Test, public TestHunterHost {
protected:
    // Declared before the clock because members are built in this order and FromLocalTime must
    // already see the pinned zone.
    EasternTime zone;
    platform::TestClock clock{platform::FromLocalTime({2024, 6, 1})}; // a leap year
    SHuntSettings settings;
};

class MapList : public testing::Test, public TestHunterHost {
protected:
    MapList() { platform::MakeFolder("Maps"); }

    static void WriteMap(const std::string& file, std::vector<SMapTQ3Tag> tags = {})
    {
        SZoneContents zone;
        zone.tags = std::move(tags);
        authoring::WriteZone("Maps\\" + file, zone);
    }

    std::vector<std::string> BuildRows()
    {
        maps.BuildMapList();
        std::vector<std::string> rows;
        for (int i = 0; i < maps.GetMapCount(); ++i)
            rows.push_back(maps.GetMapRowText(i));
        return rows;
    }

    SMapList maps;
};

} // namespace

TEST_F(HuntSettings, ADrawnDateLiesInTheSeasonAndStartsOnTheHour)
{
    // First and last day of each season as month * 100 + day: 1021 is October 21. October 20,
    // November 15 and November 30 lie between the ranges.
    const std::pair<int, int> ranges[] = {{1001, 1019}, {1021, 1114}, {1116, 1129}, {1201, 1230}};
    hunter->SetTimeOfDay(4);
    for (int season = 0; season < 4; ++season) {
        std::set<int> days;
        // Both end days have to turn up. If the 30 days of the longest range are equally likely,
        // 400 draws miss a given one about once in 775,000 runs.
        for (int draw = 0; draw < 400; ++draw) {
            properties.clear();
            settings.SetSeason(season);
            const platform::LocalTime time = platform::ToLocalTime(settings.GetHuntDate());
            days.insert(time.month * 100 + time.day);
            ASSERT_THAT(properties,
                        ElementsAre(FormatText("Date=%d/%d/2024", time.month, time.day), "HuntStartTime=17:0"));
        }
        EXPECT_EQ(std::pair(*days.begin(), *days.rbegin()), ranges[season]);
    }
    EXPECT_EQ(items.m_pHuntWorld->m_tCalendar, settings.GetHuntDate());
    EXPECT_EQ(hunter->GetHuntDate(), settings.GetHuntDate());

    // In a season hunt, picking a date publishes nothing.
    gameType = SGameType::Season;
    properties.clear();
    settings.PickHuntDate();
    EXPECT_TRUE(properties.empty());
}

TEST_F(HuntSettings, InASeasonHuntTheTimeOfDayNeverMovesTheDate)
{
    gameType = SGameType::Season;
    // That day has 25 hours: midnight is still on summer time, so midnight plus 17 hours of
    // seconds would read 16:00. The year 2001 is raised to the clock's 2024.
    settings.SetHuntDate(platform::FromLocalTime({2001, 11, 3, 9})); // in 2024 the clocks change that night
    for (const auto& [timeOfDay, start] : {std::pair{1, "HuntStartTime=10:0"},
                                           {4, "HuntStartTime=17:15"},
                                           {9, "HuntStartTime=17:15"},
                                           {0, "HuntStartTime=6:0"}}) {
        // Cleared each round, since a change of time publishes two properties, here the start
        // before the date, the reverse of a season draw.
        properties.clear();
        settings.SetTimeOfDay(timeOfDay);
        EXPECT_THAT(properties, ElementsAre(start, "Date=11/3/2024"));
    }
    EXPECT_EQ(items.m_tGameTime, settings.GetHuntDate());

    settings.SetHuntDate(platform::FromLocalTime({2030, 12, 31, 9}));
    settings.SetTimeOfDay(2);
    EXPECT_EQ(properties.back(), "Date=12/31/2030") << "a later year stays";
}

TEST_F(HuntSettings, ChoicesAreClampedAndHaveDefaultsWithoutAHunter)
{
    const auto choices = [this] {
        return std::array{settings.GetSeason(), settings.GetWeather(), settings.GetVehicle(), settings.GetMPMode()};
    };
    const auto choose = [this](int value) {
        for (auto set : {&SHuntSettings::SetSeason, &SHuntSettings::SetWeather, &SHuntSettings::SetVehicle,
                         &SHuntSettings::SetMPMode})
            (settings.*set)(value);
    };
    // Too high a value becomes 3 for season, weather and vehicle, but 0 for the mode.
    choose(4);
    EXPECT_THAT(choices(), ElementsAre(3, 3, 3, 0));
    choose(-1);
    EXPECT_THAT(choices(), ElementsAre(0, 0, 0, 0));
    // The setters must still be callable without a hunter; season then reads 1 and vehicle 0,
    // although 2 was chosen.
    hunter = nullptr;
    choose(2);
    EXPECT_THAT(choices(), ElementsAre(1, 2, 0, 2));
}

TEST_F(MapList, TheRangeComesFirstAndBadFilesAreLeftOut)
{
    WriteMap("Creek.ZON", {{"MapName", "Cold Creek"}, {"MapState", "Iowa"}});
    WriteMap("WESTBROOKVILLE_new_york_tr.zon", {{"MapName", "Range"}, {"MapState", ""}});
    WriteMap("bare.zon");
    WriteMap("Nameless.zon", {{"MapName", ""}});
    folder.Write("Maps/cut.zon", folder.Read("Maps/Creek.ZON").substr(0, 12));
    folder.Write("Maps/text.zon", "This is no zone file at all.");
    folder.Write("Maps/readme.txt", "Nor is this.");

    // The first build is there for its messages; the second shows that building again replaces the
    // rows and does not add to them.
    BuildRows();
    EXPECT_THAT(messages, ElementsAre("cut.zon not a valid map", "text.zon not a valid map"));
    EXPECT_THAT(BuildRows(),
                ElementsAre("Range, (Unknown)", "bare.zon, (Unknown)", "Cold Creek, Iowa", "Nameless.zon"));

    std::string text = "unchanged";
    maps.GetMapFileForName("", text);
    maps.GetMapNameForFile("lost.zon", text);
    // Four rows have the indices 0 to 3, so 4 is just past the end. A failed lookup leaves the
    // text as it was.
    maps.GetMapFile(4, text);
    EXPECT_EQ(text, "unchanged");
    maps.GetMapFileForName("COLD CREEK", text);
    EXPECT_EQ(text, "Creek.ZON");
}

TEST_F(MapList, SeasonalValuesEndAtTheFirstGap)
{
    // A full value is text, first day and last day. Without days it covers 1 to 365, and a first
    // day of 0 is raised to 1. MapShot03 is missing, so MapShot04 is not read.
    WriteMap("a.zon", {{"MapShot00", "\"fall\":274:319"},
                       {"MapShot01", "any"},
                       {"MapShot02", "\":0:40"},
                       {"MapShot04", "lost"},
                       {"MapX", "120"}});
    maps.BuildMapList();
    std::vector<std::string> shots;
    for (const SMapSeasonalValue& shot : maps.GetMapData(0)->shots)
        shots.push_back(FormatText("%s %d-%d", shot.text.c_str(), shot.firstDay, shot.lastDay));
    EXPECT_THAT(shots, ElementsAre("fall 274-319", "any 1-365", " 1-40"));
    EXPECT_EQ(maps.GetMapData(0)->mapX, 120);
    EXPECT_EQ(maps.GetMapDescription(0), "(No description)");
}

TEST_F(MapList, TheCurrentAreaIsTheHunters)
{
    WriteMap("a.zon", {{"MapDesc00", "Only one"}});
    WriteMap("b.zon", {{"MapDesc00", "For the menu"}, {"MapDesc01", "For the hunt"}});
    maps.BuildMapList();

    // The file is found whatever its case, and the hunter gets the list's spelling, b.zon, back.
    hunter->SetMapFile("B.ZON");
    maps.SetCurrentMap(maps.GetCurrentMapIndex());
    EXPECT_EQ(hunter->GetMapFile() + hunter->m_strMapDescription, "b.zonFor the hunt");
    EXPECT_EQ(maps.GetMapDescription(1), "For the menu");
    for (const auto& [day, picture] : {std::pair{15, "b_autumn"}, {16, "b_winter"}}) {
        items.m_pHuntWorld->m_tCalendar = platform::FromLocalTime({2001, 11, day});
        EXPECT_EQ(maps.GetSeasonalMapName(), picture);
    }

    // A file that is not in the list falls back to the first map, which has no second description,
    // so the hunter's is empty.
    hunter->SetMapFile("gone.zon");
    maps.SetCurrentMap(maps.GetCurrentMapIndex());
    EXPECT_EQ(hunter->GetMapFile() + hunter->m_strMapDescription, "a.zon");
    EXPECT_EQ(fatalMessage, "");
    maps.SetCurrentMap(2);
    EXPECT_THAT(fatalMessage, testing::StartsWith("Invalid Resources."));
}
