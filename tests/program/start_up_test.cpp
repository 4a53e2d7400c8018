/*
 * Runs the whole program through a RunningGame, from start-up to exit, and checks what a player or
 * the game library would notice. A test first changes the files in game.folder or sets a hook on
 * game.library, then calls Start, Launch or Restart, since those are what read the files and reach
 * the library. Results come back through Hub(), CbGetMachineId, the recorded library calls and the
 * texts of the system message boxes. A start that fails makes Start return false and Stop return a
 * non-zero exit code.
 */
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/hub/application.h"
#include "core/archive/exceptions.h"
#include "core/settings/config_data.h"
#include "hunter/records/hunter_list.h"
#include "input/input_object.h"
#include "platform/files/file.h"
#include "platform/window/message_queue.h"
#include "program/callback_table.h"
#include "tests/support/running_game.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

namespace {

constexpr const char* kConfig = "Home/default.cfg";

TEST(StartUp, TheLibraryIsSetUpInOrderAndEachPassRunsIt)
{
    RunningGame game(GameLibrary::Recording);
    // Each of the three scripts holds one line that is no command of the program, so it is passed
    // on to the library's ParseCommand. The texts thus show in the call list when each file was
    // run: two before GameSetup, the defaults after it.
    game.folder.Write(kConfig, "from the settings\n");
    game.folder.Write("Home/startup.cfg", "from the start script\n");
    game.folder.Write("Home/defcmds.cfg", "from the defaults\n");
    game.folder.Write("install.ini", "[Settings]\nHunterPath=People\\\nBasePath=" + game.folder.Path());
    // Checked inside GameSetup, because the paths must be filled in by the time the library is set
    // up. The relative HunterPath is joined to BasePath, which already ends in a backslash.
    game.library.onGameSetup = [&] { EXPECT_EQ(game.library.items->m_sHunterPath, game.folder.Path() + "People\\"); };
    ASSERT_TRUE(game.Start());

    EXPECT_THAT(game.library.calls, ElementsAre("Initialize", "GetCallbacks", "SetCallbacks",
                                                "ParseCommand from the settings", "ParseCommand from the start script",
                                                "GameSetup", "ParseCommand from the defaults", "ReleaseMultiplayer"));
    // The hub keeps the base path without its closing backslash, while the library's items keep it
    // with one.
    EXPECT_EQ(Hub().GetBasePath() + "\\", game.folder.Path());
    EXPECT_EQ(game.library.items->m_sBasePath, game.folder.Path());

    // Counted from here, as the start may already have run some updates.
    const int before = game.library.updates;
    game.Step(5);
    EXPECT_EQ(game.library.updates, before + 5);
    EXPECT_THAT(game.systemBoxes.texts, IsEmpty());
}

TEST(StartUp, ClosingTheWindowKeepsHuntersAndSettings)
{
    RunningGame game;
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.ScreenNumber(), SScreenId::CreatePlayer);
    // Copied into a string, so that the comparison after the restart is with the old text and not
    // with whatever the callback then returns.
    const std::string machineId = CbGetMachineId();
    EXPECT_THAT(machineId, MatchesRegex("[0-9]{2,10}"));
    game.MakeHunter("Ann").SetSkillLevel(2);
    game.Console("set sys_timescale 42");
    host_events::PressCloseButton();
    // The close request takes effect only as the program runs its passes.
    game.Step(2);
    EXPECT_FALSE(game.IsRunning());

    ASSERT_TRUE(game.Restart());
    // With a hunter saved, the start leads to the main menu instead of the screen that creates
    // one.
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
    EXPECT_EQ(Hub().GetCurrentHunter()->GetSkillLevel(), 2);
    EXPECT_EQ(Hub().GetConfig().system.sys_timescale, 42);
    EXPECT_EQ(CbGetMachineId(), machineId);
}

TEST(StartUp, WhatIsMissingOrDamagedIsReportedAndEndsTheStart)
{
    const struct {
        const char* file;
        const char* content; // null removes the file
        const char* message;
    } cases[] = {
        {"Home/VRK3Game.dll", nullptr, "Failed to load game DLL '/"},
        {"Home/VRK3Game.dll", "no library", "Failed to load game DLL 'VRK3Game.dll'!\n"},
        {"Home/TQ5.cat", nullptr, "Error loading file: TQ5.cat"},
        {"Home/TQ5.cat", "no catalog at all", "Error loading file: TQ5.cat"},
        {"install.ini", "[Settings]\nCDInstall=1\nCDPath=\n", "Unable to retrieve CD-ROM path"},
        {"install.ini", "[Settings]\nCDInstall=1\nCDPath=C:\\nowhere\n", "Unable to locate program files on CD"},
    };
    for (const auto& c : cases) {
        RunningGame game(GameLibrary::Minimal);
        // Read before the damage is done, to show below that a failed start does not write over
        // the player's settings.
        const std::string settings = game.folder.Read(kConfig);
        c.content ? game.folder.Write(c.file, c.content) : game.folder.Remove(c.file);
        EXPECT_FALSE(game.Start()) << c.message;
        EXPECT_NE(game.Stop(), 0);
        // ElementsAre with one matcher also demands that there is exactly one box, so a failure
        // must not be reported twice.
        EXPECT_THAT(game.systemBoxes.texts, ElementsAre(StartsWith(c.message)));
        EXPECT_EQ(game.folder.Read(kConfig), settings);
    }
}

// The system's loader would map the segments past the file's end, and the program would die at their first touch.
TEST(StartUp, ALibraryCutShortIsRefusedAsNoLibrary)
{
    // The lengths reach two different refusals: with 3000 or 200 bytes the headers can still be
    // read and ask for more than is there, while 63 bytes are too few to be known as a 64-bit
    // library.
    const struct {
        size_t length;
        const char* reason;
    } cases[] = {
        {3000, "It is cut short: its headers ask for more than its 3000 bytes."},
        {200, "It is cut short: its headers ask for more than its 200 bytes."},
        {63, "It is no 64-bit library."},
    };
    for (const auto& c : cases) {
        RunningGame game;
        const std::string whole = game.folder.Read("Home/VRK3Game.dll");
        // On a shorter file substr would return the whole library, and the case would cut nothing.
        ASSERT_GT(whole.size(), c.length);
        game.folder.Write("Home/VRK3Game.dll", whole.substr(0, c.length));
        EXPECT_FALSE(game.Start()) << c.length;
        EXPECT_NE(game.Stop(), 0);
        EXPECT_THAT(game.systemBoxes.texts,
                    ElementsAre(StartsWith("Failed to load game DLL 'VRK3Game.dll'!\n" + std::string(c.reason))));
    }
}

TEST(StartUp, RunningOutOfMemoryEndsTheStart)
{
    RunningGame game(GameLibrary::Recording);
    // Thrown from within GameSetup, so the exception has to travel out of the library's call
    // before the start can report it.
    game.library.onGameSetup = [] { throw std::bad_alloc(); };
    EXPECT_FALSE(game.Start());
    EXPECT_NE(game.Stop(), 0);
    EXPECT_THAT(game.systemBoxes.texts, ElementsAre("Out of memory loading TQ5"));
}

TEST(StartUp, ALibraryOfThreeEntriesIsEnough)
{
    RunningGame game(GameLibrary::Minimal);
    ASSERT_TRUE(game.Start());
    // A line unknown to the program goes to the library, as the first test shows; with this
    // smaller one it must pass without a message or a failing exit code.
    game.Console("something for the library");
    EXPECT_EQ(game.Stop(), 0);
    EXPECT_THAT(game.systemBoxes.texts, IsEmpty());
}

TEST(StartUp, MissingSettingsAreWrittenAndAMissingProfileIsChosen)
{
    RunningGame game(GameLibrary::Minimal);
    game.folder.Remove(kConfig);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(Hub().GetConfig().cfg_sysprofile, 0);
    EXPECT_THAT(game.folder.Read(kConfig), HasSubstr("bind "));

    // The start script runs after default.cfg, so its -1 wins over the profile saved there. The
    // program then chooses a profile itself, here 2.
    game.folder.Write("Home/startup.cfg", "set cfg_sysprofile -1\n");
    ASSERT_TRUE(game.Restart());
    EXPECT_EQ(Hub().GetConfig().cfg_sysprofile, 2);
}

TEST(StartUp, AnEmptyMachineIdIsMadeAnewAndALongOneCut)
{
    RunningGame game(GameLibrary::Minimal);
    // One zero byte: the file exists, but the identifier in it is empty. The length is given
    // because a plain literal would end at the zero and leave nothing to write.
    game.folder.Write("state/tolvaren5/qfitid.dat", std::string(1, '\0'));
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.folder.Read("state/tolvaren5/qfitid.dat"), std::string(CbGetMachineId()) + '\0');
    EXPECT_STRNE(CbGetMachineId(), "");

    game.folder.Write("state/tolvaren5/qfitid.dat", "123456789012345");
    ASSERT_TRUE(game.Restart());
    // Of the 15 digits stored, the first 11 are kept.
    EXPECT_STREQ(CbGetMachineId(), "12345678901");
}

// The new identifier is written beside the start; one that cannot be kept is still given up for the unknown one.
TEST(StartUp, AMachineIdThatCannotBeKeptIsTheUnknownOne)
{
    RunningGame game(GameLibrary::Minimal);
    // A folder in the file's place, which no write can replace.
    game.folder.Write("state/tolvaren5/qfitid.dat/kept", "");
    ASSERT_TRUE(game.Start());
    // The start succeeds all the same, with eleven zeros in place of an identifier.
    EXPECT_STREQ(CbGetMachineId(), "00000000000");
}

TEST(Splash, AMovieEndsByItselfAtAKeyOrAtAClick)
{
    // The first entry does nothing and serves as the control: it shows that the movie would still
    // be playing without the key or the click.
    const std::function<void()> skips[] = {[] {}, [] { host_events::Tap(SDL_SCANCODE_SPACE); },
                                           [] {
                                               host_events::Click({10, 10});
                                           }};
    for (const auto& skip : skips) {
        RunningGame game(GameLibrary::Minimal);
        game.folder.AddSplash();
        // Launch is used here because the test has to act while the movie still holds up the
        // start.
        game.Launch();
        game.Step(20);
        ASSERT_FALSE(game.HasStarted());
        skip();
        game.Step(4);
        // The loop goes by reference, so the address tells which entry this is: false is expected
        // for the first, true for the other two.
        EXPECT_EQ(game.HasStarted(), &skip != skips);
        EXPECT_TRUE(game.StepUntil([&] { return game.HasStarted(); }));
    }
}

TEST(Splash, AQuitDuringAMovieIsNotLost)
{
    RunningGame game(GameLibrary::Minimal);
    game.folder.AddSplash();
    game.Launch();
    game.Step(5);
    // Pressed before the start is complete; the request must outlast the movie and still end the
    // program, with exit code 0.
    host_events::PressCloseButton();
    game.Step(4);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_EQ(game.Stop(), 0);
}

TEST(Exit, AFullDiskIsReportedAndLeavesTheSettingsWhole)
{
    RunningGame game(GameLibrary::Minimal);
    ASSERT_TRUE(game.Start());
    const std::string settings = game.folder.Read(kConfig);
    // Made after the start, so that only the saving at exit meets the full disk. It is destroyed
    // before the game, being declared later.
    const platform::ScopedFullDisk disk(100);
    game.Stop();
    EXPECT_THAT(game.systemBoxes.texts, ElementsAre("Could not save to default.cfg  [13]"));
    EXPECT_EQ(game.folder.Read(kConfig), settings);
}

// Gives SGuardedCallback a function to wrap that does nothing but throw; Call({}) passes it a
// default-made exception.
template <class Thrown>
bool Throw(Thrown thrown)
{
    throw thrown;
}

TEST(Exit, ARefusalEndsOnlyItsStageAndAFaultAtTheLibraryStillSavesTheHunters)
{
    // A std::exception is reported by its what(), anything else by a fixed sentence, and a fault
    // inside a callback by that callback's name.
    const struct {
        std::function<void()> fault;
        const char* message;
    } cases[] = {
        {[] { throw std::runtime_error("broken"); }, "The game library VRK3Game.dll failed in Update:\nbroken"},
        {[] { throw 42; },
         "The game library VRK3Game.dll failed in Update:\nIt threw something that is no std::exception."},
        {[] { SGuardedCallback<Throw<std::bad_alloc>, "journal">::Call({}); },
         "The game library VRK3Game.dll called journal, which failed:\nstd::bad_alloc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        RunningGame game(GameLibrary::Recording);
        ASSERT_TRUE(game.Start());
        game.MakeHunter("Kept").SetSkillLevel(1);
        // A refusal is tried both ways: inside a callback it becomes a false result, and thrown
        // from Update it ends that update only. The game must still run after three such passes.
        game.library.onUpdate = [] {
            EXPECT_FALSE((SGuardedCallback<Throw<SUserException>, "journal">::Call({})));
            throw SUserException();
        };
        game.Step(3);
        ASSERT_TRUE(game.IsRunning());

        game.library.onUpdate = c.fault;
        game.Step(2);
        EXPECT_FALSE(game.IsRunning());
        EXPECT_NE(game.Stop(), 0);
        EXPECT_THAT(game.systemBoxes.texts, ElementsAre(c.message));
        // The hook outlives the stopped game, so it is cleared, or the next start would meet the
        // same fault in Update.
        game.library.onUpdate = nullptr;
        ASSERT_TRUE(game.Start());
        // The hunter was made in the run that failed, so finding it here proves that it was saved
        // on the way out.
        EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Kept");
    }
}

} // namespace
