/*
 * Starts a game in a temporary folder and follows what passes through the hub: stage times, key
 * bindings, input on its way to the library, console commands, switches and the hunter file.
 * Settings and hunter files are written before the start, because the start reads them. What
 * arrived is then read from the hub's objects, from the calls the recording library noted, or from
 * the files left behind.
 */
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "hunter/records/hunter_list.h"
#include "input/input_object.h"
#include "tests/support/running_game.h"
#include "ui/host.h"
#include "ui/screen_bases/edit_dialog.h"
#include "world/session/renderer_context.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::StartsWith;

namespace {

TEST(StageTimes, AreAveragedOverFourPassesAndNeverShowZero)
{
    SStageTimingTable table;
    table.Start();
    ASSERT_EQ(table.GetEntries().size(), 17u);
    // The averages are rates, and the values below fit 1000 / (milliseconds + 1): 9 gives 100,
    // while 99'999 gives 0.01, which is raised to 0.1.
    table.SetMilliseconds(1, 9);
    table.SetMilliseconds(2, 99'999);
    table.EndPass();
    // One pass of 0 ms counts as 1000, and the three passes still empty bring the average down to
    // 1000 / 4 = 250.
    EXPECT_FLOAT_EQ(table.GetEntries()[0].average, 250.0f);
    // Four more passes fill the average. The times set above stay in force without being set
    // again.
    for (int pass = 0; pass < 4; ++pass)
        table.EndPass();
    EXPECT_FLOAT_EQ(table.GetEntries()[1].average, 100.0f);
    EXPECT_FLOAT_EQ(table.GetEntries()[2].average, 0.1f);
}

TEST(Hub, TheMainLoopChargesEachStageWithItsOwnTime)
{
    RunningGame game(GameLibrary::Recording);
    // Time spent in the library's update has to appear in entry 2 and in the whole pass, entry 0,
    // but not in entry 4.
    game.library.onUpdate = [] { platform::Sleep(50); };
    ASSERT_TRUE(game.Start());
    const auto entries = Hub().GetStageTimes().GetEntries();
    EXPECT_STREQ(entries[2].name, "Game and Client DLL");
    EXPECT_NEAR(entries[2].milliseconds, 50, 1);
    EXPECT_EQ(entries[4].milliseconds, 0);
    EXPECT_NEAR(entries[0].milliseconds, 50 + RunningGame::kPassMilliseconds, 1);
}

TEST(Hub, DefaultBindingsNeverTakeAKeyFromThePlayer)
{
    RunningGame game(GameLibrary::Minimal);
    // The player's file binds w to jump. The defaults then supply the text "Jump" but not the key
    // j, forward finds its w taken and gets no key, and reload gets r because it is free.
    game.folder.Write("Home/default.cfg", "bind w \"jump\" \"Old Text\"\nbind x \"crouch\"\n");
    game.folder.Write("Home/defcmds.cfg",
                      "bind j \"jump\" \"Jump\"\nbind w \"forward\" \"Walk\"\nbind r \"reload\" \"Reload\"\n");
    ASSERT_TRUE(game.Start());

    const auto describe = [](const char* name) {
        const SInputObjCommand& command = *Hub().GetInput().FindCommandByName(name);
        return std::pair(command.displayText.ToString(), command.key);
    };
    const auto expected = [](std::string text, const char* key) {
        return std::pair(text, SInputObj::KeyCodeFromBindName(key));
    };
    EXPECT_EQ(describe("jump"), expected("Jump", "w"));
    EXPECT_EQ(describe("forward"), expected("Walk", "no key"));
    EXPECT_EQ(describe("reload"), expected("Reload", "r"));
}

TEST(Hub, KeysAndAxesReachTheLibraryAsActions)
{
    RunningGame game(GameLibrary::Recording);
    game.folder.Write("Home/default.cfg", "bind w \"forward\"\n");
    game.library.onGameSetup = [&] {
        // The library's table works both ways: an action's name leads to its command number, and
        // an axis number leads to the name of its action.
        SDataCollection& actions = *game.library.items->m_pActions;
        actions.Set("forward", "0");
        actions.Set("3", "turn");
        actions.Set("2", "look");
    };
    ASSERT_TRUE(game.Start());
    // Away from the first screen, whose name box would take the keys as text.
    game.MakeHunter();
    game.Open(SScreenId::MainMenu);
    // With the mouse captured, its movement goes to the library as an axis.
    CbSetInputCapture(true);
    game.Step(2);
    // Drops the calls of the start and of the screens, so that the list below holds the input
    // alone.
    game.library.calls.clear();

    game.Press(SDL_SCANCODE_W);
    for (int pass = 0; pass < 3; ++pass) {
        host_events::MoveBy({6, 0});
        game.Step();
    }
    game.Step(3);
    // The key gives one call going down and one coming up. The three sideways moves give a single
    // +turn, with -turn once the mouse rests; nothing moved up or down, so look does not appear.
    EXPECT_THAT(game.library.calls,
                ElementsAre("DoCommand 0 0", "DoCommand 0 1", StartsWith("ParseCommand +turn "), "ParseCommand -turn"));
}

TEST(Hub, AnAliasTypedIntoTheConsoleRunsAtOnceAndAnswersThere)
{
    RunningGame game(GameLibrary::Minimal);
    ASSERT_TRUE(game.Start());
    game.Press(SDL_SCANCODE_F8);
    auto* console = dynamic_cast<SEditDialog*>(game.Dialog());
    ASSERT_NE(console, nullptr);
    const auto enter = [&](std::string_view line) {
        game.Type(line);
        game.Press(SDL_SCANCODE_RETURN);
    };
    const auto lastRow = [&] { return console->GetOutput().GetString(console->GetOutput().GetCount() - 1); };

    enter("set gfx_fog 0");
    enter("alias fog1 \"set gfx_fog 1\"");
    // Had the alias been put off to a later pass, the question typed next could still be answered
    // with 0.
    enter("fog1");
    enter("set gfx_fog");
    EXPECT_EQ(lastRow(), "gfx_fog is \"1\" ");

    enter("alias hi \"set gfx_fog\"");
    enter("hi");
    EXPECT_EQ(lastRow(), "gfx_fog is \"1\" ");
    game.Press(SDL_SCANCODE_F8);
}

TEST(Hub, SwitchesAndTrafficReachTheLayersBelow)
{
    RunningGame game(GameLibrary::Recording);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(Hub().GetSwitches().client, -1);
    game.Console("set APP_STREES 1");
    EXPECT_EQ(Hub().GetRendererContext().GetSwitches().spriteTrees, 1);
    // Another switch, looked at before and after, to show that the command changed just the one it
    // names.
    EXPECT_EQ(Hub().GetSwitches().client, -1);

    game.library.comm = {.sent = 7, .received = 9};
    // Taking the traffic uses it up: the first call gets the 9 received, and the second finds 0
    // sent although the 7 was never looked at.
    EXPECT_EQ(UiHost().TakeNetTraffic().second, 9u);
    EXPECT_EQ(UiHost().TakeNetTraffic().first, 0u);
}

TEST(Hub, TheHunterFileIsReadOnceUnlessReset)
{
    RunningGame game(GameLibrary::Recording);
    ASSERT_TRUE(game.Start());
    game.MakeHunter("Ann").m_Bio.m_strNotes = "first";
    game.MakeHunter("Bob");
    ASSERT_TRUE(Hub().SaveHunterFile());
    // Made after the save, so this hunter exists in memory alone and tells a list that was kept
    // from one read again.
    game.MakeHunter("Unsaved");

    EXPECT_EQ(Hub().LoadHunterFile()->GetCount(), 3);
    EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Unsaved");
    // The reset drops the unsaved hunter and makes the first in the file current, whose notes then
    // reach the library.
    EXPECT_EQ(Hub().LoadHunterFile(true)->GetCount(), 2);
    EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Ann");
    EXPECT_EQ(game.library.Property("PlayerNotes"), "first");
}

TEST(Hub, AnInvalidHunterFileIsReportedAndOutlivesTheNextSave)
{
    RunningGame game(GameLibrary::Minimal);
    game.folder.Write("Home/hunter.cfg", "\x05 not a hunter file");
    ASSERT_TRUE(game.Start());
    EXPECT_THAT(game.systemBoxes.texts, ElementsAre(StartsWith("Invalid Hunter File!")));
    EXPECT_EQ(game.ScreenNumber(), SScreenId::CreatePlayer);
    game.MakeHunter();
    game.Stop();
    // The unreadable bytes are kept under another name, so the new hunter's file does not destroy
    // them.
    EXPECT_EQ(game.folder.Read("Home/hunter01.bad"), "\x05 not a hunter file");
}

TEST(Hub, ADamagedHunterLeavesTheOnesBeforeHimAndTheyOutliveTheNextSave)
{
    RunningGame game(GameLibrary::Minimal);
    ASSERT_TRUE(game.Start());
    game.MakeHunter("Ann");
    game.MakeHunter("Bob");
    ASSERT_TRUE(Hub().SaveHunterFile());
    game.Stop();
    std::string cut = game.folder.Read("Home/hunter.cfg");
    // One byte less damages the last hunter, Bob, and leaves Ann before him whole.
    cut.pop_back();
    game.folder.Write("Home/hunter.cfg", cut);

    ASSERT_TRUE(game.Restart());
    EXPECT_THAT(game.systemBoxes.texts,
                ElementsAre(StartsWith("Invalid Hunter File!\nThe damaged file is kept as hunter01.bad.\n")));
    ASSERT_EQ(Hub().LoadHunterFile()->GetCount(), 1);
    EXPECT_EQ(Hub().GetCurrentHunter()->m_strName, "Ann");
    game.MakeHunter("Cy");
    ASSERT_TRUE(Hub().SaveHunterFile());
    // Read from the file again: Ann, who was saved from the damaged file, and Cy. The copy set
    // aside still has the cut bytes.
    EXPECT_EQ(Hub().LoadHunterFile(true)->GetCount(), 2);
    EXPECT_EQ(game.folder.Read("Home/hunter01.bad"), cut);
}

} // namespace
