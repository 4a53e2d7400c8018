#include "app/online/server_list.h"

#include <gmock/gmock.h>

namespace {

SKitServer Server(const char* name, int ping)
{
    SKitServer server{.address = "10.0.0.5", .ping = ping};
    server.values.Set("hostname", name);
    server.values.Set("password", "");
    return server;
}

TEST(ServerList, SortsByPingAndFillsInWhatAServerDoesNotReport)
{
    SGameSpyServerList list;
    SGameSpyServerInfo info;
    EXPECT_FALSE(list.GetServerInfo(0, info));
    SKitServerList& servers = list.Create();
    servers.Add(Server("far", 100));
    servers.Add(Server("near", 20));
    list.Sort(true, "ping", SKitServerList::Comparison::Integer);

    EXPECT_FALSE(list.GetServerInfo(2, info));
    ASSERT_TRUE(list.GetServerInfo(0, info));
    EXPECT_EQ(std::tuple(info.m_strGameType, info.m_strMapName, info.m_fGameVersion),
              std::tuple("???", "default", 1.0f));
    char name[5] = "old";
    EXPECT_FALSE(info.GetHostName(4, name));
    EXPECT_STREQ(name, "old");
    EXPECT_TRUE(info.GetHostName(5, name));
    EXPECT_STREQ(name, "near");
    SDataCollection keys;
    info.CopyKeys(keys);
    EXPECT_EQ(keys.GetCount(), 1);
}

TEST(ServerList, AnUpdateReportsEachServerBetweenItsChangesOfState)
{
    std::vector<std::string> events;
    SKitServerList list({.maxConcurrent = 1}, [&](SKitServerList& from, auto, const SKitServer* server, int percent) {
        events.push_back(server ? server->GetString("hostname") + std::to_string(percent)
                                : std::to_string(static_cast<int>(from.GetState())));
    });
    list.Add(Server("a", 1));
    list.Add(Server("b", 2));
    list.Update(true);
    list.Think();
    EXPECT_THAT(events, testing::ElementsAre("1", "3", "a50"));
    events.clear();
    list.Update(false);
    EXPECT_THAT(events, testing::ElementsAre("1", "3", "a50", "b100", "0"));
}

} // namespace
