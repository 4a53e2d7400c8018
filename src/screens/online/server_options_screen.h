// SServerOptionsScreen, a plain form over the server's settings, which returns to the host screen.
#pragma once

#include "screens/online/server_form_screen.h"

// Declares a form whose control ids lie in one enum, with separate ids for switching a limit on
// and for its value, such as kTimeLimitOn at 9900 and kTimeLimit at 9930.
class SServerOptionsScreen : public SServerFormScreen {
public:
    enum Control : int {
        kOk = 1000,
        kCancel = 1010,
        kOpenHunt = 9800,
        kCompetitive = 9820,
        kHunterVersusDeer = 9830,
        kSafetyWarning = 9840,
        kNoSwearing = 9860,
        kEventLog = 9870,
        kTimeLimitOn = 9900,
        kKillLimitOn = 9910,
        kFloodLimitOn = 9920,
        kTimeLimit = 9930,
        kKillLimit = 9940,
        kFloodLimit = 9950,
        kMaxPlayers = 9960,
    };

    SServerOptionsScreen();
    ~SServerOptionsScreen() override;

    void OnEnter() override;
    std::string_view GetTitle() const override { return "Server options"; }
    std::string_view GetScreenName() const override { return "ServerOptions"; }

private:
    void OnClick(int id) override;
    void SaveSettings();
    void SetKillLimit(int kills);
    // Goes to the edit box on each call and keeps no copy, so the answer follows what the box
    // holds at that moment.
    int ReadKillLimit() const { return GetEditNumber(kKillLimit); }

    SResourceRef<SFont> m_pTitleFont;
};
