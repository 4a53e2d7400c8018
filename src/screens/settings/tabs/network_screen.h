// SNetworkScreen, the Misc tab: the settings that fit nowhere else, and the Internet update.
#pragma once

#include "screens/online/internet_update.h"
#include "screens/settings/tabs/tabbed_screen.h"

class SNetworkScreen : public STabbedScreen {
public:
    enum Control : int {
        kCpuCapabilities = 970,
        kCpuSpeed = 980,
        kFavouriteAddress = 8002,
        kUpdateButton = 8003,
        kLastUpdate = 8004,
        kUpdateProgress = 8005,
        kUpdateStatus = 8006,
        // The distance from this id is the digit in the cursor's name, so 8011 to 8013 stand for
        // "HuntHand0" to "HuntHand2" and must stay consecutive.
        kFirstHand = 8011,
        kLastHand = 8013,
        kAnimalShadows = 8014,
        kAmbientShadows = 8015,
        kNetSpeed = 8020,
        kCpuMode = 8060,
        kShadowQuality = 8070,
        kTimeScale = 13000,
        kTimeScaleText = 14000,
        // The three snapshot ids index kSnapshotChoices by their distance from this one, so a new
        // id needs a row at the same place.
        kSnapshotAllDeer = 15000,
        kSnapshotMaleDeer = 15001,
        kNoSnapshot = 15002,
        kBots = 16000,
        kBotsText = 16001,
        // The labels are walked as a range from here to kLastLabel, just to give them their font.
        kFirstLabel = 55535,
        kLastLabel = 55537,
    };

    SNetworkScreen() : STabbedScreen(SSettingsTab::Misc) {}

    std::string_view GetTitle() const override { return "Network Settings"; }
    std::string_view GetScreenGroup() const override { return "NetworkMenu"; }
    std::string_view GetToolTipGroup() const override { return "MiscSet"; }

    void ShowSettings() override;
    void ApplySettings() override;

    // The update runs on this screen's timers, so each of them is passed on to it.
    void OnTimer(int timerId) override { m_Update.OnTimer(timerId); }
    const SUpdateEngine& GetUpdate() const { return m_Update; }

protected:
    void CreateControls() override;
    bool IsChange(int id, int code) const override;
    void OnClick(int id, int code) override;

private:
    void CreateTextControls();
    void CreateScrollBars();
    void ShowShadowQuality(int quality);
    void ShowAutoSnapshot(int setting);
    void ShowCpuInfo();
    void OnTimeScaleChanged(int position);
    void OnBotsChanged(int position);
    void ApplyCursor();

    // Gets this screen and the ids of the controls for its status and progress.
    SInternetUpdate m_Update{*this, kUpdateStatus, kUpdateProgress};
    // From 0 to 2; added to kFirstHand it gives the check box.
    int m_iHand = 0;
    int m_iShadowQuality = 0;
    int m_iAutoSnapshot = 0; // as in `sys_autosnapdeer`
};
