// STrophyViewScreen, what the hunter's own trophy room and the room of imported trophies have in common: one
// trophy on show, with its title and two blocks of text. A drag with the left button turns it, and one with
// the right brings it nearer.
#pragma once

#include "hunter/trophies/trophy_score.h"
#include "screens/common/menu_screen.h"
#include "screens/trophies/trophy_mount.h"
#include "ui/screen_bases/list_menu_windows.h"
#include "ui/screen_bases/multi_font_text_box.h"
#include "ui/screen_bases/view_screen.h"

#include <optional>

class SObjectDefList;

inline constexpr std::string_view kTrophyMusic = "Background:bs-trophyroomloop";

// Asks the player. True when the hunter's trophy is gone.
bool DeleteTrophyIfConfirmed(int index, SWindow& screen);
// The current hunter's; an empty list without one.
const SObjectDefList& GetCurrentTrophies();

class STrophyViewScreen : public SMenuScreen<S3DViewScreen> {
public:
    enum Control : int {
        kViewFrame = 5,
        kInfoArea = 100,
        kTitleLine = 101,
        kGameName = 102,
        kRecordLabel = 103,
        kRecordBadge = 104,
        kPositionLine = 700,
        kPoseToggle = kListMenuSubtitle,
        kStatistics = kListMenuButton1,
        kDelete = kListMenuButton2,
        kNextTrophy = 20000,
        kPreviousTrophy = 20001,
        kDone = 20002,
    };

    ~STrophyViewScreen() override;

    void OnMouseMove(uint32_t flags, SPoint point) override;
    void OnRButtonDown(uint32_t flags, SPoint point) override;
    void OnRButtonUp(uint32_t flags, SPoint point) override;
    // Afterwards no trophy is on show.
    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetAmbientSound() const override { return {}; }
    VoiceList GetVoiceList() const override;
    std::string_view GetMusic() const override { return kTrophyMusic; }
    std::string_view GetToolTipGroup() const override { return "TrophyRoom"; }
    void OnSlideDone() override;
    S3DViewSettings& GetViewSettings() override;
    void ResetZoom() override;

    STrophyPose GetPose() const { return m_ePose; }
    // The left one and the right one.
    const std::array<GMultiFontTextBox, 2>& GetInfoBoxes() const { return m_aInfoBoxes; }

protected:
    explicit STrophyViewScreen(STrophyRoomKind room);

    void LayoutMenu(bool shift, SListCtrl* list, std::string_view button1, std::string_view button2);
    // Empties the box, and gives it the font and, for keywords, the main menu's.
    static void ResetTextBox(GMultiFontTextBox& box, SFont* font);

    // Nothing of the trophy is kept, so it may go afterwards.
    void Display(const SObjectDef& trophy);
    void ClearTexts();
    void DrawInfoBoxes(SDC* target);
    // It takes effect at the next Display.
    void TogglePose();
    void SetTrophyVisible(bool visible);

    SResourceRef<SFont> m_pKeyFont;

private:
    void AddDeleteVoices();
    void LoadFonts();
    void DressControls();
    void ShowTexts(const SObjectDef& trophy);
    void ForgetMount();
    std::string_view GetToggleCaption() const;

    STrophyRoomKind m_eRoom;
    STrophyPose m_ePose = STrophyPose::Head;
    S3DViewSettings m_ViewSettings;
    std::optional<STrophyMount> m_oMount; // between OnEnter and OnLeave
    std::optional<SPoint> m_oRightDrag;   // where it last moved the trophy
    SResourceRef<SFont> m_pTextFont;
    std::array<GMultiFontTextBox, 2> m_aInfoBoxes;
};
