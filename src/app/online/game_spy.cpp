/*
 * Answers status queries about a running game and fetches the list of other servers, both driven
 * by Think. The reporter exists only when there is a source, and calls back into the four reply
 * writers, which read the game's values from that source at the time of the query. The server list
 * works without a source, and its events are translated into calls on the listener if there is
 * one.
 */
#include "app/online/game_spy.h"

#include "app/online/scrambled_text.h"
#include "core/archive/exceptions.h"

namespace {

constexpr int kMaxConcurrentQueries = 10;
constexpr int kTextBufferSize = 300;

// Adds the pair when the source has the text. A player's operation takes his index first.
template <class Operation, class... Player>
void AddText(SKitReply& reply, std::string_view key, SGameSpySource& source, Operation operation, Player... player)
{
    // One char longer than the size passed on, and filled with zeros, so a text that takes up all
    // 300 chars still ends in a zero.
    char text[kTextBufferSize + 1] = {};
    if ((source.*operation)(player..., kTextBufferSize, text))
        reply.Add(key, text);
}

} // namespace

SGameSpy::SGameSpy(std::string_view gameName, std::string_view scrambledKey, SGameSpySource* source,
                   SGameSpyListener* listener, int baseQueryPort)
    : m_strScrambledKey(scrambledKey), m_strGameName(gameName), m_pSource(source), m_pListener(listener)
{
    // The reply writers use the source without a null test. That holds because they are bound only
    // below this line.
    if (!source)
        return;
    // The routines keep this pointer, so the object has to stay at its address while the reporter
    // lives.
    const SKitReporter::Routines routines{
        .basic = std::bind_front(&SGameSpy::WriteBasicReply, this),
        .info = std::bind_front(&SGameSpy::WriteInfoReply, this),
        .rules = std::bind_front(&SGameSpy::WriteRulesReply, this),
        .players = std::bind_front(&SGameSpy::WritePlayersReply, this),
    };
    m_pReporter = std::make_unique<SKitReporter>(baseQueryPort, routines);
    // The throw leaves the constructor, so the destructor does not run; the members built so far,
    // the reporter among them, are still destroyed.
    if (!m_pReporter->IsListening())
        throw SUserException();
}

void SGameSpy::Think()
{
    if (m_pReporter)
        m_pReporter->ProcessQueries();
    m_ServerList.Think();
}

SKitServerList& SGameSpy::CreateServerList()
{
    // The member keeps the key scrambled; it is unscrambled anew for each call. The game's name
    // fills the first two fields alike.
    return m_ServerList.Create(
        {m_strGameName, m_strGameName, UnscrambleText(m_strScrambledKey).ToString(), kMaxConcurrentQueries},
        std::bind_front(&SGameSpy::OnListEvent, this));
}

void SGameSpy::SendStateChanged()
{
    if (m_pReporter)
        m_pReporter->SendStateChanged();
}

void SGameSpy::OnListEvent(const SKitServerList& list, SKitServerList::Event event, const SKitServer* server,
                           int percent)
{
    if (!m_pListener)
        return;
    // Progress without a server is dropped. The info is a local, gone once the listener's call
    // returns.
    if (event == SKitServerList::Event::Progress && server) {
        SGameSpyServerInfo info;
        info.Fill(*server);
        m_pListener->OnProgress(info, percent);
    } else if (event == SKitServerList::Event::StateChanged) {
        switch (list.GetState()) {
        case SKitServerList::State::Idle: m_pListener->OnIdle(); break;
        case SKitServerList::State::FetchingList: m_pListener->OnFetchingList(); break;
        case SKitServerList::State::SearchingLan: m_pListener->OnSearchingLan(); break;
        case SKitServerList::State::Querying: m_pListener->OnQuerying(); break;
        }
    }
}

void SGameSpy::WriteBasicReply(SKitReply& reply) const
{
    reply.Add("gamename", m_strGameName);
    // Six decimals are written, so a version of 1.5 goes out as 1.500000.
    reply.Add("gamever", FormatText("%f", m_pSource->GetGameVersion()));
    reply.Add("location", m_pSource->GetLocation());
}

void SGameSpy::WriteInfoReply(SKitReply& reply) const
{
    AddText(reply, "hostname", *m_pSource, &SGameSpySource::GetHostName);
    AddText(reply, "mapname", *m_pSource, &SGameSpySource::GetMapName);
    AddText(reply, "gametype", *m_pSource, &SGameSpySource::GetGameType);
    AddText(reply, "hostip", *m_pSource, &SGameSpySource::GetHostAddress);
}

void SGameSpy::WriteRulesReply(SKitReply& reply) const
{
    reply.Add("numplayers", m_pSource->GetPlayerCount());
    reply.Add("maxplayers", m_pSource->GetMaxPlayers());
    // When no password is needed the key is left out, not sent as 0.
    if (m_pSource->IsPasswordRequired())
        reply.Add("password", 1);

    SDataCollection rules(0, 1);
    // The source fills the collection with rules of its own, which follow the fixed keys in the
    // collection's order.
    m_pSource->GetRules(rules);
    for (int i = 0; i < rules.GetCount(); ++i)
        reply.Add(rules.GetName(i), rules.GetValue(i));
}

void SGameSpy::WritePlayersReply(SKitReply& reply) const
{
    // Numbers start at 0, so the first player gets player_0, team_0, frags_0 and deaths_0. If the
    // source has no name or team for a player, just that pair is missing and the numbers of the
    // others do not shift.
    for (int player = 0; player < m_pSource->GetPlayerCount(); ++player) {
        const std::string number = std::to_string(player);
        AddText(reply, "player_" + number, *m_pSource, &SGameSpySource::GetPlayerName, player);
        AddText(reply, "team_" + number, *m_pSource, &SGameSpySource::GetPlayerTeam, player);
        reply.Add("frags_" + number, m_pSource->GetPlayerFrags(player));
        reply.Add("deaths_" + number, m_pSource->GetPlayerDeaths(player));
    }
}
