// Each test's process is the guest, and starts the host as a second one.
#include "tests/play/hunting_test.h"
#include "tests/support/source_tree.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <thread>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// Set for the process that plays the host: the file for its log.
constexpr const char* kHostLogVariable = "TOLVAREN_TEST_HOST_LOG";

// Runs the host as a child process while this process steps the guest's game. StartHost fills
// m_pHost and port, and the two sides share nothing but the connection, the log file and the pipe
// to the host's input. TearDown stops the host even when an ASSERT has cut the test short.
class OnlineHunt : public HuntingTest {
protected:
    void TearDown() override { StopHost(); }

    // The host ends when its standard input does. The log tells its port.
    void StartHost(const std::string& command)
    {
        m_pHost = popen(command.c_str(), "w");
        constexpr std::string_view kBeforePort = "open on port ";
        // Until the host has created its log, HostLog returns an empty string, so the wait simply
        // goes on.
        ASSERT_TRUE(WaitFor([&] { return HostLog().find(kBeforePort) != std::string::npos; }));
        port = ParseInt(HostLog().substr(HostLog().find(kBeforePort) + kBeforePort.size()));
    }

    // Closing the pipe ends the host's input, and pclose waits for the process and returns its
    // exit status. The pointer is cleared first, so the call from TearDown after a test's own call
    // returns 0 and closes nothing twice.
    int StopHost() { return m_pHost ? pclose(std::exchange(m_pHost, nullptr)) : 0; }
    std::string LogPath() const { return game.folder.HostPath("host.log"); }
    std::string HostLog() const
    {
        std::ifstream file(LogPath());
        return {std::istreambuf_iterator(file), {}};
    }

    // The other process lives in real time.
    bool WaitFor(const std::function<bool()>& condition)
    {
        // The condition is tested before the clock, so one that already holds returns at once.
        // Stepping the game in each pass keeps the guest's side going while the host works.
        for (const auto end = std::chrono::steady_clock::now() + 120s; !condition(); std::this_thread::sleep_for(5ms)) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            game.Step();
        }
        return true;
    }

    bool WaitForNotice(const char* text)
    {
        // Looks at the newest notice only; a later one moves it on to notice1.
        return WaitFor([&] { return Shown("notice0").find(text) != std::string::npos; });
    }

    SSessionEntry FindGame(SSessionKind kind)
    {
        const SSessionList* found = nullptr;
        EXPECT_TRUE(WaitFor([&] { return !(found = Library().GetAvailableSessions(kind))->empty(); }));
        EXPECT_EQ(found->size(), 1u);
        // After a timeout the list is still empty and front() would be undefined, so the test goes
        // on with a default entry, its failure already recorded.
        return found->empty() ? SSessionEntry() : found->front();
    }

    void PlayHost(const char* log)
    {
        StartProgram().m_strName = "Hank";
        for (const auto& [name, value] :
             {std::pair{"Host", "(I) Hank's Camp"}, {"Password", "antler"}, {"MaxPlayers", "4"}})
            Library().SetProperty(name, value);
        Library().SetProperty("ServerLogFile", log);
        SetOut(SGameType::OnlineHost);
        // With a timeout of 0, poll returns 0 as long as the input is open and silent. Once
        // StopHost closes the pipe it returns 1 and the loop ends. Until then the host walks back
        // and forth, which gives the guest a movement to see.
        for (pollfd input{0, POLLIN}; poll(&input, 1, 0) == 0;) {
            Hold(SDL_SCANCODE_S, 800);
            Hold(SDL_SCANCODE_W, 800);
        }
        game.Console("exit");
    }

    int port = 0;

private:
    std::FILE* m_pHost = nullptr;
};

TEST_F(OnlineHunt, AGuestFindsTheHostNeedsThePasswordAndSeesTheHostMove)
{
    // Both processes run this same test: StartHost's command names it in the filter and sets the
    // variable for the child alone, which then takes the host's part here.
    if (const char* log = std::getenv(kHostLogVariable))
        return PlayHost(log);

    SHunterInfo& hunter = StartProgram();
    hunter.SetMapFile("Spruce_Ridge.zon"); // the host's area holds
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_NO_FATAL_FAILURE(
        StartHost(FormatText("%s='%s' '%s' --gtest_brief=1 --gtest_filter=OnlineHunt.%s", kHostLogVariable,
                             game.folder.Path("host.log").c_str(), BuiltFile("tests_play").c_str(), test.name())));
    game.Console("set net_port " + std::to_string(port));

    const auto join = [&](const char* password) {
        const SSessionEntry entry = FindGame(SSessionKind::Lan);
        // The byte 0xFF parts the host's name from its area. The escape ends there only because M
        // is no hex digit; an area starting with A to F would need the literal split.
        EXPECT_EQ(entry.name, "(I) Hank's Camp\xFFMaple Hollow, OH (LF)");
        EXPECT_EQ(entry.sessionFlags, SSessionEntry::kPasswordRequired);
        // Checked before both joins, so the second also shows that the guest turned away for
        // "horn" takes up no place.
        EXPECT_EQ(std::pair(entry.players, entry.maxPlayers), std::pair(1, 4));
        Library().SetProperty("Join", entry.name);
        Library().SetProperty("ServerType", "LAN");
        Library().SetProperty("Password", password);
        Library().StopAsyncEnumeration();
        Hub().SetGameType(SGameType::OnlineGuest);
    };
    join("horn");
    game.Open(SScreenId::Hunt);
    EXPECT_EQ(game.DialogText(), "(Session_Init_Join)\nThe password is wrong.");
    game.Answer(kDialogOk);

    join("antler");
    ASSERT_NO_FATAL_FAILURE(OpenHunt(SGameType::OnlineGuest));
    EXPECT_EQ(Shown("area"), "Maple Hollow, OH");
    ASSERT_TRUE(WaitFor([] { return FindNearest("Hunter") && FindNearest("Deer"); }));
    const SActor& host = *FindNearest("Hunter");
    // A copy, because host refers to the live actor, whose position changes with each step.
    const SVector first = host.m_vPosition;
    EXPECT_TRUE(WaitFor([&] { return host.m_vPosition.Distance(first) > 1; }));
    ASSERT_EQ(Library().GetClientList()->size(), 2u);
    EXPECT_EQ(Library().GetClientList()->back()->m_sText, "Hank");

    game.Press(SDL_SCANCODE_RETURN);
    // Puts the player about 5.7 units from where the host was first seen and turns towards that
    // spot, so that the picture is taken facing it.
    Player().m_vPosition = first + SVector{4, 0, -4};
    AimAt(first + SVector{0, 1.4f, 0});
    game.Press(SDL_SCANCODE_T);
    // "exit" is a console command, the one PlayHost ends with, so this shows that a chat line is
    // passed on as text and not run.
    game.Type("exit; hello");
    game.SavePng("online_chat");
    game.Press(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(WaitForNotice("Ann: exit; hello"));
    EXPECT_THAT(HostLog(), HasSubstr("Ann: exit; hello"));
    EXPECT_EQ(Shown("loaded"), "4") << "the key that sent the line fired too";

    // The host's exit status is that of its own test run, so 0 also means that no check failed
    // over there.
    EXPECT_EQ(StopHost(), 0);
    EXPECT_TRUE(WaitForNotice("The host has left."));
    EndHunt();
}

// Each letter as a player types it: its key goes down, its character comes, its key goes up.
void TypeWithKeys(RunningGame& game, std::string_view text)
{
    for (const char c : text) {
        // Handles lower-case letters, digits and spaces only. Scancodes run from 1 to 9 with 0
        // after them, so 0 needs its own case; '5' gives SDL_SCANCODE_1 + 4, which is
        // SDL_SCANCODE_5.
        const SDL_Scancode key = c == ' '               ? SDL_SCANCODE_SPACE
                                 : c == '0'             ? SDL_SCANCODE_0
                                 : c >= '1' && c <= '9' ? static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - '1'))
                                                        : static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - 'a'));
        host_events::KeyDown(key);
        host_events::Type(std::string(1, c));
        game.Step();
        host_events::KeyUp(key);
        game.Step();
    }
}

TEST_F(OnlineHunt, EveryTOpensTheChatLineHoweverSoonAfterTheLastAndKeepsItsKeys)
{
    StartProgram();
    game.Console("set net_port 0");
    Library().SetProperty("Host", "Ann's Camp");
    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::OnlineHost));
    const std::string loaded = Shown("loaded");

    for (const uint32_t gap : {0u, 50u, 100u, 200u}) {
        // The typed text contains keys that act in the hunt, such as the s in "first", which
        // walks. One that got past the chat line would show as a change from this place.
        const SVector place = Player().m_vPosition;
        game.Press(SDL_SCANCODE_T);
        TypeWithKeys(game, "first " + std::to_string(gap));
        // The gap counts from the step after Return goes up; at 0 the next T follows directly.
        host_events::KeyDown(SDL_SCANCODE_RETURN);
        game.Step();
        host_events::KeyUp(SDL_SCANCODE_RETURN);
        game.Wait(gap);
        game.Press(SDL_SCANCODE_T);
        TypeWithKeys(game, "r gap " + std::to_string(gap));
        game.Press(SDL_SCANCODE_RETURN);
        game.Wait(500);

        EXPECT_EQ(Shown("notice0"), "Ann: r gap " + std::to_string(gap)) << gap << " ms";
        EXPECT_EQ(Shown("notice1"), "Ann: first " + std::to_string(gap)) << gap << " ms";
        EXPECT_EQ(Shown("loaded"), loaded) << "fired, " << gap << " ms";
        EXPECT_EQ(Shown("inScope"), "0") << gap << " ms";
        EXPECT_EQ(Player().m_vPosition.Distance(place), 0) << "walked, " << gap << " ms";
    }
    game.SavePng("online_chat_gaps");
}

TEST_F(OnlineHunt, ADedicatedServerCountsAGuestsKillAndEndsAtItsLimit)
{
    const GameFolderCopy server(GameLibrary::Sample);
    std::filesystem::current_path(game.folder.HostPath());
    StartProgram();
    server.Write("Home/MOTD.txt", "Good hunting!\n");
    // The server writes its log in its own folder. The link exists before the file does, so the
    // first write creates the file where HostLog reads it.
    std::filesystem::create_symlink(LogPath(), server.HostPath("Home/TQ5Server.log"));
    // The server runs in the background while read holds the shell until StopHost closes the pipe.
    // The kill then ends a server that is still running, and wait makes the server's exit status
    // the shell's own, which pclose returns.
    ASSERT_NO_FATAL_FAILURE(StartHost(FormatText(
        "cd '%s' || exit; '%s' -dedicated -srv_log +map Maple_Hollow.zon +date 1 +password deer +srv_kills 1 & "
        "read -r line; kill $! 2>/dev/null; wait $!",
        server.HostPath().c_str(), BuiltFile("tolvaren5").c_str())));

    Library().SetProperty("Join", "127.0.0.1:" + std::to_string(port));
    Library().SetProperty("ServerType", "TCP");
    Library().SetProperty("Password", "deer");
    const SSessionEntry entry = FindGame(SSessionKind::Internet);
    EXPECT_TRUE(entry.gameFlags & SSessionEntry::kDedicated);
    EXPECT_EQ(entry.sessionFlags, SSessionEntry::kPasswordRequired);

    ASSERT_NO_FATAL_FAILURE(SetOut(SGameType::OnlineGuest));
    EXPECT_TRUE(WaitForNotice("Good hunting!"));
    ASSERT_TRUE(WaitFor([] {
        const SActor* deer = FindNearest("Deer");
        return deer && deer->m_vPosition.Distance(Player().m_vPosition) < 45;
    }));
    // The server's deer walk in real time, and can be missed.
    ASSERT_TRUE(WaitFor([this] {
        // The limit is one kill, so a hit ends the hunt. The state is read again after the shots,
        // and a miss just leads to another try in the next pass.
        if (Library().GetState() == SGameState::Running)
            ShootDeer();
        return Library().GetState() == SGameState::Over;
    }));
    EXPECT_TRUE(WaitFor([] { return Hub().GetCurrentHunter()->GetTrophyCount() == 1; }));
    EXPECT_EQ(Shown("title"), "Ann has filled the bag.");
    EXPECT_THAT(HostLog(), HasSubstr("Ann took a"));
    // Comes before StopHost, so the server must have left the list by itself and not because it
    // was killed.
    EXPECT_TRUE(WaitFor([] { return Library().GetAvailableSessions(SSessionKind::Internet)->empty(); }));
    EXPECT_EQ(StopHost(), 0);
}

} // namespace
