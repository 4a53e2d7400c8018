// SServerInfoDlg shows the settings of one online game. Its owner sets the fields, gives it a parent, calls
// FillInfo and runs it once.
#pragma once

#include "app/dialogs/transparant_dialog.h"

#include <ctime>

class SServerInfoDlg : public STransparantDialog {
public:
    enum Control : int {
        kServerName = 100,
        kNoSwearing = 110,
        kSafetyWarning = 120,
        kEventLog = 130,
        kTimeLimitOn = 140,
        kKillLimitOn = 150,
        kFloodLimitOn = 160,
        kTimeLimit = 170,
        kKillLimit = 180,
        kFloodLimit = 190,
        kMaxPlayers = 200,
        kPassword = 210,
        kGameDate = 220,
    };

    SServerInfoDlg();

    void FillInfo();
    int Draw(SDC* target) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override { SWindow::OnLButtonDown(flags, point); }

    std::string m_strServerName = "???";
    bool m_bNoSwearing = true;
    bool m_bEventLog = false;
    bool m_bSafetyWarning = false;
    bool m_bPassword = false;
    // The date and each number count only above 0.
    std::time_t m_tGameDate = 0;
    int32_t m_iTimeLimit = -1;
    int32_t m_iKillLimit = -1;
    int32_t m_iFloodLimit = -1;
    int32_t m_iMaxPlayers = 0;

private:
    SFont* m_pInfoFont = nullptr; // "font01", which the menus share and keep
};

// "10/21/2026 (Late Fall)".
std::string DescribeGameDate(std::time_t date);
