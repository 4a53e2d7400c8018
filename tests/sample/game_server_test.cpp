// The sample library's host as a dedicated server in a process of its own, met by peers that speak its
// messages over real ENet on loopback: callers that never say hello, guests that go silent, and a
// program that joins it.
#include "app/library/game_dll.h"
#include "platform/network/datagram.h"
#include "sample/game/online/messages.h"
#include "tests/support/dedicated_server.h"
#include "tests/support/running_game.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <enet/enet.h>
#include <future>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Kind = Endpoint::Event::Kind;

uint32_t MillisecondsSince(Clock::time_point start)
{
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

Address Loopback(int port, const char* host = "127.0.0.1")
{
    return *Address::Parse(host, port);
}

// A guest of the host's own protocol, from its own socket.
class ScriptGuest {
public:
    ScriptGuest(int port, std::string name, const char* from = "127.0.0.1")
        : m_endpoint(Loopback(0, from), 1, m_traffic), m_name(std::move(name)), m_host(Loopback(port))
    {
    }

    // The refusal's text, "" for a welcome, or "no answer".
    std::string Join(uint32_t patience = 8000)
    {
        m_endpoint.Connect(m_host);
        for (const Clock::time_point start = Clock::now(); MillisecondsSince(start) < patience;) {
            for (const Endpoint::Event& event : m_endpoint.Poll(10)) {
                const std::optional<Message> message = Decode(event.bytes);
                if (event.kind == Kind::Connected)
                    Send(Hello{.password = "antler", .hunter = {.name = m_name}});
                else if (message && std::holds_alternative<Refusal>(*message))
                    return std::get<Refusal>(*message).text;
                else if (message && std::holds_alternative<Welcome>(*message))
                    return "";
            }
        }
        return "no answer";
    }

    // Services the line and reports from the field for that long; the lines heard meanwhile.
    std::vector<std::string> Hunt(uint32_t milliseconds, uint32_t pause = 10)
    {
        std::vector<std::string> lines;
        for (const Clock::time_point start = Clock::now(); MillisecondsSince(start) < milliseconds;) {
            for (const Endpoint::Event& event : m_endpoint.Poll()) {
                const std::optional<Message> message = Decode(event.bytes);
                if (event.kind == Kind::Left)
                    lines.push_back("(hung up)");
                else if (message && std::holds_alternative<Line>(*message))
                    lines.push_back(std::get<Line>(*message).text);
            }
            Send(HunterState{.name = m_name});
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        }
        return lines;
    }

    // Until a line holds that text; how long that took, or nothing.
    std::optional<uint32_t> HuntUntil(std::string_view text, uint32_t patience = 30'000)
    {
        const Clock::time_point start = Clock::now();
        while (MillisecondsSince(start) < patience) {
            for (const std::string& line : Hunt(20)) {
                if (line.find(text) != line.npos)
                    return MillisecondsSince(start);
            }
        }
        return std::nullopt;
    }

    void Send(const Message& message) { m_endpoint.Send(0, Encode(message), Endpoint::Delivery::Sure); }

    // What the host answers a query beside the connections.
    std::optional<Advert> Ask()
    {
        m_endpoint.SendDatagram(m_host, Encode(Query()));
        for (const Clock::time_point start = Clock::now(); MillisecondsSince(start) < 2000;) {
            for (const Endpoint::Event& event : m_endpoint.Poll(10)) {
                const std::optional<Message> message = Decode(event.bytes);
                if (event.kind == Kind::Datagram && message && std::holds_alternative<Advert>(*message))
                    return std::get<Advert>(*message);
            }
        }
        return std::nullopt;
    }

private:
    SCommStatistics m_traffic;
    Endpoint m_endpoint;
    std::string m_name;
    Address m_host;
};

// Callers from one address that never say hello: those that answer ENet's handshake, and those that
// leave it half done.
class Flood {
public:
    Flood(int port, const char* from) : m_to(ToENet(Loopback(port))), m_mute(Loopback(0, from), kCalls, m_traffic)
    {
        const ENetAddress own = ToENet(Loopback(0, from));
        enet_initialize();
        m_pHalfOpen = enet_host_create(&own, kCalls, 2, 0, 0);
    }
    ~Flood()
    {
        enet_host_destroy(m_pHalfOpen);
        enet_deinitialize();
    }

    static constexpr size_t kCalls = 200;

    void CallMute() { m_mute.Connect(Loopback(m_to.port)); }
    void CallHalfOpen()
    {
        enet_host_connect(m_pHalfOpen, &m_to, 2, 0);
        enet_host_flush(m_pHalfOpen);
    }
    // The mute callers that got a line.
    size_t Keep()
    {
        for (const Endpoint::Event& event : m_mute.Poll())
            m_iConnected += event.kind == Kind::Connected ? 1 : event.kind == Kind::Left ? -1 : 0;
        return m_iConnected;
    }

private:
    static ENetAddress ToENet(const Address& address) { return {address.host, address.port}; }

    ENetAddress m_to;
    SCommStatistics m_traffic;
    Endpoint m_mute;
    ENetHost* m_pHalfOpen = nullptr;
    size_t m_iConnected = 0;
};

class GameServer : public testing::Test {
protected:
    void SetUp() override
    {
        const Clock::time_point start = Clock::now();
        while (server.Output().find("listening") == std::string::npos && MillisecondsSince(start) < 60'000)
            std::this_thread::sleep_for(20ms);
    }

    // As a host whose screen has "No Swearing" ticked.
    DedicatedServer server{"+srv_clean 1"};
};

TEST_F(GameServer, SaysWhereItListens)
{
    EXPECT_EQ(server.Output(), FormatText("Server \"(I) Lodge\" is listening on port %d.\n", server.port));
}

TEST_F(GameServer, ABurstOfCallersThatNeverSayHelloLocksNobodyOut)
{
    Flood flood(server.port, "127.0.0.2");
    const Clock::time_point start = Clock::now();
    for (size_t call = 0; call < Flood::kCalls; ++call) {
        call % 2 ? flood.CallMute() : flood.CallHalfOpen();
        for (const Clock::time_point next = start + call * 15ms; Clock::now() < next;)
            flood.Keep();
    }
    const uint32_t burst = MillisecondsSince(start);

    const Clock::time_point joining = Clock::now();
    ScriptGuest ann(server.port, "Ann");
    EXPECT_EQ(ann.Join(5000), "");
    const uint32_t join = MillisecondsSince(joining);
    EXPECT_LT(join, 5000u);
    std::printf("%zu calls in %u ms; then a join in %u ms\n", Flood::kCalls, burst, join);
}

TEST_F(GameServer, WhenEveryLineIsTakenItStillAnswersAndSaysItIsFull)
{
    // Three callers may wait from each address.
    std::vector<std::unique_ptr<Flood>> floods;
    for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7", "127.0.0.8"})
        floods.push_back(std::make_unique<Flood>(server.port, from));
    for (int call = 0; call < 3; ++call)
        for (auto& flood : floods)
            flood->CallMute();
    const auto connected = [&] {
        size_t sum = 0;
        for (auto& flood : floods)
            sum += flood->Keep();
        return sum;
    };
    for (const Clock::time_point start = Clock::now(); connected() < 20 && MillisecondsSince(start) < 2000;)
        std::this_thread::sleep_for(5ms);
    ASSERT_EQ(connected(), 20u);

    ScriptGuest ann(server.port, "Ann");
    const std::optional<Advert> advert = ann.Ask();
    ASSERT_TRUE(advert);
    EXPECT_THAT(advert->entry.name, testing::StartsWith("(I) Lodge\xFF"));
    EXPECT_EQ(ann.Join(), "The game is full.");

    // Those who never say hello are soon let go.
    const Clock::time_point start = Clock::now();
    std::string answer;
    while ((answer = ScriptGuest(server.port, "Ann").Join(1000)) != "" && MillisecondsSince(start) < 15'000)
        connected();
    EXPECT_EQ(answer, "");
    EXPECT_LT(MillisecondsSince(start), 8000u);
}

TEST_F(GameServer, MasksCursesInChatWithItsOwnWordsWhenTheSettingsNameNone)
{
    ScriptGuest ann(server.port, "Ann");
    ASSERT_EQ(ann.Join(), "");
    ann.Send(Line{"Damn, a miss at forty yards"});
    EXPECT_THAT(ann.Hunt(2000), testing::Contains("Ann: ****, a miss at forty yards"));
}

// The guest to be killed runs in a child process.
TEST_F(GameServer, HoldsASlowGuestNamesASecondBobApartAndSoonNoticesAKilledOne)
{
    ScriptGuest bob(server.port, "Bob"), carl(server.port, "Carl");
    ASSERT_EQ(bob.Join(), "");
    ASSERT_EQ(carl.Join(), "");
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        ScriptGuest second(server.port, "Bob");
        if (second.Join() == "")
            second.Hunt(60'000);
        _exit(0);
    }
    ASSERT_TRUE(bob.HuntUntil("Bob (2) joins the hunt."));
    bob.Hunt(1000); // it reports from the field by now

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    const Clock::time_point killed = Clock::now();
    std::vector<std::string> heard;
    for (Clock::time_point carlsTurn = killed;
         MillisecondsSince(killed) < 10'000 && std::ranges::count(heard, "Bob (2) has left.") == 0;) {
        std::ranges::copy(bob.Hunt(50), std::back_inserter(heard));
        if (Clock::now() > carlsTurn) { // a slow link
            std::ranges::copy(carl.Hunt(10, 0), std::back_inserter(heard));
            carlsTurn = Clock::now() + 1500ms;
        }
    }
    const uint32_t noticed = MillisecondsSince(killed);
    EXPECT_THAT(heard, testing::Contains("Bob (2) has left."));
    EXPECT_LT(noticed, 10'000u);
    EXPECT_THAT(heard, testing::Not(testing::Contains(testing::HasSubstr("Carl has left"))));
    EXPECT_THAT(heard, testing::Not(testing::Contains("(hung up)")));
    std::printf("a guest killed with SIGKILL was noticed after %u ms\n", noticed);
}

TEST_F(GameServer, AGuestNoticesSoonThatItsHostWasKilled)
{
    RunningGame game;
    KeepToLoopback(game.folder, server.port);
    ASSERT_TRUE(game.Start());
    game.MakeHunter("Ann");
    SGameDLL& library = Hub().GetGameLibrary();
    library.SetProperty("Join", FormatText("127.0.0.1:%d", server.port));
    library.SetProperty("ServerType", "TCP");
    library.SetProperty("Password", "antler");
    Hub().SetGameType(SGameType::OnlineGuest);
    game.Open(SScreenId::Hunt);
    ASSERT_TRUE(game.AwaitInRealTime([&] { return library.GetState() == SGameState::Running; })) << game.DialogText();
    game.Wait(1000);

    server.Kill();
    const Clock::time_point killed = Clock::now();
    ASSERT_TRUE(game.AwaitInRealTime([&] { return library.GetState() != SGameState::Running; }));
    const uint32_t noticed = MillisecondsSince(killed);
    EXPECT_LT(noticed, 10'000u);
    std::printf("a host killed with SIGKILL was noticed after %u ms\n", noticed);
}

TEST(GameGuest, IsToldThatNoGameAnsweredAtAClosedPort)
{
    const int closed = platform::DatagramSocket().Port();
    RunningGame game;
    KeepToLoopback(game.folder, closed);
    ASSERT_TRUE(game.Start());
    game.MakeHunter("Ann");
    SGameDLL& library = Hub().GetGameLibrary();
    library.SetProperty("Join", FormatText("127.0.0.1:%d", closed));
    library.SetProperty("ServerType", "TCP");
    Hub().SetGameType(SGameType::OnlineGuest);
    const Clock::time_point start = Clock::now();
    game.Open(SScreenId::Hunt);
    EXPECT_EQ(game.DialogText(), "(Session_Init_Join)\nNo game answered at that address.");
    std::printf("a closed port was given up after %u ms\n", MillisecondsSince(start));
}

// Its own steps, inside the test's process.
TEST(RestingServer, WaitsForItsFirstCallerInEachStepAndAnswersAndAdmitsOne)
{
    RunningGame game;
    ASSERT_TRUE(game.Start("-dedicated +name Lodge +password antler"));
    SGameDLL& library = Hub().GetGameLibrary();
    ASSERT_TRUE(game.AwaitInRealTime([&] { return library.GetState() == SGameState::Running; }));
    const int port = library.GetPropertyInt("ServerPort");

    constexpr int kSteps = 10;
    const Clock::time_point resting = Clock::now();
    game.Step(kSteps);
    EXPECT_GE(MillisecondsSince(resting), kSteps * 30u)
        << "with the test's clock, only the wait for callers takes real time";

    std::future<std::pair<bool, std::string>> ann = std::async(std::launch::async, [port] {
        ScriptGuest guest(port, "Ann");
        const bool answered = guest.Ask().has_value();
        return std::pair(answered, guest.Join());
    });
    ASSERT_TRUE(game.AwaitInRealTime([&] { return ann.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(ann.get(), std::pair(true, std::string()));
}

TEST(GameEndpoint, AwaitsTrafficUntilADatagramComesAndIsQuietOnlyWithNoLineInUse)
{
    SCommStatistics traffic;
    Endpoint host(Loopback(0), 2, traffic), caller(Loopback(0), 1, traffic);
    EXPECT_TRUE(host.IsQuiet());

    const Clock::time_point idle = Clock::now();
    host.AwaitTraffic(100);
    EXPECT_GE(MillisecondsSince(idle), 90u);

    std::thread later([&] {
        std::this_thread::sleep_for(50ms);
        caller.SendDatagram(Loopback(host.GetPort()), Encode(Query()));
    });
    const Clock::time_point waiting = Clock::now();
    host.AwaitTraffic(20'000);
    EXPECT_LT(MillisecondsSince(waiting), 10'000u);
    later.join();
    const std::vector<Endpoint::Event> events = host.Poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Datagram);
    EXPECT_TRUE(host.IsQuiet());

    caller.Connect(Loopback(host.GetPort()));
    EXPECT_FALSE(caller.IsQuiet());
    bool connected = false;
    for (const Clock::time_point start = Clock::now(); !connected && MillisecondsSince(start) < 5000;) {
        caller.Poll();
        for (const Endpoint::Event& event : host.Poll(10))
            connected |= event.kind == Kind::Connected;
    }
    ASSERT_TRUE(connected);
    EXPECT_FALSE(host.IsQuiet());
}

} // namespace
} // namespace game
