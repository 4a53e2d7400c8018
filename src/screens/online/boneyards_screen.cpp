/*
 * Turns the game library's server list into rows and joins the game whose row is chosen.
 * FillGameList keeps the library's pointer and builds one record for each server on offer; each
 * record remembers its index in that list, because servers that are left out make row and index
 * differ. Joining and showing details read the server again through that index instead of relying
 * on the record alone. While the password is asked for, m_bAcceptUpdates holds the rows still,
 * though the pointer goes on following the library.
 */
#include "screens/online/boneyards_screen.h"

#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/archive/exceptions.h"
#include "platform/system/clock.h"
#include "screens/common/online_game.h"
#include "screens/online/server_info_dialog.h"

namespace {

// A server's text is not taken when it has this many characters.
constexpr size_t kNameLimit = 200;
constexpr size_t kMapNameLimit = 100;
constexpr size_t kAddressLimit = 50;

constexpr int32_t kUnknownGameType = 5;

// A text at or over the limit is dropped whole and not cut: with a limit of 100, 99 characters
// pass and 100 give an empty string.
std::string IfShorter(const std::string& text, size_t limit)
{
    return text.size() < limit ? text : std::string();
}

BS_GameInfoTYPE DescribeServer(const SGameSpyServerInfo& server, int index)
{
    const std::string type = IfShorter(server.m_strGameType, kNameLimit);
    const std::optional<SOnlineGameType> known = FindGameType(type);
    // The version is joined to the type for display, so "Open Hunt" at 1.5 reads "Open Hunt 1.5".
    // A type that is empty or was too long reads "Unknown", without a version.
    return {
        .playersText = FormatText("%d/%d", server.m_iPlayers, server.m_iMaxPlayers),
        .pingText = std::to_string(server.m_iPing),
        .hostName = SplitHostText(IfShorter(server.m_strHostName, kNameLimit)),
        .typeText = type.empty() ? "Unknown" : FormatText("%s %2.1f", type.c_str(), server.m_fGameVersion),
        .typeNumber = known ? static_cast<int32_t>(*known) : kUnknownGameType,
        .mapText = IfShorter(server.m_strMapName, kMapNameLimit),
        .index = index,
    };
}

// Works on the finished typeText, so a player who is a deer does not see servers of "Unknown" type
// either.
bool IsOffered(const BS_GameInfoTYPE& server)
{
    return server.typeText.find("???") == std::string::npos &&
           (!HunterPlaysAsDeer() || FindNoCase(server.typeText, "deer") != std::string::npos);
}

// Of "MMDDYYYY"; 0 for what is no date.
std::time_t ParseServerDate(std::string_view text)
{
    if (text.size() != std::string_view("MMDDYYYY").size())
        return 0;
    const platform::LocalTime day{
        .year = ParseInt(text.substr(4)), .month = ParseInt(text.substr(0, 2)), .day = ParseInt(text.substr(2, 2))};
    // The date is converted there and back, and counts only if month and day return unchanged.
    // "02312024" gives 0, since no real date can come back as day 31 of month 2.
    const std::time_t date = platform::FromLocalTime(day);
    const platform::LocalTime check = platform::ToLocalTime(date);
    return check.month == day.month && check.day == day.day ? date : 0;
}

} // namespace

void SBoneyardsScreen::OnEnter()
{
    m_bAcceptUpdates = true;
    PrepareControls();
    // A hunt since the last visit may have ended the last list.
    FillGameList(nullptr);
    // Comes after the clearing above, which would otherwise wipe out a list handed over during the
    // request.
    RequestServerList();
}

void SBoneyardsScreen::OnUpdate()
{
    Hub().GetGameLibrary().Update();
    SAppScreen::OnUpdate();
}

void SBoneyardsScreen::RequestServerList()
{
    try {
        Hub().GetGameLibrary().SessionCommand(SSessionCommand::RequestServerList);
    } catch (const SUserException&) {
        // The library has no list to give, and the screen works without one.
    }
}

// False means that there is no list or no control to show it in. While updates are held back the
// answer is true, although the rows have not changed.
bool SBoneyardsScreen::FillGameList(SGameSpyServerList* servers)
{
    // Even while the rows stand still: the former list may be gone now.
    m_pServers = servers;
    if (!m_bAcceptUpdates)
        return true;

    m_aServers.clear();
    // Sorting reorders the library's own list, so it must come before the indices are recorded
    // below. Without the flag the list keeps the order it has.
    if (servers && m_bSortByPing)
        servers->Sort(true, "ping", SKitServerList::Comparison::Integer);
    // Ends at the first index that gives no server, or after kMaxServers.
    for (int index = 0; index < kMaxServers; ++index) {
        const std::optional<SGameSpyServerInfo> server = ReadServer(index);
        if (!server)
            break;
        if (BS_GameInfoTYPE record = DescribeServer(*server, index); IsOffered(record))
            m_aServers.push_back(std::move(record));
    }
    return ShowServers() && servers;
}

bool SBoneyardsScreen::ShowServers()
{
    std::vector<Row> rows;
    for (const BS_GameInfoTYPE& server : m_aServers)
        rows.push_back({server.typeText, server.hostName, server.pingText, server.playersText});
    return ShowRows(rows);
}

std::optional<SGameSpyServerInfo> SBoneyardsScreen::ReadServer(int index) const
{
    SGameSpyServerInfo server;
    if (!m_pServers || !m_pServers->GetServerInfo(index, server))
        return std::nullopt;
    return server;
}

void SBoneyardsScreen::GoBack()
{
    // The pointer is dropped right after the release, so that no later click reads a list of a
    // session that is over.
    Hub().GetGameLibrary().ReleaseMultiplayer();
    FillGameList(nullptr);
    SwitchToScreen(SScreenId::MultiMain);
}

// Asks again only while there is no list at all; with a list on screen, nothing happens.
void SBoneyardsScreen::JoinNothing()
{
    if (!m_pServers)
        RequestServerList();
}

// The server is read before the player is asked for the password: the list can change while he types.
void SBoneyardsScreen::JoinGame(int row)
{
    // A copy, because AskPassword rebuilds m_aServers, and a reference into it would be left
    // dangling.
    const BS_GameInfoTYPE record = m_aServers[row];
    const std::optional<SGameSpyServerInfo> server = ReadServer(record.index);
    // The row has outlived its server, or the address has 50 characters or more: a new list is
    // requested instead of joining.
    if (!server || server->m_strAddress.size() >= kAddressLimit)
        return RequestServerList();
    if (server->m_strAddress.empty() || !AskPassword(*server))
        return;

    SGameDLL& library = Hub().GetGameLibrary();
    if (server->m_iQueryPort > 0)
        library.SetProperty("ServerQueryPort", server->m_iQueryPort);
    SendJoinProperties(server->m_strAddress, "TCP");
    Hub().SetGameType(SGameType::OnlineGuest);
    library.SetProperty("ServerGameType", record.typeNumber);
    AdoptMapAndSeason(record.mapText);
    AdoptSkillLevel(record.hostName);
    SwitchToScreen(SScreenId::HuntSettings);
}

bool SBoneyardsScreen::AskPassword(const SGameSpyServerInfo& server)
{
    m_bAcceptUpdates = false;
    const bool given = AskForPassword(server.m_Keys.GetInt("password") != 0);
    // Must be set before the refill, since FillGameList returns early while it is false.
    m_bAcceptUpdates = true;
    // The rows must again be those of the list that their indices lead into.
    FillGameList(m_pServers);
    return given;
}

void SBoneyardsScreen::ShowServerInfo(int index)
{
    const std::optional<SGameSpyServerInfo> server = ReadServer(index);
    if (!server)
        return;
    SDataCollection keys;
    server->CopyKeys(keys);

    SServerInfoDlg dialog;
    // A name that is too long leaves the dialog with the one it was made with.
    if (server->m_strHostName.size() < kNameLimit)
        dialog.m_strServerName = SplitHostText(server->m_strHostName);
    dialog.m_tGameDate = ParseServerDate(keys.GetValue("date"));
    dialog.m_bNoSwearing = keys.GetInt("ServerCleanMode") != 0;
    dialog.m_bSafetyWarning = keys.GetInt("ServerShootHunters") != 0;
    dialog.m_bPassword = keys.GetInt("password") != 0;
    dialog.m_bEventLog = keys.GetInt("ServerLog") != 0;
    dialog.m_iTimeLimit = keys.GetInt("ServerTimeLimit");
    dialog.m_iKillLimit = keys.GetInt("ServerKillLimit");
    dialog.m_iFloodLimit = keys.GetInt("ServerFloodLimit");
    dialog.m_iMaxPlayers = server->m_iMaxPlayers;
    RunInfoDialog(dialog);
}

// Shows five rows, from 1/8 to 5/8 players, and leaves m_pServers as it is.
void SBoneyardsScreen::FillWithTestRows()
{
    constexpr int kRows = 5, kPlaces = 8;
    m_aServers.clear();
    for (int players = 1; players <= kRows; ++players)
        m_aServers.push_back({FormatText("%d/%d", players, kPlaces), "100", "Fake Game Name", "Fake Game", 0, {}});
    ShowServers();
}
