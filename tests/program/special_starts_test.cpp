/*
 * Starts the program in the ways that bypass the main menu: joining a server by +connect, a lobby
 * launch and a dedicated server. The game library is a recording one, so a test reads what the
 * start told it from the properties left behind, and checks the hub, the screen and the system
 * message boxes beside them. Tests that need hunters on disk first make them in an earlier run and
 * then start again in the same folder.
 */
#include "app/graphics/graphics.h"
#include "app/library/game_dll.h"
#include "hunter/choices/map_list.h"
#include "hunter/records/hunter_list.h"
#include "platform/gpu/diagnostics.h"
#include "platform/system/clock.h"
#include "tests/support/running_game.h"
#include "tests/support/source_tree.h"

#include <fstream>

#include <gmock/gmock.h>

using testing::Contains;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;

namespace {

class SpecialStart : public testing::Test {
protected:
    using Properties = std::vector<std::pair<const std::string, std::string>>;

    // Further properties may be present; what must be absent needs a check of its own.
    void ExpectProperties(const Properties& expected) { EXPECT_THAT(game.library.properties, IsSupersetOf(expected)); }

    // The run is stopped so that the next start finds the hunters saved, and the properties are
    // cleared so that later checks don't meet those of this run. A failed start returns from this
    // helper only; the calling test goes on.
    void SaveHunters(std::initializer_list<const char*> names)
    {
        ASSERT_TRUE(game.Start());
        for (const char* name : names)
            game.MakeHunter(name);
        game.Stop();
        game.library.properties.clear();
    }

    RunningGame game{GameLibrary::Recording};
};

TEST_F(SpecialStart, ConnectJoinsAsAGuestAndOutranksDedicated)
{
    // The address is split at its colon into Join and ServerQueryPort, and the quotes around the
    // name and password are gone by the time they are recorded.
    ASSERT_TRUE(game.Start("-dedicated +connect 192.168.0.2:2580 +name \"Big Bob\" +password \"a b\""));
    ExpectProperties({{"Join", "192.168.0.2"},
                      {"ServerQueryPort", "2580"},
                      {"Hunter", "Big Bob"},
                      {"Password", "a b"},
                      {"ServerType", "TCP"},
                      {"GameType", "Multiplayer"}});
    EXPECT_THAT(game.library.properties, Not(Contains(Key("ServerDedicated"))));
    EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Big Bob");
    EXPECT_EQ(Hub().GetGameType(), SGameType::OnlineGuest);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
}

TEST_F(SpecialStart, ConnectTakesAKnownHunterAndNeedsAColonAndAName)
{
    SaveHunters({"Ann", "Bob"});
    // Each line lacks one thing: the colon, the host before it, or the name.
    for (const char* line : {"+connect 192.168.0.2 +name Bob", "+connect :2580 +name Bob", "+connect host:2580"}) {
        ASSERT_TRUE(game.Restart(line));
        EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu) << line;
        EXPECT_THAT(game.library.properties, Not(Contains(Key("Join")))) << line;
    }
    // A colon with nothing after it is enough, and then no query port is set. BOB finds the saved
    // Bob whatever the case, so the count stays at 2 instead of a new guest being added.
    ASSERT_TRUE(game.Restart("-connect:host: -name:BOB"));
    EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Bob");
    EXPECT_EQ(Hub().GetHunterList()->GetCount(), 2);
    EXPECT_THAT(game.library.properties, Not(Contains(Key("ServerQueryPort"))));
}

TEST_F(SpecialStart, AConnectThatCannotBeTriedSaysWhy)
{
    SaveHunters({"Bob"});
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"+connect 127.0.0.1:99999 +name Bob", "+connect 127.0.0.1:99999: the port must be a number from 1 to 65535."},
        {"+connect 127.0.0.1:abc +name Bob", "+connect 127.0.0.1:abc: the port must be a number from 1 to 65535."},
        {"+connect 127.0.0.1:0 +name Bob", "+connect 127.0.0.1:0: the port must be a number from 1 to 65535."},
        {"+connect 127.0.0.1 +name Bob", "+connect needs an address with a colon, as host:port or host:, and a +name."},
        {"+connect 127.0.0.1:2580", "+connect needs an address with a colon, as host:port or host:, and a +name."},
    };
    for (const auto& c : cases) {
        // Texts from the line before would otherwise satisfy the check for this one.
        game.systemBoxes.texts.clear();
        ASSERT_TRUE(game.Restart(c.line));
        EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu) << c.line;
        EXPECT_THAT(game.library.properties, Not(Contains(Key("Join")))) << c.line;
        EXPECT_THAT(game.systemBoxes.texts, Contains(c.message)) << c.line;
    }
}

TEST_F(SpecialStart, ALobbyLaunchGoesStraightToTheHunt)
{
    // Set before the start, because the program reads the launch from the library as it comes up.
    // The same properties have to last until the restart below, which is the one that reaches the
    // hunt.
    game.library.properties = {{"LobbyLaunched", "1"}, {"Hunter", "bob"}};
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.ScreenNumber(), SScreenId::CreatePlayer) << "there is no hunter yet";
    game.MakeHunter("Ann");
    game.MakeHunter("Bob");

    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    // Ann was made first, so this shows that the hunter is picked by the library's name, "bob",
    // without regard to case.
    EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Bob");
    ExpectProperties({{"ServerType", "TCP"}, {"GameType", "Multiplayer"}});
    EXPECT_EQ(game.library.Count("ReleaseMultiplayer"), 0);
}

TEST_F(SpecialStart, ADedicatedServerHasDefaultsForEverything)
{
    // A bare -srv_log turns the log on under its default name; -srv_logfile, in a later test,
    // gives another.
    ASSERT_TRUE(game.Start("-dedicated -srv_log"));
    ExpectProperties({{"ServerDedicated", "1"},
                      {"GameType", "Multiplayer"},
                      {"Host", "(I) DedicatedHost"},
                      {"ServerType", "TCP"},
                      {"MOTD", "MOTD.txt"},
                      {"MaxPlayers", "8"},
                      {"ServerFloodLimit", "0"},
                      {"ServerLogFile", "TQ5Server.log"}});
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    EXPECT_EQ(Hub().GetGameType(), SGameType::OnlineHost);
    EXPECT_EQ(Hub().GetCurrentHunter()->GetMapFile(), Hub().GetMapList().GetMapData(0)->file);
    // Stopped before the file is looked for, so that a save on the way out would be caught too.
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_FALSE(game.folder.Has("Home/hunter.cfg"));
}

// The number of pictures a second that docs/command-line.md gives a dedicated server's window, or -1.
int DocumentedServerPictures()
{
    // A word's index is its number, so the order matters: "three" stands at 3.
    constexpr std::string_view kNumbers[] = {"no",  "one",   "two",   "three", "four", "five",
                                             "six", "seven", "eight", "nine",  "ten"};
    constexpr std::string_view kFigure = " pictures a second";
    std::ifstream file(SourceFile("docs/command-line.md"));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const size_t end = text.find(kFigure);
    if (end == std::string::npos)
        return -1;
    // In "draws three pictures a second" the figure is found at 11 and the blank before the number
    // at 5, which leaves the five letters from 6. The number must follow a blank, not a line
    // break, and the first such phrase in the document counts.
    const size_t start = text.rfind(' ', end - 1) + 1;
    const auto number = std::ranges::find(kNumbers, std::string_view(text).substr(start, end - start));
    return number == std::end(kNumbers) ? -1 : static_cast<int>(number - std::begin(kNumbers));
}

// Nobody plays in its window, and a software rasteriser would spend a core on sixty frames a second. The
// documents give the figure that the window shows.
TEST_F(SpecialStart, ADedicatedServerDrawsOnlyAFewFramesASecond)
{
    constexpr uint32_t kMilliseconds = 4000, kMillisecondsPerSecond = 1000;
    ASSERT_TRUE(game.Start("-dedicated"));
    // Leaves out the pictures drawn while starting.
    platform::ResetGpuCounters();
    const uint32_t start = platform::Ticks();
    game.Wait(kMilliseconds);
    const uint32_t elapsed = platform::Ticks() - start;
    const uint32_t presents = platform::GetGpuCounters().presents;
    EXPECT_GE(elapsed, kMilliseconds);
    // Between two and four pictures a second, with one more allowed for where the interval happens
    // to begin: 8 to 17 in 4000 ms.
    EXPECT_GE(presents, elapsed / 500);
    EXPECT_LE(presents, elapsed / 250 + 1);
    // Rounded to the nearest whole number: 16 pictures in 4010 ms give 18005 / 4010, which is 4. A
    // missing document or an unknown number word gives -1, which matches no rate.
    EXPECT_EQ(DocumentedServerPictures(), (presents * kMillisecondsPerSecond + elapsed / 2) / elapsed)
        << presents << " pictures in " << elapsed << " ms";
}

TEST_F(SpecialStart, ADedicatedServerTakesItsRulesFromTheCommandLineAndLeavesTheHuntersAlone)
{
    SaveHunters({"Ann"});
    const std::string hunters = game.folder.Read("Home/hunter.cfg");
    // Asks for full screen, which the server must not follow.
    game.folder.Write("Home/startup.cfg", "set sys_fullscreen 1\n");
    // An ordinary run, just to learn the file of the second area: the first is the default and
    // would prove nothing. It may touch the hunters' file, so the saved text is put back
    // afterwards.
    ASSERT_TRUE(game.Start());
    Hub().GetMapList().BuildMapList();
    const std::string map = Hub().GetMapList().GetMapData(1)->file;
    game.Stop();
    game.folder.Write("Home/hunter.cfg", hunters);

    // Most rules get a number of their own, so that two mixed up would show. The area comes last
    // and unquoted, so its file name must hold no blank.
    ASSERT_TRUE(game.Start("-dedicated +name \"My Server\" +password secret +type LAN +gamespy 1 +MOTD \"a b.txt\" "
                           "+date 3 +time 2 +srv_maxplayers 4 +srv_clean 11 +srv_death 12 +srv_flood 13 +srv_game 14 "
                           "+srv_kills -1 +srv_time 15 +srv_autokick 16 +srv_autoban 17 +srv_skilllevel 2 "
                           "+srv_validarms 18 +srv_ambientanimals 19 +srv_dangerousanimals 20 -srv_log "
                           "-srv_logfile:\"my log.txt\" +map " +
                           map));
    // Not each value passes unchanged: -1 kills is recorded as 0.
    ExpectProperties({{"Host", "(III) My Server"},
                      {"password", "secret"},
                      {"ServerType", "LAN"},
                      {"GameSpy", "1"},
                      {"MOTD", "a b.txt"},
                      {"MaxPlayers", "4"},
                      {"ServerCleanMode", "11"},
                      {"ServerShootHunters", "12"},
                      {"ServerFloodLimit", "13"},
                      {"ServerGameType", "14"},
                      {"ServerKillLimit", "0"},
                      {"ServerTimeLimit", "15"},
                      {"AutoKickPlayerKillers", "16"},
                      {"AutoBanPlayerKillers", "17"},
                      {"SkillLevel", "2"},
                      {"ServerValidArms", "18"},
                      {"ServerAmbientAnimals", "19"},
                      {"DangerousAnimals", "20"},
                      {"ServerLogFile", "my log.txt"},
                      {"HuntStartTime", "14:0"}});
    const SHunterInfo& hunter = *Hub().GetCurrentHunter();
    // The 3 given as +date arrives as the time of day, and the 2 given as +time as the season.
    EXPECT_EQ(std::tuple(hunter.GetTimeOfDay(), hunter.GetSeason(), hunter.GetSkillLevel()), std::tuple(3, 2, 2));
    EXPECT_EQ(hunter.GetMapFile(), map);
    // +gamespy 1 decides the kind of connection, although the recorded ServerType remains LAN.
    EXPECT_EQ(Hub().GetConnectionKind(), SConnectionKind::GameSpy);
    EXPECT_FALSE(Hub().GetGraphics().IsFullScreen());
    game.Stop();
    EXPECT_EQ(game.folder.Read("Home/hunter.cfg"), hunters);
}

TEST_F(SpecialStart, AServerOnAnUnknownAreaSaysWhichItHuntsIn)
{
    // An unknown area doesn't stop the server: it falls back to the first in the list and names
    // both in a message.
    ASSERT_TRUE(game.Start("-dedicated +map Nowhere.zon"));
    const std::string area = Hub().GetCurrentHunter()->GetMapFile();
    EXPECT_EQ(area, Hub().GetMapList().GetMapData(0)->file);
    EXPECT_THAT(game.systemBoxes.texts,
                Contains("+map Nowhere.zon: there is no such area in Maps; the hunt is in " + area + "."));
}

TEST_F(SpecialStart, AServerWithoutAnyAreaEndsWithAMessage)
{
    // With no areas there is nothing to fall back to, so the start fails and the exit code is not
    // 0.
    game.folder.Remove("Maps");
    EXPECT_FALSE(game.Start("-dedicated"));
    EXPECT_NE(game.Stop(), 0);
    EXPECT_THAT(game.systemBoxes.texts, Contains(testing::StartsWith("Invalid Resources.")));
}

} // namespace
