// SPresetScreen, the Preset tab, where the main menu's settings button leads. A picked preset is shown
// on the Graphics tab, and gives way to any change that the player makes there.
#pragma once

#include "screens/settings/tabs/tabbed_screen.h"

#include <optional>

class SPresetScreen : public STabbedScreen {
public:
    enum Control : int { kVeryHigh = 9006, kHigh = 9007, kMedium = 9008, kLow = 9009, kProfile = 9010 };

    SPresetScreen() : STabbedScreen(SSettingsTab::Preset) {}

    std::string_view GetTitle() const override { return "Preset Settings"; }
    std::string_view GetScreenGroup() const override { return "PresetMenu"; }
    std::string_view GetToolTipGroup() const override { return "PresetSet"; }

    void ShowSettings() override;
    void ApplySettings() override;

    // The one that waits for Ok, from 0 (Low) to 3.
    std::optional<int> GetPendingPreset() const { return m_bChanged ? std::optional(m_iPreset) : std::nullopt; }

protected:
    void CreateControls() override;
    bool IsChange(int id, int code) const override;
    void OnClick(int id, int code) override;

private:
    void Choose(int preset);

    int m_iPreset = 0;
};
