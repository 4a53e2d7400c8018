// SMultiHostScreen: the host names his game and sets its rules. "Next" keeps them in the settings and in the
// hunter, and hands them to the game library.
#pragma once

#include "screens/online/server_form_screen.h"

class SHunterInfo;

class SMultiHostScreen : public SServerFormScreen {
public:
    enum Control : int {
        kServerName = 4000,
        kPassword = 4001,
        kMaxPlayers = 4002,
        kTimeLimit = 4003,
        kKillLimit = 4004,
        kFloodLimit = 4005,
        kNoSwearing = 5000,
        kSafetyWarning = 5001,
        kEventLog = 5002,
        kTimeLimitOn = 5003,
        kKillLimitOn = 5004,
        kFloodLimitOn = 5005,
        kOpenHunt = 6000,
        kCompetitive = 6002,
        kKickShooters = 7000,
        kBanShooters = 7001,
        kMuzzle = 11000,
        kArchery = 11001,
        kAllArms = 11002,
        kAmbientAnimals = 12000,
    };

    SMultiHostScreen();

    void OnEnter() override;
    std::string_view GetTitle() const override { return "Host Server"; }
    std::string_view GetScreenName() const override { return "Host"; }
    std::string_view GetToolTipGroup() const override { return "MultiHost"; }

    // Each swear word, in any case, becomes as many symbols.
    void FilterWords(std::string& text) const;

private:
    void OnClick(int id) override;
    void OnOtherNotify(int id, int code) override;
    void ShowNameAndPassword(const SHunterInfo& hunter);
    void ApplyGameTypeDefaults(int id);
    void SetTimeLimit(int minutes);
    void SetKillLimit(int kills);
    void SetFloodLimit(int lines);
    uint32_t GetArmsMask() const;
    void GoOn();
    void SaveServerSettings();
    void SendServerSettings(SHunterInfo& hunter);

    std::vector<std::string> m_astrFilterWords;
    // These two last for the run, and are not read back from the settings.
    int m_iArmsChoice = kAllArms;
    bool m_bAmbientAnimals = true;
};
