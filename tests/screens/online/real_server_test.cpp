// The three ways to join, with the sample game's library and a dedicated server in a process of its own.
#include "app/library/game_dll.h"
#include "platform/network/interfaces.h"
#include "screens/menus/hunt_settings_screen.h"
#include "screens/online/game_list_screen.h"
#include "screens/online/multi_main_screen.h"
#include "screens/online/server_info_dialog.h"
#include "tests/support/dedicated_server.h"
#include "tests/support/running_game.h"
#include "ui/controls/list_ctrl.h"

#include <gmock/gmock.h>

namespace {

using Entry = SMultiMainScreen;
using Games = SGameListScreen;

// The parameter is the menu button of the way to join. Each test gets its own server and game.
class RealServer : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The server is a member and already has its port here, before the game starts.
        KeepToLoopback(game.folder, server.port);
        ASSERT_TRUE(game.Start());
        game.MakeHunter("Ann");
        OpenOnlineMenu();
    }

    void OpenOnlineMenu()
    {
        game.Open(SScreenId::MultiMain);
        // The server starts in its own time, so the test waits until the LAN search has found it,
        // then ends that search before the join begins.
        ASSERT_TRUE(game.AwaitInRealTime([] { return !Library().GetAvailableSessions(SSessionKind::Lan)->empty(); }));
        Library().ReleaseMultiplayer();
    }

    void ChooseFromList()
    {
        const auto* list = game.Control<SListCtrl>(Games::kList);
        ASSERT_TRUE(game.AwaitInRealTime([list] { return list->GetItemCount() == 1; }));
        EXPECT_THAT(list->GetItemText(0, Games::kHostColumn), testing::EndsWith(") Lodge"));
        EXPECT_EQ(list->GetItemText(0, Games::kPlayersColumn), "0/8");
        game.ClickAt(list->GetCellRect(0, Games::kHostColumn).Center());
        game.Click(Games::kInformation);
        EXPECT_EQ(game.Control(SServerInfoDlg::kPassword)->GetText(), "Yes");
        game.Answer(kDialogOk);
        game.Click(Games::kNext);
    }

    void JoinAndHunt(int choice)
    {
        game.Click(choice);
        game.Click(Entry::kJoin);
        if (choice == Entry::kInternet) {
            game.Type("127.0.0.1");
            // Typing starts in the address box. After this click both branches leave the keys
            // going to a password box.
            game.Click(Entry::kPasswordEdit);
        } else {
            // A failed ASSERT in the helper returns only from the helper, so this has to end the
            // join too.
            ASSERT_NO_FATAL_FAILURE(ChooseFromList());
        }
        game.Type("antler");
        game.Answer(kDialogOk);

        ASSERT_EQ(game.ScreenNumber(), SScreenId::HuntSettings);
        game.Click(SMenuLocation1::kHunt);
        // A dialog ends the wait as well, so a refused join fails below with its message instead
        // of timing out.
        ASSERT_TRUE(
            game.AwaitInRealTime([this] { return Library().GetState() == SGameState::Running || game.Dialog(); }));
        EXPECT_EQ(game.DialogText(), "");
        EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
    }

    static SGameDLL& Library() { return Hub().GetGameLibrary(); }

    platform::ScopedNetworkState network{true};
    DedicatedServer server;
    RunningGame game;
};

// The start's own join skips the main menu, which reads the areas; a join from the menu needs them.
class RealServerAfterAFailedConnect : public RealServer {
protected:
    void SetUp() override
    {
        KeepToLoopback(game.folder, server.port);
        // Nothing is expected to answer at port 1, so this join has to fail before the menu is
        // used.
        ASSERT_TRUE(game.Start("+connect 127.0.0.1:1 +name Ann"));
        ASSERT_TRUE(game.AwaitInRealTime([this] { return game.Dialog() || game.ScreenNumber() != SScreenId::Hunt; }));
        // There may be more than one message to close.
        while (game.Dialog())
            game.Answer(kDialogOk);
        OpenOnlineMenu();
    }
};

} // namespace

TEST_P(RealServer, IsFoundAndJoinedWithItsPassword)
{
    JoinAndHunt(GetParam());
}

TEST_F(RealServerAfterAFailedConnect, IsJoinedFromTheMenu)
{
    // This is no parameterized test, so GetParam may not be called and the choice is given
    // directly.
    JoinAndHunt(Entry::kLan);
}

INSTANTIATE_TEST_SUITE_P(Choices, RealServer, testing::Values(Entry::kLan, Entry::kGameSpy, Entry::kInternet));
