/*
 * Turns the sessions that the library reports into rows, and a chosen row into the properties the
 * library needs for joining. Entering the screen starts a timer; its ticks, the Refresh and
 * Reorder hooks and the entry itself go through RefreshGameList, which rebuilds m_aGames and shows
 * it. Row i on the screen is m_aGames[i]. The entries point into the library's own session list,
 * so they are dropped before the library is asked again or released.
 */
#include "screens/online/multi_join_screen.h"

#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "platform/window/message_queue.h"
#include "screens/common/control_values.h"
#include "screens/common/online_game.h"
#include "screens/online/server_info_dialog.h"

namespace {

// Nobody measures it on a local network.
constexpr int kLanPing = 100;

GameInfoTYPE DescribeGame(const SSessionEntry& session)
{
    // The bits from kVersionShift up count tenths above 1.0: a 3 there gives 1.3, and a 12 gives
    // 2.2.
    const double version = 1.0 + 0.1 * (session.gameFlags >> SSessionEntry::kVersionShift);
    return {
        .gameType = session.gameType,
        .typeText = std::string(GetGameTypeName(session.gameType)) + FormatText(" %2.1f", version),
        .hostText = SplitHostText(session.name),
        .mapText = SplitMapText(session.name),
        .ping = kLanPing,
        .players = session.players,
        .maxPlayers = session.maxPlayers,
        .dedicated = (session.gameFlags & SSessionEntry::kDedicated) != 0,
        .session = &session,
        .ambientAnimals = static_cast<int32_t>(session.gameFlags & SSessionEntry::kAmbientAnimals),
        .armsMask = static_cast<int32_t>(session.gameFlags & SSessionEntry::kArmsMask),
    };
}

// A dedicated server counts itself as a player.
int CountPeople(int players, bool dedicated)
{
    // A dedicated server with 8 places shows 7, and a count of 0 stays 0 instead of becoming -1.
    return dedicated && players > 0 ? players - 1 : players;
}

// No session means no password; entries made by FillWithTestGames and ShowHostTexts have none.
bool NeedsPassword(const SSessionEntry* session)
{
    return session && (session->sessionFlags & SSessionEntry::kPasswordRequired);
}

// The callback carries no screen, so it looks up the current one and does nothing when that is of
// another kind.
void OnRefreshTimer()
{
    if (auto* screen = Hub().GetScreenManager().GetCurrentScreen<SMultiJoinScreen>())
        screen->RefreshGameList();
}

} // namespace

void SMultiJoinScreen::OnEnter()
{
    SAppScreen::OnEnter();
    Hub().SetGameType(SGameType::OnlineGuest);
    PrepareControls();
    // With kLanPing in every listed session, an order by ping would equal the library's own.
    EnableControl(*this, kSortByPing, false);
    platform::Messages().SetTimer(kTimerId, kRefreshPeriod, OnRefreshTimer);
    RefreshGameList();
}

void SMultiJoinScreen::OnLeave()
{
    platform::Messages().KillTimer(kTimerId);
    Hub().GetGameLibrary().StopAsyncEnumeration();
    SAppScreen::OnLeave();
}

void SMultiJoinScreen::RefreshGameList()
{
    // The old entries go first because their session pointers may not last past the next request.
    // If the library has no list, an empty one is shown.
    m_aGames.clear();
    if (const SSessionList* sessions = Hub().GetGameLibrary().GetAvailableSessions(SSessionKind::Lan))
        for (const SSessionEntry& session : *sessions)
            if (!HunterPlaysAsDeer() || session.gameType == SOnlineGameType::HunterVersusDeer)
                m_aGames.push_back(DescribeGame(session));
    ShowGames();
}

void SMultiJoinScreen::ShowGames()
{
    // The games themselves are sorted, not the rows, so that JoinGame and ShowInformation find the
    // right entry by row number.
    if (m_bSortByPing)
        SortByPing();
    std::vector<Row> rows;
    for (const GameInfoTYPE& game : m_aGames) {
        const std::string players = FormatText("%d/%d", CountPeople(game.players, game.dedicated),
                                               CountPeople(game.maxPlayers, game.dedicated));
        rows.push_back({game.typeText, game.hostText, "---", players, game.session});
    }
    ShowRows(rows);
}

void SMultiJoinScreen::SortByPing()
{
    std::ranges::stable_sort(m_aGames, {}, &GameInfoTYPE::ping);
}

void SMultiJoinScreen::GoBack()
{
    // The session pointers go, and the rows with them, before the library is told to release
    // multiplayer.
    m_aGames.clear();
    ShowGames();
    Hub().GetGameLibrary().ReleaseMultiplayer();
    SwitchToScreen(SScreenId::MultiMain);
}

void SMultiJoinScreen::JoinGame(int row)
{
    // A copy, because what follows still needs these values if a refresh rebuilds m_aGames while
    // the password is being asked.
    const GameInfoTYPE game = m_aGames[row];
    if (!AskPassword(row))
        return;
    SendJoinProperties(game.hostText + SSessionEntry::kNameSeparator + game.mapText, "LAN");
    SGameDLL& library = Hub().GetGameLibrary();
    library.SetProperty("ServerGameType", static_cast<int>(game.gameType));
    library.SetProperty("ServerAmbientAnimals", game.ambientAnimals);
    library.SetProperty("ServerValidArms", game.armsMask);
    if (const std::optional<std::string> missing = FindMissingArms(game.armsMask))
        return ShowMessage("You need this arm type" + *missing);

    // Reached only when the password step has passed and no arm type is missing, so a refused join
    // does not adopt the map, season or skill level.
    AdoptMapAndSeason(game.mapText);
    AdoptSkillLevel(game.hostText);
    SwitchToScreen(HunterPlaysAsDeer() ? SScreenId::Hunt : SScreenId::HuntSettings);
}

bool SMultiJoinScreen::AskPassword(int row)
{
    return AskForPassword(NeedsPassword(m_aGames[row].session));
}

void SMultiJoinScreen::ShowGameInfo(const SSessionEntry* session)
{
    if (!session)
        return;
    SServerInfoDlg dialog;
    dialog.m_strServerName = SplitHostText(session->name);
    dialog.m_bNoSwearing = session->gameFlags & SSessionEntry::kNoSwearing;
    dialog.m_bSafetyWarning = session->gameFlags & SSessionEntry::kSafetyWarning;
    dialog.m_bEventLog = session->gameFlags & SSessionEntry::kEventLog;
    dialog.m_bPassword = NeedsPassword(session);
    dialog.m_tGameDate = session->date;
    dialog.m_iTimeLimit = session->timeLimit;
    dialog.m_iKillLimit = session->killLimit;
    dialog.m_iFloodLimit = session->floodLimit;
    dialog.m_iMaxPlayers = CountPeople(session->maxPlayers, session->gameFlags & SSessionEntry::kDedicated);
    RunInfoDialog(dialog);
}

void SMultiJoinScreen::FillWithTestGames()
{
    // The pings fall from 300 to 291, so sorting by ping turns the list around.
    constexpr int kGames = 10, kFirstPing = 300, kPlaces = 8;
    m_aGames.assign(kGames, {});
    for (int i = 0; i < kGames; ++i) {
        GameInfoTYPE& game = m_aGames[i];
        game.typeText = "Competative";
        game.hostText = "Fake Game Name";
        game.ping = kFirstPing - i;
        game.players = i;
        game.maxPlayers = kPlaces;
    }
    ShowGames();
}

void SMultiJoinScreen::ShowHostTexts(const SStringArray& texts)
{
    m_aGames.assign(texts.size(), {});
    std::vector<Row> rows(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        rows[i].host = m_aGames[i].hostText = texts[i].ToString();
    ShowRows(rows);
}
