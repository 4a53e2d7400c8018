/*
 * Plays the ways into an online game by clicks and keys, and checks what the lists show and what
 * the library is told. A test fills the library's sessions or a server list, opens a list or the
 * address dialog with JoinOver, picks a row and answers the dialogs that follow. Joining holds the
 * steps and sample sessions for that; InternetList adds servers, which it hands to the game when
 * the game asks for them. The game may keep pointers to those servers, so they have to live until
 * the game stops or has left the list.
 */
#include "app/library/game_dll.h"
#include "app/online/server_reporter.h"
#include "core/utilities/calendar.h"
#include "hunter/choices/hunt_settings.h"
#include "hunter/choices/map_list.h"
#include "platform/window/message_queue.h"
#include "screens/online/boneyards_screen.h"
#include "screens/online/multi_join_screen.h"
#include "screens/online/multi_main_screen.h"
#include "screens/online/server_info_dialog.h"
#include "tests/screens/online/online_fixture.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/scroll_bar.h"

using testing::ElementsAre;

namespace {

constexpr int kInputEdit = 110;

using Entry = SMultiMainScreen;
using Games = SGameListScreen;
using Info = SServerInfoDlg;

class Joining : public OnlineTest {
protected:
    // Ends at the address dialog for kInternet and at a list of games otherwise. It opens the menu
    // anew, so a test can also call it from within a list.
    void JoinOver(int choice)
    {
        game.Open(SScreenId::MultiMain);
        game.Click(choice);
        game.Click(Entry::kJoin);
    }

    SListCtrl& List() const { return *game.Screen()->FindControl<SListCtrl>(Games::kList); }
    // The row counts in the order shown, so after a sort or a filter it is not the place in the
    // session or server list.
    void Select(int row) { game.ClickAt(List().GetCellRect(row, Games::kHostColumn).Center()); }
    // Joins the columns of a row with bars, such as "Competitive 1.5|(III) Bo's Camp|---|2/7", so
    // that one string checks the whole row.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows(List().GetItemCount());
        for (int row = 0; row < std::ssize(rows); ++row)
            for (int column = 0; column < Games::kColumnCount; ++column)
                rows[row] += (column > 0 ? "|" : "") + List().GetItemText(row, column);
        return rows;
    }

    // The games are held in the last area in late winter, which is no new hunter's choice.
    static const SMapData& Area() { return *Hub().GetMapList().GetMapData(Hub().GetMapList().GetMapCount() - 1); }
    static std::string MapText() { return Area().name + ", (LW)"; }
    // The skill is one less than the Roman numeral before the game's name, so "(III)" gives 2. A
    // join by address expects 0 even for Camp, whose name has the numeral.
    void ExpectJoined(int skill) const
    {
        EXPECT_EQ(game.ScreenNumber(), SScreenId::HuntSettings);
        EXPECT_EQ(Hub().GetGameType(), SGameType::OnlineGuest);
        EXPECT_EQ(hunter->GetMapFile(), Area().file);
        // The season comes from the "(LW)" in the joined game's map text, not from a choice the
        // hunter made.
        EXPECT_EQ(hunter->GetSeason(), 3);
        EXPECT_EQ(Hub().GetHuntSettings().GetMPMode(), skill);
    }

    static SSessionEntry Camp()
    {
        // The byte FF parts the title from the map text, and the lists show only the title. The
        // escape has to end its literal, or letters like A to F after it would be read as more hex
        // digits. Being dedicated takes one off both player counts: 3 of 8 is shown as 2/7, where
        // the plain session's 1 of 4 stays 1/4. Version 5 is shown as 1.5.
        return {.sessionFlags = SSessionEntry::kPasswordRequired,
                .maxPlayers = 8,
                .players = 3,
                .name = "(III) Bo's Camp\xFF" + MapText(),
                .gameType = SOnlineGameType::Competitive,
                .floodLimit = 5,
                .timeLimit = 15,
                .date = static_cast<int32_t>(ParseDate("12/21/2026")),
                .gameFlags = 5u << SSessionEntry::kVersionShift | SSessionEntry::kDedicated |
                             SSessionEntry::kNoSwearing | SSessionEntry::kSportingArms |
                             SSessionEntry::kAmbientAnimals | SSessionEntry::kDangerousAnimals};
    }
    static SSessionEntry Session(std::string name, SOnlineGameType type, uint32_t flags)
    {
        return {.maxPlayers = 4, .players = 1, .name = std::move(name), .gameType = type, .gameFlags = flags};
    }
};

class InternetList : public Joining {
protected:
    InternetList()
    {
        // Set before SetUp starts the game. It reads servers at the time of the request, so a test
        // can fill or replace the list after construction.
        game.library.onSessionCommand = [this](SSessionCommand command, int) {
            if (command == SSessionCommand::RequestServerList)
                HandOver(servers.get());
        };
    }
    // The game belongs to a base class and would outlive servers and this object, which the
    // callback uses. It is stopped here, while both still exist.
    ~InternetList() override { game.Stop(); }

    void HandOver(SGameSpyServerList* list) const { game.library.callbacks.updateGameList(list, 0, 0, 0); }
    void AddServer(int ping, const std::string& reply, int queryPort = 0)
    {
        SKitServer server{FormatText("10.0.0.%d", kit->GetCount() + 1), queryPort, ping, SDataCollection()};
        ReadKitReply(reply, server.values);
        kit->Add(std::move(server));
    }
    // Adds four servers of which three get a row, because the second reply names no game type.
    // Their pings fall from 120 through 95 to 9, so a sort has to turn the order round, and a sort
    // by text would put 9 before 95 but after 120.
    void AddThreeServers()
    {
        // The date has seven digits instead of eight, so the game counts as undated.
        AddServer(120, R"(\hostname\(I) Far Ridge\gametype\Open Hunt\numplayers\1\maxplayers\8\date\1221202)");
        AddServer(10, R"(\hostname\No type)");
        // This date has its eight digits, but month 13 and day 45 do not exist.
        AddServer(95, R"(\hostname\(I) Herd\gametype\Hunter v. Deer\gamever\1.2\date\13452026)");
        AddServer(9,
                  R"(\hostname\(II) Near Camp\gametype\Competitive\numplayers\3\maxplayers\6\password\1\date\10212026)"
                  R"(\ServerKillLimit\2\ServerLog\1\mapname\)" +
                      MapText(),
                  7778);
    }

    std::unique_ptr<SGameSpyServerList> servers = std::make_unique<SGameSpyServerList>();
    // Points into servers, so it is declared after it and has to be taken again whenever servers
    // is replaced.
    SKitServerList* kit = &servers->Create();
};

} // namespace

TEST(GameDate, ThePeriodFollowsTheDayOfTheYear)
{
    // October 20 is day 293 in 2026 but day 294 in the leap year 2028, the same day number as
    // October 21, 2026. That is why the same date falls in two periods.
    const std::pair<const char*, const char*> cases[] = {
        {"10/20/2026", "Early Fall"}, {"10/21/2026", "Late Fall"},    {"10/20/2028", "Late Fall"},
        {"11/15/2026", "Late Fall"},  {"11/16/2026", "Early Winter"}, {"12/01/2026", "Late Winter"},
    };
    for (const auto& [date, period] : cases)
        EXPECT_EQ(DescribeGameDate(ParseDate(date)), FormatText("%s (%s)", date, period));
}

TEST_F(Joining, ByAddressAsksAgainUntilAGameFits)
{
    JoinOver(Entry::kInternet);
    game.Type("10.0.0.7");
    Retype(Entry::kPasswordEdit, "antler");
    // The box gives out stars even to the test, so the real text is checked through the properties
    // below.
    EXPECT_EQ(game.Control<SEditBox>(Entry::kPasswordEdit)->GetLine(0), "******");
    game.SavePng("online-address");
    game.Answer(kDialogOk);
    EXPECT_THAT(game.DialogText(), testing::StartsWith("A multiplayer game was not found"));
    game.SavePng("online-not-found");
    game.Answer(kDialogOk);
    ExpectProperties({{"Join", "10.0.0.7"}, {"Password", "antler"}, {"Hunter", "Ann"}, {"ServerType", "TCP"}});

    // The hunter carries only the sporting arm from SetUp, and this game admits archery arms
    // alone.
    game.library.internetSessions = {Session("Bows", SOnlineGameType::OpenHunt, SSessionEntry::kArchery)};
    game.Answer(kDialogOk);
    EXPECT_EQ(game.DialogText(), "You need one of these arms type-ArcheryArm-");
    game.Answer(kDialogOk);
    game.Answer(kDialogOk);
    game.Answer(kDialogCancel);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MultiMain);

    game.library.internetSessions = {Camp()};
    game.Click(Entry::kJoin);
    game.Answer(kDialogOk);
    ExpectJoined(0);
    ExpectProperties({{"ServerGameType", "2"},
                      {"ServerAmbientAnimals", "256"},
                      {"ServerDangerousAnimals", "512"},
                      {"ServerValidArms", "64"}});
    // Room for the longest IPv4 address, 15 characters, and the closing null.
    char address[16];
    ASSERT_TRUE(game.library.callbacks.getJoinAddress(kJoinAddressSelector, address, sizeof address));
    EXPECT_STREQ(address, "10.0.0.7");
}

TEST_F(Joining, TheLanListFollowsTheNetworkUntilItIsLeft)
{
    JoinOver(Entry::kLan);
    EXPECT_FALSE(IsEnabled(Games::kNext) || IsEnabled(Games::kInformation));
    // Type 7 has no name in the list and is shown as Unknown.
    game.library.lanSessions = {Camp(), Session("Plain", SOnlineGameType{7}, 0)};
    // No button is pressed here: the timer alone has to bring the new sessions in.
    game.Wait(SMultiJoinScreen::kRefreshPeriod);
    EXPECT_THAT(Rows(), ElementsAre("Competitive 1.5|(III) Bo's Camp|---|2/7", "Unknown 1.0|Plain|---|1/4"));

    Select(1);
    EXPECT_TRUE(IsEnabled(Games::kNext) && IsEnabled(Games::kInformation));
    game.SavePng("online-lan");
    // Takes away the second session, the one that is selected.
    game.library.lanSessions.pop_back();
    game.Click(Games::kRefresh);
    EXPECT_FALSE(IsEnabled(Games::kNext)) << "the selected game has gone";

    // Drops the calls made so far, so that the check below sees only those that leaving makes, in
    // their order.
    game.library.calls.clear();
    game.Click(Games::kBack);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MultiMain);
    EXPECT_THAT(game.library.calls, ElementsAre("ReleaseMultiplayer", "StopAsyncEnumeration"));
    // The call is a probe: it fails only if the screen has already removed its timer.
    EXPECT_FALSE(platform::Messages().KillTimer(SMultiJoinScreen::kTimerId));
}

TEST_F(Joining, ALanGameShowsItsSettingsAndAsksForItsPassword)
{
    game.library.lanSessions = {Session("(I) Bows", SOnlineGameType::OpenHunt, SSessionEntry::kArchery), Camp()};
    JoinOver(Entry::kLan);
    Select(1);
    game.Click(Games::kInformation);
    EXPECT_THAT((std::array{Text(Info::kServerName), Text(Info::kGameDate), Text(Info::kMaxPlayers),
                            Text(Info::kPassword), Text(Info::kTimeLimit), Text(Info::kKillLimit)}),
                ElementsAre("(III) Bo's Camp", "12/21/2026 (Late Winter)", "7", "Yes", "15", ""));
    // The boxes only show the host's settings, so this click must leave the event log unchecked.
    game.Click(Info::kEventLog);
    EXPECT_TRUE(IsChecked(Info::kNoSwearing) && IsChecked(Info::kTimeLimitOn));
    EXPECT_FALSE(IsChecked(Info::kEventLog) || IsChecked(Info::kKillLimitOn));
    game.SavePng("online-information");
    game.Answer(kDialogOk);

    game.Click(Games::kNext);
    EXPECT_EQ(game.DialogText(), "Password protected, enter password");
    game.Answer(kDialogCancel);
    // The password is asked for before the library hears of the game, so a cancel leaves Join
    // unset.
    EXPECT_EQ(game.library.Property("Join"), "");

    // Plants a leftover password. It has to be cleared for the open game even though that join
    // then fails for want of an arm.
    Hub().GetGameLibrary().SetProperty("Password", "of an earlier game");
    Select(0);
    game.Click(Games::kNext);
    EXPECT_EQ(game.DialogText(), "You need this arm type-ArcheryArm-");
    EXPECT_EQ(game.library.Property("Password"), "") << "an open game is told no password";
    game.Answer(kDialogOk);

    Select(1);
    game.Click(Games::kNext);
    game.Type("antler");
    // The list is refreshed behind the dialog meanwhile, which must not disturb what has been
    // typed.
    game.Wait(2 * SMultiJoinScreen::kRefreshPeriod);
    EXPECT_EQ(game.Control<SEditBox>(kInputEdit)->GetLine(0), "******");
    game.SavePng("online-password");
    game.Answer(kDialogOk);
    ExpectJoined(2);
    // A LAN game is joined by its full session name, with the byte FF and the map text, and not by
    // the shown title.
    ExpectProperties({{"Join", Camp().name},
                      {"Password", "antler"},
                      {"ServerType", "LAN"},
                      {"ServerGameType", "2"},
                      {"ServerAmbientAnimals", "256"},
                      {"ServerValidArms", "64"}});
}

TEST_F(InternetList, SortsByPingAndJoinsWithAPassword)
{
    AddThreeServers();
    JoinOver(Entry::kGameSpy);
    // Rows start in the order in which the servers were added. A missing version counts as 1.0 and
    // missing player numbers as 0/0.
    EXPECT_THAT(Rows(), ElementsAre("Open Hunt 1.0|(I) Far Ridge|120|1/8", "Hunter v. Deer 1.2|(I) Herd|95|0/0",
                                    "Competitive 1.0|(II) Near Camp|9|3/6"));
    game.Click(Games::kSortByPing);
    EXPECT_THAT(Rows(),
                ElementsAre(testing::HasSubstr("|9|"), testing::HasSubstr("|95|"), testing::HasSubstr("|120|")));

    // Runs from the bottom up so that row 0, the one with a password, stays selected for the join
    // below.
    for (const int row : {2, 1, 0}) {
        Select(row);
        game.Click(Games::kInformation);
        EXPECT_EQ(Text(Info::kGameDate), row == 0 ? "10/21/2026 (Late Fall)" : "Game date unknown");
        // The kill limit "2" and the password's "Yes" run together, so one line checks both.
        EXPECT_EQ(Text(Info::kKillLimit) + Text(Info::kPassword), row == 0 ? "2Yes" : "None");
        game.Answer(kDialogOk);
    }
    game.SavePng("online-internet");

    game.Click(Games::kNext);
    game.Type("antler");
    game.Answer(kDialogOk);
    ExpectJoined(1);
    ExpectProperties({{"Join", "10.0.0.4"},
                      {"ServerQueryPort", "7778"},
                      {"Password", "antler"},
                      {"ServerType", "TCP"},
                      {"ServerGameType", "2"}});
}

TEST_F(InternetList, AListThatIsReplacedUnderThePasswordBoxDoesNotChangeTheServer)
{
    AddThreeServers();
    JoinOver(Entry::kGameSpy);
    Select(2);
    game.Click(Games::kNext);
    game.Type("ant");

    // This frees the list that the game was given, so the game must not run again before HandOver
    // gives it the new one.
    servers = std::make_unique<SGameSpyServerList>();
    kit = &servers->Create();
    AddServer(1, R"(\hostname\Other\gametype\Open Hunt)");
    HandOver(servers.get());
    EXPECT_EQ(List().GetItemCount(), 3);
    game.Answer(kDialogOk);
    ExpectProperties({{"Join", "10.0.0.4"}});
}

TEST_F(InternetList, ShowsAThousandServersAndScrollsThroughThem)
{
    // Five more than the list takes. The host name comes last in the reply so that the number ends
    // up in it.
    for (int i = 0; i < 1005; ++i)
        AddServer(i, R"(\gametype\Open Hunt\hostname\(I) The long name of server )" + std::to_string(i));
    JoinOver(Entry::kGameSpy);
    EXPECT_EQ(List().GetItemCount(), 1000);
    const auto* bar = game.Control<SScrollBar>(Games::kScrollBar);
    // The part's rectangle is asked for before each click, because it changes as the thumb moves.
    for (int page = 0; page < 11; ++page)
        game.ClickAt(bar->GetPartRect(SScrollBar::Part::PageIncrease).Center());
    for (int step = 0; step < 3; ++step)
        game.ClickAt(bar->GetPartRect(SScrollBar::Part::IncreaseArrow).Center());
    // Rows 988 to 999 are the last twelve, so the scrolling has come to its end.
    EXPECT_EQ(List().GetTopIndex(), 988);
    EXPECT_TRUE(List().IsRowInView(999));
    game.SavePng("online-internet-full");

    kit->Clear();
    AddThreeServers();
    game.Click(Games::kRefresh);
    // The old position lies far beyond the three new rows and has to be given up.
    EXPECT_EQ(List().GetTopIndex(), 0);
}

TEST_F(InternetList, WorksWithoutAListAndForgetsOneThatIsReleased)
{
    AddThreeServers();
    JoinOver(Entry::kGameSpy);
    game.Click(Games::kBack);
    // The screen has been left, so the list may go. Entering again without a new one must not
    // bring back the old pointer.
    servers.reset();
    game.library.refused = {SSessionCommand::RequestServerList};
    game.Click(Entry::kJoin);
    // Sorting must cope with having no list at all.
    game.Click(Games::kSortByPing);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::InternetGames);
    EXPECT_EQ(List().GetItemCount(), 0);
}

TEST_F(InternetList, ADeerSeesOnlyTheGamesWithDeer)
{
    hunter->m_bPlaysAsDeer = true;
    AddThreeServers();
    JoinOver(Entry::kGameSpy);
    EXPECT_THAT(Rows(), ElementsAre(testing::HasSubstr("Herd")));
    Select(0);
    game.Click(Games::kNext);
    // The herd's server was added with query port 0, which is not passed on.
    EXPECT_FALSE(game.library.properties.contains("ServerQueryPort"));
    game.Click(Games::kBack);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::InternetGames);

    game.library.lanSessions = {Camp(), Session("Herd", SOnlineGameType::HunterVersusDeer, SSessionEntry::kArmsMask)};
    JoinOver(Entry::kLan);
    EXPECT_THAT(Rows(), ElementsAre(testing::HasSubstr("Herd")));
    // Camp is filtered out, so row 0 stands for the second session.
    Select(0);
    game.Click(Games::kNext);
    // A deer goes straight into the hunt, where a hunter would first come to the hunt settings.
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Hunt);
}
