// SGameListScreen, the base of the two lists of games to join: the list with its scroll bar, and the buttons
// around it. The twins differ in where the games come from and in how one is joined.
#pragma once

#include "screens/online/online_screen.h"

class SListCtrl;
class SServerInfoDlg;

class SGameListScreen : public SOnlineScreen {
public:
    enum Control : int {
        kList = 500,
        kScrollBar = 510,
        kInformation = 3000,
        kRefresh = 3001,
        kSortByPing = 4000,
    };
    enum Column : int { kTypeColumn, kHostColumn, kPingColumn, kPlayersColumn, kColumnCount };
    static constexpr int kRowsInView = 12;

    std::string_view GetToolTipGroup() const override { return "GameList"; }
    // Makes it the first row in view.
    void ScrollTo(int row);

protected:
    struct Row {
        std::string type;
        std::string host;
        std::string ping;
        std::string players;
        const void* data = nullptr;
    };

    virtual void GoBack() = 0;
    virtual void Refresh() = 0;
    // After the sort flag has changed.
    virtual void Reorder() = 0;
    // The row is one of those that were shown last.
    virtual void JoinGame(int row) = 0;
    virtual void ShowInformation(int row) = 0;
    // "Next" was clicked with no game selected.
    virtual void JoinNothing() {}

    // Labels the buttons and lays the list out, with nothing selected.
    void PrepareControls();
    // False without a list control. A selection or a scroll position beyond the new rows is given up.
    bool ShowRows(std::span<const Row> rows);

    // Hands what the player types to the game library. False when he cancels. An open game gets an empty
    // password, or its host would be sent the one of the game before.
    bool AskForPassword(bool required);
    void RunInfoDialog(SServerInfoDlg& dialog);

    bool m_bSortByPing = false;

private:
    void OnClick(int id) override;
    void OnOtherNotify(int id, int code) override;
    // -1 for none.
    int GetSelectedRow() const;
    void EnableRowButtons();
};
