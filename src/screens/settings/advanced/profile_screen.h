// SProfileScreen offers five system profiles, from a slow machine without acceleration (1) to a fast one
// with it (5). It keeps its choice in `cfg_sysprofile`, as the preset tab does.
#pragma once

#include "screens/settings/advanced/settings_screen.h"

class SProfileScreen : public SSettingsScreen {
public:
    enum Control : int {
        kDescription = 2000,
        kRevert = 2090,
        kSpeedTest = 2100,
        kDefaultBindings = 2105,
        kApply = 2110,
    };
    static constexpr int kProfileCount = 5;

    static constexpr int GetProfileButton(int profile) { return 2070 - 10 * profile; }

    std::string_view GetTitle() const override { return "System Profile"; }
    std::string_view GetScreenName() const override { return "Profile"; }

    void OnEnter() override;
    void ApplySettings() override;

protected:
    void OnClick(int id) override;

private:
    void Choose(int profile);
    void ShowDescription(int profile);
    void RunSpeedTest();
    void ResetBindings();
    void SetProfileValues(int profile);

    int m_iAppliedProfile = 3;
    int m_iChosenProfile = 3;
};
