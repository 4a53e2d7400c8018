/*
 * Takes a host through the online menus and checks how his choices travel: from the kind of
 * connection, through the host form, into the properties given to the online library and the
 * server settings that fill the form next time. The tests click and type as a player would, then
 * compare screens, texts and properties. The server settings are part of the game's shared
 * configuration, so a test that needs certain starting values writes them before it opens a form.
 */
#include "core/settings/config_data.h"
#include "screens/online/multi_host_screen.h"
#include "screens/online/multi_main_screen.h"
#include "screens/online/server_options_screen.h"
#include "tests/screens/online/online_fixture.h"
#include "ui/controls/edit_box.h"

namespace {

using Entry = SMultiMainScreen;
using Host = SMultiHostScreen;
using Options = SServerOptionsScreen;

class Hosting : public OnlineTest {
protected:
    // Begins by opening MultiMain, so it works from any screen. The connection is chosen before
    // Host is clicked, because Host acts on the current choice.
    void HostOver(int choice)
    {
        game.Open(SScreenId::MultiMain);
        game.Click(choice);
        game.Click(Entry::kHost);
    }
    static CServerData& Server() { return Hub().GetConfig().server; }
};

} // namespace

TEST_F(Hosting, TheConnectionChoiceBeginsAsGameSpyAndSurvivesARestart)
{
    game.Open(SScreenId::MultiMain);
    EXPECT_TRUE(IsChecked(Entry::kGameSpy));
    EXPECT_EQ(Hub().GetConnectionKind(), SConnectionKind::GameSpy);
    game.SavePng("online-main");
    game.Click(Entry::kLan);
    game.Click(Entry::kBack);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::Equipment);

    ASSERT_TRUE(game.Restart());
    // A different hunter still finds LAN chosen, so the choice belongs to the game, not to the
    // hunter. As a deer he goes back to the main menu instead of the equipment.
    game.MakeHunter("Buck").m_bPlaysAsDeer = true;
    game.Open(SScreenId::MultiMain);
    EXPECT_EQ(Text(Entry::kDescription), "Have a Tolvaren 5 LAN party!");
    game.Click(Entry::kBack);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MainMenu);
}

TEST_F(Hosting, OnlyTheLanChoiceWorksWithoutAConnection)
{
    // Needs a name to last until the end of the test; a temporary would be gone before the first
    // click.
    const platform::ScopedNetworkState offline(false);
    game.Open(SScreenId::MultiMain);
    for (const auto& [choice, button] : {std::pair(Entry::kGameSpy, Entry::kJoin), {Entry::kInternet, Entry::kHost}}) {
        game.Click(choice);
        game.Click(button);
        EXPECT_EQ(game.DialogText(), "You must be connected to the internet to continue.");
        game.Answer(kDialogOk);
        EXPECT_EQ(game.ScreenNumber(), SScreenId::MultiMain);
    }
    HostOver(Entry::kLan);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MultiHost);
}

TEST_F(Hosting, NextSendsTheRulesAndKeepsThem)
{
    // Skill levels count from 0, so level 1 appears as "(II)" in front of the server's name.
    hunter->SetSkillLevel(1);
    HostOver(Entry::kLan);
    Retype(Host::kServerName, "Camp");
    Retype(Host::kPassword, "antler");
    // Only the display is masked: the property below carries the password as typed.
    EXPECT_EQ(game.Control<SEditBox>(Host::kPassword)->GetLine(0), "******");
    game.Click(Host::kCompetitive);
    // A click flips each box from its default, so some are switched off here: the flood limit ends
    // as "0" and the ambient animals as "0", while the ban ends as "1".
    for (const int id : {Host::kEventLog, Host::kKillLimitOn, Host::kFloodLimitOn, Host::kBanShooters,
                         Host::kAmbientAnimals, Host::kNoSwearing})
        game.Click(id);
    // Typed after the competitive game and the limit's box are on, since the field takes no entry
    // while the limit is off.
    Retype(Host::kKillLimit, "3");
    Retype(Host::kMaxPlayers, "4");
    game.SavePng("online-host");
    game.Click(Host::kNext);

    EXPECT_EQ(game.ScreenNumber(), SScreenId::HuntSettings);
    EXPECT_EQ(Hub().GetGameType(), SGameType::OnlineHost);
    ExpectProperties({{"GameSpy", "0"},
                      {"Host", "(II) Camp"},
                      {"Hunter", "Ann"},
                      {"Password", "antler"},
                      {"ServerType", "LAN"},
                      {"ServerTimeLimit", "15"},
                      {"ServerKillLimit", "3"},
                      {"ServerFloodLimit", "0"},
                      {"ServerCleanMode", "0"},
                      {"AutoKickPlayerKillers", "0"},
                      {"AutoBanPlayerKillers", "1"},
                      {"ServerLogFile", "TQ5Server.log"},
                      {"ServerGameType", "2"},
                      {"ServerShootHunters", "1"},
                      {"MaxPlayers", "4"},
                      {"ServerAmbientAnimals", "0"},
                      {"ServerValidArms", "112"}});
    // A limit that is off is stored as -1, although the property sent for it is "0".
    EXPECT_EQ(Server().srv_flood, -1);

    HostOver(Entry::kGameSpy);
    EXPECT_EQ(Text(Host::kServerName) + Text(Host::kPassword) + Text(Host::kKillLimit), "Campantler3");
    EXPECT_TRUE(IsChecked(Host::kCompetitive));
    EXPECT_FALSE(IsChecked(Host::kAmbientAnimals));
    EXPECT_EQ(Text(Host::kFloodLimit), "");
    EXPECT_FALSE(IsEnabled(Host::kFloodLimit));
    // An empty number of players is sent as "-1", and the second click on the event log empties
    // the log's file name.
    Retype(Host::kMaxPlayers, "");
    game.Click(Host::kEventLog);
    game.Click(Host::kNext);
    ExpectProperties({{"GameSpy", "1"}, {"ServerType", "TCP"}, {"MaxPlayers", "-1"}, {"ServerLogFile", ""}});

    HostOver(Entry::kInternet);
    // Over the internet the form offers the machine's address instead of the stored "Camp".
    EXPECT_EQ(Text(Host::kServerName), platform::LocalAddress());
}

TEST_F(Hosting, TheNameIsNeededAndSwearWordsAreMasked)
{
    HostOver(Entry::kLan);
    Retype(Host::kServerName, "");
    EXPECT_FALSE(IsEnabled(Host::kNext));
    game.Type("Damn Bass, dAMN it");
    // Each swear word becomes four symbols whatever its case, while "Bass" stays whole although it
    // contains one.
    EXPECT_THAT(Text(Host::kServerName), testing::MatchesRegex("[!@#$%&]{4} Bass, [!@#$%&]{4} it"));
    EXPECT_TRUE(IsEnabled(Host::kNext));
}

TEST_F(Hosting, TheHostNeedsOneOfTheArmsThatHeAllowsUnlessHeIsADeer)
{
    HostOver(Entry::kLan);
    game.Click(Host::kArchery);
    game.Click(Host::kNext);
    EXPECT_EQ(game.DialogText(), "You need this arm type-ArcheryArm-for these settings");
    game.Answer(kDialogOk);
    // The refusal comes before anything is sent, so no property has been set.
    EXPECT_EQ(game.library.Property("Host"), "");

    hunter->m_bPlaysAsDeer = true;
    game.Open(SScreenId::MultiHost);
    // A deer carries no arms, so the same choice of archery now passes; the competitive game is
    // closed to him.
    EXPECT_FALSE(IsEnabled(Host::kCompetitive));
    game.Click(Host::kNext);
    ExpectProperties({{"ServerValidArms", "32"}});
}

TEST_F(Hosting, TheOptionsFormSavesOnlyAtOk)
{
    // Starting values that differ from what the form will show, so that an early save would be
    // noticed.
    Server().srv_defaults = 0;
    Server().srv_kills = 3;
    game.Open(SScreenId::ServerOptions);
    game.Click(Options::kOpenHunt);
    EXPECT_EQ(Text(Options::kKillLimit), "-1");
    EXPECT_FALSE(IsEnabled(Options::kKillLimit) || IsChecked(Options::kKillLimitOn));
    game.Click(Options::kCompetitive);
    // Changing the kind of game fills in that game's own limit, 1, not the stored 3.
    EXPECT_EQ(Text(Options::kKillLimit), "1");
    game.SavePng("online-server-options");
    game.Click(Options::kCancel);
    EXPECT_EQ(game.ScreenNumber(), SScreenId::MultiHost);
    EXPECT_EQ(std::tie(Server().srv_game, Server().srv_kills), std::make_tuple(0, 3));

    game.Open(SScreenId::ServerOptions);
    game.Click(Options::kHunterVersusDeer);
    game.Click(Options::kFloodLimitOn);
    game.Click(Options::kEventLog);
    Retype(Options::kMaxPlayers, "");
    game.Click(Options::kOk);
    const CServerData& saved = Server();
    // The stored 3 kills survive because the limit was not edited, and an empty number of players
    // is saved as 0 here.
    EXPECT_EQ(std::tie(saved.srv_game, saved.srv_kills, saved.srv_flood, saved.srv_log, saved.srv_maxplayers),
              std::make_tuple(3, 3, -1, 1, 0));
}
