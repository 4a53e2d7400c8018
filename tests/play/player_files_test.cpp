// The player's hunters and settings when the program dies, and when a second program works on the same
// folder. The second program is this very test run again in a process of its own, or the real server.
#include "core/settings/config_data.h"
#include "hunter/records/hunter_list.h"
#include "tests/play/hunting_test.h"
#include "tests/support/source_tree.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// Set for the second process: the Home folder that it is to share with the first.
constexpr const char* kSharedHomeVariable = "TOLVAREN_TEST_SHARED_HOME";
// Only a part of the message, matched as a substring, so the rest of its wording may change.
constexpr const char* kInUse = "already running on this game folder";

// Lets one test play two parts in two processes. The first process calls RunSecondProgram, which
// starts the same binary filtered to the same test, and the variable in its environment sends that
// copy into the SharedHome branch. A test that calls RunSecondProgram must have that branch and
// return from it, or each copy would start another one.
class PlayerFiles : public HuntingTest {
protected:
    // Null in the first process, which is how a test tells its two parts apart.
    static const char* SharedHome() { return std::getenv(kSharedHomeVariable); }

    // In the second process, before the start.
    void ShareHome()
    {
        // The name has to be free before the link can take it. Afterwards both programs reach the
        // same Home, each through its own game folder.
        std::filesystem::remove_all(game.folder.HostPath("Home"));
        std::filesystem::create_symlink(SharedHome(), game.folder.HostPath("Home"));
    }

    // Runs this test again as a second program on this folder. Returns its status as waitpid gives it.
    int RunSecondProgram()
    {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string children = game.folder.HostPath("children");
        std::filesystem::create_directories(children);
        // The exec puts the test in the place of the shell that system starts, so a test killed by
        // a signal shows as signalled in the returned status. With a shell left in between,
        // SIGKILL would come back as the plain exit code 137.
        const std::string line =
            FormatText("exec env TMPDIR='%s' %s='%s' '%s' --gtest_brief=1 --gtest_filter=%s.%s >'%s' 2>&1",
                       children.c_str(), kSharedHomeVariable, game.folder.HostPath("Home").c_str(),
                       BuiltFile("tests_play").c_str(), test.test_suite_name(), test.name(), LogPath().c_str());
        return std::system(line.c_str());
    }

    std::string LogPath() const { return game.folder.HostPath("second.log"); }
    std::string Log() const { return game.folder.Read("second.log"); }

    // A save puts a new file in the old one's place.
    ino_t FileNumber(std::string_view name) const
    {
        // Zeroed first, so a file that cannot be found gives 0 and not a stray number.
        struct stat status {};
        stat(game.folder.HostPath(name).c_str(), &status);
        return status.st_ino;
    }

    std::vector<std::string> HunterNames() const
    {
        std::vector<std::string> names;
        for (const auto& hunter : *Hub().LoadHunterFile(true))
            names.push_back(hunter->m_strName);
        return names;
    }
};

// The kill's figures are saved with its trophy, and the hunt counts as soon as a trophy of it is kept.
TEST_F(PlayerFiles, ATrophyAndItsKillsFiguresOutliveAProgramKilledBeforeTheTrophyRoom)
{
    // The second process dies during the hunt, before any EndHunt, so the first finds only what
    // was saved along with the trophy.
    if (SharedHome()) {
        ShareHome();
        StartProgram();
        ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::Daily));
        ShootDeer();
        ASSERT_TRUE(game.StepUntil([] { return Hub().GetCurrentHunter()->GetTrophyCount() == 1; }));
        EXPECT_THAT(Shown("notice0"), HasSubstr("You took a"));
        // After a failed check the process ends normally instead, so the first one sees no SIGKILL
        // and prints the log.
        if (!testing::Test::HasFailure())
            std::raise(SIGKILL);
        return;
    }

    // No game runs in this process yet, and system waits for the second program's end, so the two
    // never hold the folder together here.
    const int status = RunSecondProgram();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << Log();
    ASSERT_TRUE(game.Start());
    EXPECT_THAT(game.systemBoxes.texts, Not(Contains(HasSubstr(kInUse)))) << "the dead program's lock is gone";
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    ASSERT_TRUE(hunter);
    EXPECT_EQ(hunter->m_strName, "Ann");
    ASSERT_EQ(hunter->GetTrophyCount(), 1);
    const SObjectDef& trophy = *hunter->GetTrophy(0);
    EXPECT_EQ(trophy.GetValue("Location"), "Maple Hollow, OH");

    const SHuntStats& stats = hunter->m_HuntStats;
    // One hunt, one shot, one hit and one kept trophy make each figure 1. Bucks and does are added
    // up because the deer may be either.
    EXPECT_THAT((std::array{stats.m_iHunts, stats.m_iHuntShotsFired, stats.m_iHuntShotsHit, stats.m_iKillHits,
                            stats.m_iBucksKilled + stats.m_iDoesKilled, stats.m_iTrophyCountA}),
                testing::Each(1));
    EXPECT_NEAR(stats.m_fLongestHuntShotKill, trophy.GetFloat("ShotDistance"), 0.01f) << "metres";
    // Only a buck is expected to add to the scores; a doe is checked by count and weight.
    if (EqualsNoCase(trophy.GetValue("Gender"), "buck")) {
        EXPECT_EQ(std::pair(stats.m_iBucksKilled, stats.m_iTrophyScoresNumber), std::pair(1, 1));
        EXPECT_NEAR(stats.m_fHeaviestBuck, trophy.GetFloat("Weight"), 1);
        EXPECT_NEAR(stats.m_fHighestBuckScore, trophy.GetFloat("Score"), 0.01f);
    } else {
        EXPECT_EQ(stats.m_iDoesKilled, 1);
        EXPECT_NEAR(stats.m_fHeaviestDoe, trophy.GetFloat("Weight"), 1);
    }
}

TEST_F(PlayerFiles, ASecondProgramOnTheFolderSaysSoAndWritesNothingOfThePlayers)
{
    if (SharedHome()) {
        ShareHome();
        ASSERT_TRUE(game.Start());
        EXPECT_THAT(game.systemBoxes.texts, Contains(HasSubstr(kInUse)));
        // A new hunter, a changed setting, a save and an orderly stop: each would alter the shared
        // Home if this program were let write there.
        game.MakeHunter("Bob");
        Hub().GetConfig().system.sys_timescale = 9;
        Hub().SaveHunterFile();
        EXPECT_EQ(game.Stop(), 0);
        return;
    }

    // Here the first program has to be running already, so that the second finds the folder taken.
    StartProgram();
    Hub().SaveHunterFile();
    // The hunters are compared by content, the settings by file number, which gives away a save
    // even when the text stays the same.
    const std::string hunters = game.folder.Read("Home/hunter.cfg");
    const ino_t settings = FileNumber("Home/default.cfg");
    const int status = RunSecondProgram();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Log();
    EXPECT_EQ(game.folder.Read("Home/hunter.cfg"), hunters);
    EXPECT_EQ(FileNumber("Home/default.cfg"), settings);

    // The first one is the folder's still.
    game.MakeHunter("Cy");
    Hub().SaveHunterFile();
    EXPECT_EQ(game.Stop(), 0);
    // Stopping saves the settings, so a new number shows that the first program could still write
    // after the second had come and gone.
    EXPECT_NE(FileNumber("Home/default.cfg"), settings);
    ASSERT_TRUE(game.Start());
    EXPECT_THAT(game.systemBoxes.texts, Not(Contains(HasSubstr(kInUse))));
    // Read back from the disk after a restart: Cy was saved by the first program, and Bob, made in
    // the second, is absent.
    EXPECT_THAT(HunterNames(), testing::ElementsAre("Ann", "Cy"));
}

TEST_F(PlayerFiles, ADedicatedServerRunsBesideAPlayerAndLeavesHisFilesAlone)
{
    // Puts an empty log in place, so the wait below has a file to read before the server writes
    // its first line.
    game.folder.Write("Home/TQ5Server.log", "");
    // Through exec the spawned process becomes timeout itself, which passes the SIGTERM below on
    // to the server. With --preserve-status the status is the server's own, and after 300 seconds
    // a server left behind by a failed test is ended.
    const std::string command = FormatText("cd '%s' && exec env -u DISPLAY -u WAYLAND_DISPLAY timeout "
                                           "--preserve-status 300 '%s' -dedicated +name Lodge -srv_log",
                                           game.folder.HostPath().c_str(), BuiltFile("tolvaren5").c_str());
    const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t server = 0;
    // Unlike system, this returns at once, so the server runs on beside the player's program.
    ASSERT_EQ(posix_spawnp(&server, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    // Running out of time only ends the wait; the check of the log further down reports a server
    // that never opened.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (game.folder.Read("Home/TQ5Server.log").find("open on port") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    StartProgram();
    EXPECT_THAT(game.systemBoxes.texts, Not(Contains(HasSubstr(kInUse))));
    Hub().SaveHunterFile();
    const std::string hunters = game.folder.Read("Home/hunter.cfg");
    const ino_t settings = FileNumber("Home/default.cfg");

    kill(server, SIGTERM);
    int status = 0;
    // The files are compared only after the server has ended, so that anything it wrote while
    // closing would be seen.
    waitpid(server, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(game.folder.Read("Home/TQ5Server.log"), HasSubstr("open on port"));
    EXPECT_EQ(game.folder.Read("Home/hunter.cfg"), hunters);
    EXPECT_EQ(FileNumber("Home/default.cfg"), settings);
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_NE(FileNumber("Home/default.cfg"), settings);
}

} // namespace
