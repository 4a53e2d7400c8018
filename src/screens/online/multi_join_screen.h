// SMultiJoinScreen lists the games that the game library finds on the local network, anew every two seconds.
// One who plays as a deer sees only the games that have deer players.
#pragma once

#include "app/library/game_library.h"
#include "screens/online/game_list_screen.h"

struct GameInfoTYPE {
    SOnlineGameType gameType = SOnlineGameType::OpenHunt;
    std::string typeText; // with the version
    std::string hostText;
    std::string mapText;
    int32_t ping = 0;
    int32_t players = 0;
    int32_t maxPlayers = 0;
    bool dedicated = false;
    const SSessionEntry* session = nullptr; // the library's, until the next refresh
    int32_t ambientAnimals = 0;
    int32_t armsMask = 0;
};

class SMultiJoinScreen : public SGameListScreen {
public:
    static constexpr int kTimerId = 12;
    static constexpr uint32_t kRefreshPeriod = 2000;

    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetTitle() const override { return "Join Server"; }
    std::string_view GetScreenName() const override { return "Join"; }

    void RefreshGameList();

    // For work on the screen's look without a network. The next refresh undoes both.
    void FillWithTestGames();
    void ShowHostTexts(const SStringArray& texts);

private:
    void GoBack() override;
    void Refresh() override { RefreshGameList(); }
    void Reorder() override { RefreshGameList(); }
    void JoinGame(int row) override;
    void ShowInformation(int row) override { ShowGameInfo(m_aGames[row].session); }

    void ShowGames();
    void SortByPing();
    bool AskPassword(int row);
    void ShowGameInfo(const SSessionEntry* session);

    std::vector<GameInfoTYPE> m_aGames; // one for each row
};
