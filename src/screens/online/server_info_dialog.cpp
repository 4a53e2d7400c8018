/*
 * Fills a display-only dialog from the public fields and draws it in the menu font. FillInfo
 * copies the fields into the controls in one pass, so a field changed afterwards does not show
 * until it is called again.
 */
#include "screens/online/server_info_dialog.h"

#include "core/text/text.h"
#include "core/utilities/calendar.h"
#include "platform/system/clock.h"
#include "screens/online/online_screen.h"
#include "ui/controls/button.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

const char* GetPeriodName(int dayOfYear)
{
    // Each with its first day.
    constexpr std::pair<int, const char*> kLaterPeriods[] = {
        {335, "Late Winter"}, {320, "Early Winter"}, {294, "Late Fall"}};
    // The days run downward, so the first match is the latest period begun: day 300 fails 335 and
    // 320, passes 294 and gives Late Fall. Days below 294 get Early Fall.
    for (const auto& [firstDay, name] : kLaterPeriods)
        if (dayOfYear >= firstDay)
            return name;
    return "Early Fall";
}

} // namespace

std::string DescribeGameDate(std::time_t date)
{
    if (date <= 0)
        return "Game date unknown";
    const platform::LocalTime local = platform::ToLocalTime(date);
    return FormatText("%02d/%02d/%04d (%s)", local.month, local.day, local.year, GetPeriodName(GetDayOfYear(date)));
}

SServerInfoDlg::SServerInfoDlg() : STransparantDialog(SOnlineScreen::kScreenGroup, "ServerInfo") {}

void SServerInfoDlg::FillInfo()
{
    SDialog* content = GetContent();
    if (!content)
        return;
    m_pInfoFont = LoadListMenuFonts(*this);
    // Of the content's controls, only the OK button stays enabled; the others just display.
    for (SWindow* control : content->GetChildren())
        control->Enable(control->GetId() == kDialogOk);

    const std::pair<int, int> numbers[] = {
        {kTimeLimit, m_iTimeLimit},
        {kKillLimit, m_iKillLimit},
        {kFloodLimit, m_iFloodLimit},
        {kMaxPlayers, m_iMaxPlayers},
    };
    // A limit of 30 shows "30" and has its check set below; 0 or -1 leaves the edit empty and the
    // check clear.
    for (const auto& [id, number] : numbers)
        SetControlText(id, number > 0 ? std::to_string(number) : "");

    const std::pair<int, bool> checks[] = {
        {kNoSwearing, m_bNoSwearing},     {kSafetyWarning, m_bSafetyWarning}, {kEventLog, m_bEventLog},
        {kTimeLimitOn, m_iTimeLimit > 0}, {kKillLimitOn, m_iKillLimit > 0},   {kFloodLimitOn, m_iFloodLimit > 0},
    };
    for (const auto& [id, on] : checks)
        if (auto* check = content->FindChild<SButton>(id))
            check->SetCheck(on);

    SetControlText(kServerName, m_strServerName);
    SetControlText(kGameDate, DescribeGameDate(m_tGameDate));
    SetControlText(kPassword, m_bPassword ? "Yes" : "None");
    content->SetFocus();
}

// A window selects its own font as it draws, and a running dialog's is the global one.
int SServerInfoDlg::Draw(SDC* target)
{
    // Null until FillInfo has run with content present; until then the font already in use stays.
    if (m_pInfoFont)
        SetFont(m_pInfoFont);
    return STransparantDialog::Draw(target);
}
