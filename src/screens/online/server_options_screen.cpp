/*
 * Edits the server settings with the base class's form and adds the game type, which is a set of
 * buttons and so not part of the tables. Choosing a type may adjust the kill limit on the screen,
 * but the record changes only on kOk. Both kOk and kCancel lead back to the host screen.
 */
#include "screens/online/server_options_screen.h"

#include "display/fonts/font.h"
#include "screens/common/control_values.h"
#include "ui/host.h"
#include "ui/screen_bases/screen_fonts.h"

namespace {

using Screen = SServerOptionsScreen;

// A game type's button lies this many ids above the one before.
constexpr int kGameTypeIdStep = 10;
constexpr int kGameTypes[] = {Screen::kOpenHunt, Screen::kCompetitive, Screen::kHunterVersusDeer};

constexpr SServerSwitch kSwitches[] = {
    {Screen::kSafetyWarning, &CServerData::srv_death},
    {Screen::kNoSwearing, &CServerData::srv_clean},
    {Screen::kEventLog, &CServerData::srv_log},
};

// Named apart from the table so that SetKillLimit can reach it alone.
constexpr SServerLimit kKills{Screen::kKillLimitOn, Screen::kKillLimit, &CServerData::srv_kills};
constexpr SServerLimit kLimits[] = {
    {Screen::kTimeLimitOn, Screen::kTimeLimit, &CServerData::srv_time},
    kKills,
    {Screen::kFloodLimitOn, Screen::kFloodLimit, &CServerData::srv_flood},
};

int32_t GetGameType(int id)
{
    // The button 20 ids above kOpenHunt gives 2.
    return (id - Screen::kOpenHunt) / kGameTypeIdStep;
}

} // namespace

SServerOptionsScreen::SServerOptionsScreen() : SServerFormScreen({kSwitches, kLimits, kMaxPlayers, false}) {}

SServerOptionsScreen::~SServerOptionsScreen()
{
    // Runs before the member lets go of the font, while the pointer is still good.
    if (m_pTitleFont)
        UiHost().UnregisterWindow(m_pTitleFont.get());
}

void SServerOptionsScreen::OnEnter()
{
    if (!m_pTitleFont)
        m_pTitleFont = AcquireScreenFont("Titles");
    for (const int id : kGameTypes)
        ShowCheck(*this, id, GetGameType(id) == GetServerData().srv_game);
    ShowForm();
    for (const int id : {kTimeLimit, kKillLimit, kFloodLimit, kMaxPlayers})
        if (SWindow* edit = FindControl(id))
            edit->SetFont(m_pTitleFont.get());
}

// An open hunt turns off a kill limit of 0 or more. A competitive one needs at least 1, so 0 or -1
// becomes 1, while 5 stays.
void SServerOptionsScreen::OnClick(int id)
{
    if (id == kOk)
        SaveSettings();
    if (id == kOk || id == kCancel)
        SwitchToScreen(SScreenId::MultiHost);
    else if (id == kOpenHunt && ReadKillLimit() >= 0)
        SetKillLimit(kOff);
    else if (id == kCompetitive && ReadKillLimit() <= 0)
        SetKillLimit(1);
    else
        SServerFormScreen::OnClick(id);
}

void SServerOptionsScreen::SetKillLimit(int kills)
{
    SetLimit(kKills, kills);
}

void SServerOptionsScreen::SaveSettings()
{
    // With no button checked, the stored type stays.
    for (const int id : kGameTypes)
        if (IsControlChecked(*this, id))
            GetServerData().srv_game = GetGameType(id);
    SaveForm();
}
