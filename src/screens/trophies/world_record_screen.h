// SWorldRecordScreen: the hunter's six record bucks as a wall of mounted heads. A click on a place tells
// that buck's story, and lets the mouse turn its head.
#pragma once

#include "hunter/trophies/record_bucks.h"
#include "ui/screen_bases/view_screen.h"

class SWorldRecordScreen : public S3DViewScreen {
public:
    static constexpr std::string_view kScreenGroup = "WorldRecord";
    static constexpr SRect kViewRect{193, 20, 617, 384};

    enum Control : int { kSentence = 14000, kBack = 14001, kDelete = 14002 };

    // Where a click selects that place.
    static SRect GetPickRect(int place);

    SWorldRecordScreen();

    void OnLButtonDown(uint32_t flags, SPoint point) override;
    // The wall cannot be zoomed.
    void OnRButtonDown(uint32_t flags, SPoint point) override { SWindow::OnRButtonDown(flags, point); }
    void OnRButtonUp(uint32_t flags, SPoint point) override { SWindow::OnRButtonUp(flags, point); }
    int OnNotify(int id, int code) override;
    void OnEnter() override;
    std::string_view GetTitle() const override { return "World Record Menu"; }
    std::string_view GetScreenGroup() const override { return kScreenGroup; }
    std::string_view GetMusic() const override;
    std::string_view GetToolTipGroup() const override { return kScreenGroup; }
    S3DViewSettings& GetViewSettings() override;

    void ShowRecordText();
    // Asks first. The next heaviest buck takes the place.
    void DeleteRecordTrophy();

private:
    void DressControls();
    const SObjectDef* GetRecordTrophy(int place) const;
    SActor* MountHead(int place);

    int m_iSelectedPlace = 0;
    SRecordBucks m_aRecords;
    std::array<SActor*, kRecordClasses> m_apHeads{}; // the world's; null where there is none
    S3DViewSettings m_ViewSettings;
};
