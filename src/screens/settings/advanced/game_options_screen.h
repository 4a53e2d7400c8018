// SGameOptionsScreen: the display mode, a check of the Internet connection, and backing up and restoring
// the hunter file. It has no number, so no menu leads to it.
#pragma once

#include "screens/settings/advanced/settings_screen.h"

class SGameOptionsScreen : public SSettingsScreen {
public:
    enum Control : int {
        kStatusText = 77,
        kLastUpdateText = 638,
        kApplyDisplayMode = 875,
        kWindowed = 3100,
        kFullScreen = 3101,
        kCheckConnection = 3110,
        kBackUp = 3200,
        kRestore = 3210,
    };

    std::string_view GetTitle() const override { return "Settings - Game Options"; }
    std::string_view GetScreenName() const override { return "GameOptions"; }

    void OnEnter() override;

protected:
    void OnClick(int id) override;

private:
    void ApplyDisplayMode();
    void CheckConnection();
    void BackupHunterFile();
    void RestoreHunterFile();
};
