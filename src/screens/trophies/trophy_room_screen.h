// STrophyRoomScreen shows the current hunter's trophies one at a time, by the kind of hunt that they come
// from. From here they are scored, exported and deleted.
#pragma once

#include "hunter/trophies/trophy_selection.h"
#include "screens/trophies/score_card.h"
#include "screens/trophies/trophy_view_screen.h"

class STrophyRoomScreen : public STrophyViewScreen {
public:
    static constexpr std::string_view kScreenGroup = "TrophyRoom";

    // The menu's entries. The first three are the categories.
    enum Entry : int { kDailyHunts, kSeasonHunts, kOnlineHunts, kExport, kViewExported, kScore };

    STrophyRoomScreen();
    ~STrophyRoomScreen() override;

    int Draw(SDC* target) override;
    int OnNotify(int id, int code) override;
    // Shows the trophy that was just bagged, or else the last one from the chosen kind of hunt.
    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetScreenGroup() const override { return kScreenGroup; }

    // Builds the texts and the model of the selected trophy anew.
    virtual void ShowTrophy();
    // Draws the form and fills the card's boxes. For a trophy that has no card the room is entered again.
    virtual void DrawScoreCard(SDC* target);

    // These two only change the selection.
    void NextTrophy() { m_Selection.Next(GetCurrentTrophies()); }
    void PreviousTrophy() { m_Selection.Previous(GetCurrentTrophies()); }
    STrophySelection::Position CountCategoryTrophies() const { return m_Selection.GetPosition(GetCurrentTrophies()); }
    // Null when there is none.
    const SObjectDef* GetSelectedTrophy() const;
    bool IsRecordCandidate() const;

    // Both talk to the player.
    void DeleteSelectedTrophy();
    void ExportTrophy();
    // The screen as it is. Returns the printed file's path; empty after a failure.
    static std::string PrintTrophy();

    bool IsScoreCardShown() const { return m_bScoreCard; }
    const std::array<GMultiFontTextBox, kScoreCardFieldCount>& GetCardBoxes() const { return m_aCardBoxes; }

private:
    void ChooseFirstTrophy();
    void BuildMenu();
    void PrepareCardBoxes();
    void OnMenuEntry(int entry);
    void ShowCategory(STrophyCategory category);
    void OpenImportedTrophies();
    void CloseScoreCard();
    void DrawCardPicture(const SObjectDef& trophy, SDC* target);
    void Tell(std::string_view message);

    STrophySelection m_Selection;
    bool m_bScoreCard = false;
    SResourceRef<SDIB> m_pCardPicture;
    std::unique_ptr<SFont> m_pCardFont;
    std::array<GMultiFontTextBox, kScoreCardFieldCount> m_aCardBoxes;
};
