/*
 * Finds hosted games by sending queries and keeping the adverts that answer. Ask sends, Listen
 * gathers the answers into m_aGames, and the lists and the search for a LAN game are made from it.
 * List waits for answers within the call; RequestServerList only asks, and repeated calls of
 * Update gather the answers and hand the list over. The first Ask opens the endpoint and Stop
 * closes it, but leaves the games.
 */
#include "sample/game/online/browser.h"

#include "core/settings/config_data.h"
#include "platform/system/clock.h"

#include <algorithm>

namespace game {
namespace {

// Milliseconds.
constexpr uint32_t kFirstWait = 300, kLaterWait = 20, kDistantWait = 600, kListWait = 800;
constexpr uint32_t kPollTime = 5, kMemory = 5000;

constexpr int kDistantTries = 3;
constexpr size_t kMostGames = 64;

const char* NameOf(SOnlineGameType type)
{
    return type == SOnlineGameType::Competitive ? "Competitive" : "Open Hunt";
}

void Describe(SDataCollection& values, const SSessionEntry& entry)
{
    // Without a separator, npos + 1 wraps to 0 and the whole name serves as both host and map.
    const size_t separator = entry.name.find(SSessionEntry::kNameSeparator);
    const auto has = [&](uint32_t flag) { return int{(entry.gameFlags & flag) != 0}; };
    const platform::LocalTime date = platform::ToLocalTime(entry.date);
    values.Set("hostname", entry.name.substr(0, separator));
    values.Set("mapname", entry.name.substr(separator + 1));
    values.Set("gametype", NameOf(entry.gameType));
    values.Set("gamever", "1.0");
    // A dedicated host takes up one of the advertised places without being a player: 5 of 8 is
    // shown as 4 of 7.
    values.Set("numplayers", entry.players - has(SSessionEntry::kDedicated));
    values.Set("maxplayers", entry.maxPlayers - has(SSessionEntry::kDedicated));
    values.Set("password", int{(entry.sessionFlags & SSessionEntry::kPasswordRequired) != 0});
    values.Set("date", FormatText("%02d%02d%04d", date.month, date.day, date.year));
    values.Set("ServerCleanMode", has(SSessionEntry::kNoSwearing));
    values.Set("ServerShootHunters", has(SSessionEntry::kSafetyWarning));
    values.Set("ServerLog", has(SSessionEntry::kEventLog));
    values.Set("ServerTimeLimit", int{entry.timeLimit});
    values.Set("ServerKillLimit", int{entry.killLimit});
    values.Set("ServerFloodLimit", int{entry.floodLimit});
}

} // namespace

const SSessionList& Browser::List(SSessionKind kind)
{
    if (kind == SSessionKind::Lan) {
        // Chosen before asking, since Ask opens the endpoint. A later call waits only 20 ms, as
        // answers that miss it can be read by the next one.
        const uint32_t wait = m_pEndpoint ? kLaterWait : kFirstWait;
        AskLocalNetwork();
        Listen(wait);
    } else {
        Stop();
        m_aGames.clear();
        m_rProgram.properties.Set("ServerQueryPort", 0); // a typed address has its own port, or the usual one
        // Datagrams can get lost, hence three tries, whose waits hold the caller for about 1.8 s
        // if nobody answers.
        for (int tries = 0; tries < kDistantTries && m_aGames.empty(); ++tries) {
            Ask(m_rProgram.properties.GetText("Join"), GetPort());
            Listen(kDistantWait);
        }
    }
    // Unsigned subtraction stays right when the clock wraps.
    std::erase_if(m_aGames, [](const Game& game) { return NetworkTime() - game.heardAt > kMemory; });
    m_lSessions.clear();
    for (const Game& game : m_aGames)
        m_lSessions.push_back(game.advert.entry);
    return m_lSessions;
}

void Browser::RequestServerList()
{
    m_aGames.clear();
    char typed[256] = {};
    m_rProgram.calls.getJoinAddress(kJoinAddressSelector, typed, sizeof typed);
    Ask(typed, GetPort());
    Ask(m_rProgram.items.m_pConfig->server.srv_favoriteip, GetPort());
    AskLocalNetwork();
    m_bListWanted = true;
}

void Browser::Update()
{
    Listen(0);
    // The 800 ms run from the latest Ask, so another one postpones the list.
    if (m_bListWanted && NetworkTime() - m_uAskedAt > kListWait)
        HandOverServerList();
}

void Browser::Forget()
{
    Stop();
    m_aGames.clear();
    m_lSessions.clear();
    m_bListWanted = false;
    m_ServerList.Create();
}

Address Browser::FindGameToJoin() const
{
    const std::string wanted = m_rProgram.properties.GetText("Join");
    if (m_rProgram.properties.GetText("ServerType") == "LAN") {
        const auto found = std::ranges::find(m_aGames, wanted, [](const Game& game) { return game.advert.entry.name; });
        if (found == m_aGames.end())
            throw SessionError("That game is no longer there.");
        return found->address;
    }
    // A port typed in the address wins over ServerQueryPort, and that over net_port.
    const int port = m_rProgram.properties.GetInt("ServerQueryPort");
    const std::optional<Address> address = Address::Parse(wanted, port > 0 ? port : GetPort());
    if (!address)
        throw SessionError("There is no host named " + wanted + ".");
    return *address;
}

int Browser::GetPort() const
{
    return ParseInt(m_rProgram.GetVariable("net_port"));
}

// A SessionError is printed and goes no further, so a failed search looks like one without
// answers. An empty or unknown host is sent nothing, but the endpoint is opened and the clock
// restarted all the same.
void Browser::Ask(std::string_view host, int port)
try {
    const std::optional<Address> address = host.empty() ? std::nullopt : Address::Parse(host, port);
    if (!m_pEndpoint)
        m_pEndpoint = std::make_unique<Endpoint>(Address(), 1, m_rProgram.traffic);
    if (address)
        m_pEndpoint->SendDatagram(*address, Encode(Query()));
    m_uAskedAt = NetworkTime();
} catch (const SessionError& error) {
    m_rProgram.Print(error.what());
}

void Browser::AskLocalNetwork()
{
    Ask("127.0.0.1", GetPort()); // a machine without a network has no broadcast
    Ask(m_rProgram.GetVariable("net_broadcast"), GetPort());
}

// Stops after the batch that brings an advert, known or new. When the time is up there is one more
// pass without waiting, so 0 still reads what has arrived.
void Browser::Listen(uint32_t milliseconds)
{
    const uint32_t start = NetworkTime();
    for (bool waiting = m_pEndpoint != nullptr; waiting;) {
        waiting = NetworkTime() - start < milliseconds;
        for (const Endpoint::Event& event : m_pEndpoint->Poll(waiting ? kPollTime : 0)) {
            const std::optional<Message> message = Decode(event.bytes);
            const auto* advert = message ? std::get_if<Advert>(&*message) : nullptr;
            if (!advert || event.kind != Endpoint::Event::Kind::Datagram)
                continue;
            const Game game{*advert, event.from, NetworkTime(), NetworkTime() - m_uAskedAt};
            // Matched by identity, not address: a game on this machine can answer both the
            // loopback query and the broadcast. A known game is refreshed even when the list is
            // full.
            const auto known =
                std::ranges::find(m_aGames, advert->identity, [](const Game& g) { return g.advert.identity; });
            if (known != m_aGames.end())
                *known = game;
            else if (m_aGames.size() < kMostGames)
                m_aGames.push_back(game);
            waiting = false;
        }
    }
}

void Browser::HandOverServerList()
{
    // Cleared first, so that a request made during updateGameList is kept.
    m_bListWanted = false;
    SKitServerList& servers = m_ServerList.Create();
    for (const Game& game : m_aGames) {
        SKitServer server;
        server.address = game.address.GetHostText();
        server.queryPort = game.address.port;
        server.ping = static_cast<int>(game.ping);
        Describe(server.values, game.advert.entry);
        server.values.Set("hostport", server.queryPort);
        servers.Add(std::move(server));
    }
    m_rProgram.calls.updateGameList(&m_ServerList, 0, 0, 0);
}

} // namespace game
