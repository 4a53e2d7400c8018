// SBoneyardsScreen lists the servers on the Internet. It asks the game library for them, and shows whatever
// list that hands over, then or later. One who plays as a deer sees only the games that have deer players.
#pragma once

#include "app/screens/screen_roles_for_app.h"
#include "screens/online/game_list_screen.h"

#include <optional>

struct BS_GameInfoTYPE {
    std::string playersText;
    std::string pingText;
    std::string hostName;
    std::string typeText; // with the version
    int32_t typeNumber = 0;
    std::string mapText;
    int32_t index = -1; // in the library's list
};

class SBoneyardsScreen : public SGameListScreen, public SGameListRole {
public:
    static constexpr int kMaxServers = 1000;

    void OnEnter() override;
    void OnUpdate() override;
    std::string_view GetTitle() const override { return "Boneyards"; }
    std::string_view GetScreenName() const override { return "Boneyard"; }

    // The list stays the library's. While a game is being joined the rows stand still.
    bool FillGameList(SGameSpyServerList* servers) override;
    void RequestServerList();

    // For work on the screen's look without a network. The next list undoes it.
    void FillWithTestRows();

private:
    void GoBack() override;
    void Refresh() override { RequestServerList(); }
    void Reorder() override { FillGameList(m_pServers); }
    void JoinGame(int row) override;
    void JoinNothing() override;
    void ShowInformation(int row) override { ShowServerInfo(m_aServers[row].index); }

    bool ShowServers();
    std::optional<SGameSpyServerInfo> ReadServer(int index) const;
    bool AskPassword(const SGameSpyServerInfo& server);
    void ShowServerInfo(int index);

    SGameSpyServerList* m_pServers = nullptr;
    std::vector<BS_GameInfoTYPE> m_aServers; // one for each row
    bool m_bAcceptUpdates = true;
};
