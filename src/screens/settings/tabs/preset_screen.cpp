/*
 * Offers four graphics presets as check boxes and passes the picked one to the graphics tab. A
 * click stores the preset and switches to that tab, which shows it while it is pending. At Ok the
 * preset is written to the config and the graphics tab is marked as changed, so that it is applied
 * in the same pass.
 */
#include "screens/settings/tabs/preset_screen.h"

#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "screens/common/control_values.h"

void SPresetScreen::CreateControls()
{
    SetCheckCaption(*this, kVeryHigh, "Very High");
    SetCheckCaption(*this, kHigh, "High");
    SetCheckCaption(*this, kMedium, "Medium");
    SetCheckCaption(*this, kLow, "Low");
    SetControlCaption(*this, kProfile, "Profile", kCaptionCenter);
}

void SPresetScreen::ShowSettings()
{
    Choose(Hub().GetConfig().cfg_sysprofile);
    ShowControls(*this, {kProfile}, false);
}

// The profile screen stores numbers that are no preset's.
void SPresetScreen::Choose(int preset)
{
    m_iPreset = preset;
    // The ids run from Very High down, so 9009 - 9006 makes Very High 3 and Low 0. Any other
    // number leaves the four boxes unchecked.
    for (int id = kVeryHigh; id <= kLow; ++id)
        ShowCheck(*this, id, kLow - id == preset);
}

bool SPresetScreen::IsChange(int id, int code) const
{
    return IsClick(code) && id >= kVeryHigh && id <= kProfile;
}

void SPresetScreen::OnClick(int id, int)
{
    if (id == kProfile) {
        Choose(DetectSystemProfile());
    } else if (id >= kVeryHigh && id <= kLow) {
        Choose(kLow - id);
        SwitchToScreen(SScreenId::Video);
    }
}

// The graphics tab is applied next, and restarts the display with these values.
void SPresetScreen::ApplySettings()
{
    STabbedScreen& graphics = GetTab(SSettingsTab::Graphics);
    // The player's own graphics changes win over the preset.
    if (graphics.m_bChanged)
        return;
    Hub().GetConfig().ApplyProfile(m_iPreset);
    // This tab's m_bChanged is already cleared by now, so the graphics tab finds no pending preset
    // and reads the config just written.
    graphics.ShowSettings();
    graphics.m_bChanged = true;
}
