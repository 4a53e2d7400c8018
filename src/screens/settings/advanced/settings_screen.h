// SSettingsScreen, the base of the settings screens outside the tabs. Each applies only itself, and
// their Ok also writes the whole configuration to a script.
#pragma once

#include "screens/common/menu_screen.h"

class CConfigData;

class SSettingsScreen : public SMenuScreen<SAppScreen> {
public:
    enum SharedControl : int {
        kNetworkButton = 3000,
        kPerformanceButton = 3010,
        kControlsButton = 3020,
        kGraphicsButton = 3030,
        kSoundButton = 3040,
        kOk = 3120,
        kCancel = 3130,
    };
    static constexpr std::string_view kScriptName = "TQ4.cmd";

    std::string_view GetScreenGroup() const override { return "SettingsScreen"; }

    // Ends the renderer's session.
    void OnEnter() override;
    int OnNotify(int id, int code) override;
    virtual void ApplySettings() {}

protected:
    // Before the shared buttons are looked at.
    virtual void OnClick(int /*id*/) {}

    static CConfigData& GetConfigData();
    void CheckControl(int id, bool checked);
    void SetSliderPos(int id, int position);
    // None without such a slider.
    std::optional<int> GetSliderPos(int id) const;
    void ShowMessage(std::string_view text);
    // Once, if it is due.
    void ShowRestartWarning();
    // As the settings now ask.
    static void RestartDisplay();

    bool m_bRestartWarning = false;

private:
    void SaveScript();
};
