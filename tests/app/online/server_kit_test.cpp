#include "app/online/game_spy.h"
#include "core/archive/exceptions.h"

#include <gmock/gmock.h>

#include <chrono>
#include <span>
#include <thread>

namespace {

SKitServer MakeServer(std::string_view reply, int ping = 0)
{
    SKitServer server{.address = "10.0.0.1", .queryPort = 7, .ping = ping, .values = SDataCollection()};
    ReadKitReply(reply, server.values);
    return server;
}

struct HostedGame final : SGameSpySource {
    static bool Give(const std::string& text, int size, char* buffer) { return CopyToBuffer(text, buffer, size) > 0; }

    float GetGameVersion() override { return 1.5f; }
    int GetLocation() override { return 3; }
    bool GetHostName(int size, char* buffer) override { return Give(name, size, buffer); }
    bool GetHostAddress(int size, char* buffer) override { return Give("10.0.0.9", size, buffer); }
    bool GetMapName(int, char*) override { return false; }
    bool GetGameType(int size, char* buffer) override { return Give("Open Hunt", size, buffer); }
    int GetPlayerCount() override { return static_cast<int>(players.size()); }
    int GetMaxPlayers() override { return 8; }
    bool IsPasswordRequired() override { return password; }
    void GetRules(SDataCollection& into) override { into.CopyFrom(rules); }
    bool GetPlayerName(int player, int size, char* buffer) override { return Give(players[player], size, buffer); }
    int GetPlayerFrags(int player) override { return 10 + player; }
    int GetPlayerDeaths(int player) override { return player; }
    bool GetPlayerTeam(int player, int size, char* buffer) override { return player == 1 && Give("Red", size, buffer); }

    std::string name = "Camp";
    std::vector<std::string> players{"Ann", "Bo"};
    bool password = false;
    SDataCollection rules;
};

struct Listener final : SGameSpyListener {
    void OnProgress(const SGameSpyServerInfo&, int percent) override { events.push_back(std::to_string(percent)); }
    void OnIdle() override { events.emplace_back("idle"); }
    void OnFetchingList() override { events.emplace_back("fetching"); }
    void OnSearchingLan() override { events.emplace_back("lan"); }
    void OnQuerying() override { events.emplace_back("querying"); }

    std::vector<std::string> events;
};

std::string AwaitReply(SGameSpy& host, platform::DatagramSocket& asker)
{
    for (int tries = 0; tries < 5000; ++tries) {
        host.Think();
        if (const std::optional<platform::Datagram> reply = asker.Receive())
            return reply->bytes;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
}

} // namespace

TEST(ServerList, ARecordHasDefaultsAndOnlyServersThatExistCanBeRead)
{
    SGameSpyServerList list;
    SGameSpyServerInfo info;
    EXPECT_FALSE(list.GetServerInfo(0, info));
    list.Create().Add(MakeServer(R"(\hostname\Camp\empty\\numplayers\3\dangling)", 40));
    EXPECT_FALSE(list.GetServerInfo(-1, info));
    EXPECT_FALSE(list.GetServerInfo(1, info));
    EXPECT_EQ(info.m_iPing, 9999);

    ASSERT_TRUE(list.GetServerInfo(0, info));
    EXPECT_EQ(std::tie(info.m_strMapName, info.m_strGameType, info.m_fGameVersion, info.m_iPlayers, info.m_iPing),
              std::make_tuple("default", "???", 1.0f, 3, 40));
    SDataCollection keys;
    info.CopyKeys(keys);
    EXPECT_EQ(keys.GetCount(), 2);

    char buffer[8] = "old";
    EXPECT_FALSE(info.GetHostName(4, buffer));
    EXPECT_STREQ(buffer, "old");
    EXPECT_TRUE(info.GetHostName(5, buffer));
    EXPECT_STREQ(buffer, "Camp");
}

TEST(ServerList, AnUpdateTellsTheListenerTenServersAtATime)
{
    Listener listener;
    SGameSpy spy("tq5", "dd", nullptr, &listener, 0);
    SKitServerList& kit = spy.CreateServerList();
    for (int i = 0; i < 20; ++i)
        kit.Add(MakeServer(""));

    spy.UpdateServerList(true);
    EXPECT_THAT(listener.events, testing::ElementsAre("fetching", "querying"));
    spy.Think();
    EXPECT_EQ(listener.events.back(), "50");
    spy.Think();
    EXPECT_THAT(std::span(listener.events).last(2), testing::ElementsAre("100", "idle"));
}

TEST(ServerReplies, EachQuestionHasItsPairs)
{
    HostedGame game;
    const SGameSpy spy("tq5", "dd", &game, nullptr, 0);
    const SKitReporter& reporter = *spy.GetReporter();
    EXPECT_EQ(reporter.Answer(R"(\basic\)"), R"(\gamename\tq5\gamever\1.500000\location\3)");
    EXPECT_EQ(reporter.Answer(R"(\info\)"), R"(\hostname\Camp\gametype\Open Hunt\hostip\10.0.0.9)");
    EXPECT_EQ(reporter.Answer(R"(\rules\)"), R"(\numplayers\2\maxplayers\8)");
    EXPECT_EQ(reporter.Answer(R"(\players\)"),
              R"(\player_0\Ann\frags_0\10\deaths_0\0\player_1\Bo\team_1\Red\frags_1\11\deaths_1\1)");
    EXPECT_EQ(reporter.Answer("hello"), "");

    game.players.clear();
    game.password = true;
    game.rules.Set("ServerLog", 1);
    EXPECT_EQ(reporter.Answer(R"(\rules\)"), R"(\numplayers\0\maxplayers\8\password\1\ServerLog\1)");
    EXPECT_EQ(reporter.Answer(R"(\players\)"), "");
}

TEST(ServerReplies, ANameForgesNoKeyAndACrowdFitsOnePacket)
{
    HostedGame game;
    game.players.assign(200, R"(Eve\password\1)");
    const SGameSpy spy("tq5", "dd", &game, nullptr, 0);
    const std::string reply = spy.GetReporter()->Answer(SKitReporter::kStatusQuery);
    EXPECT_LE(reply.size(), SKitReply::kMaxLength);
    EXPECT_EQ(CountChar(reply, '\\') % 2, 0);

    const SKitServer server = MakeServer(reply);
    EXPECT_EQ(server.GetString("player_0"), "Eve/password/1");
    EXPECT_EQ(server.GetString("password", "none"), "none");
}

TEST(ServerReplies, AHostAnswersOverTheNetworkAndTellsOfChanges)
{
    HostedGame game;
    SGameSpy host("tq5", "dd", &game, nullptr, 0);
    const int port = host.GetReporter()->GetPort();
    platform::DatagramSocket asker;
    ASSERT_TRUE(asker.Send({"127.0.0.1", port}, SKitReporter::kStatusQuery));
    EXPECT_EQ(MakeServer(AwaitReply(host, asker)).GetString("hostname"), "Camp");

    game.name = "Lodge";
    host.SendStateChanged();
    EXPECT_EQ(MakeServer(AwaitReply(host, asker)).GetString("hostname"), "Lodge");

    EXPECT_GT(SGameSpy("tq5", "dd", &game, nullptr, port).GetReporter()->GetPort(), port);
    EXPECT_THROW(SGameSpy("tq5", "dd", &game, nullptr, 70000), SUserException);
}
