/*
 * Lets the player pick one of five profiles and turns it into a set of graphics settings. Choose
 * changes just the buttons, the description and m_iChosenProfile; the configuration stays as it
 * was until ApplySettings writes the values, stores the profile and restarts the display. The
 * speed test ends in Choose as well, so its result also waits to be applied. m_iAppliedProfile
 * remembers what Revert goes back to.
 */
#include "screens/settings/advanced/profile_screen.h"

#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"
#include "screens/settings/advanced/progress_box.h"

#include <algorithm>

namespace {

// Together these two limits make three groups: 1 and 2 without weather, 3 with weather but in
// software, 4 and 5 with weather and acceleration.
constexpr int kFirstProfileWithWeather = 3;
constexpr int kFirstAcceleratedProfile = 4;
constexpr int kProfileValueStep = 25;

// Entry 0 describes profile 1. The texts state what SetProfileValues and ApplyProfile set, so a
// change there needs a change here.
constexpr std::string_view kDescriptions[SProfileScreen::kProfileCount] = {
    "Low tree density, a very short viewing distance, and lower quality textures.  Fog effects are switched off and "
    "the ground has no light effects.  No rain or snow will fall and the trees are not corrected for perspective.  "
    "This setting is appropriate for a lower-end machine with no hardware acceleration.",
    "Low tree density, a short viewing distance, and medium quality textures.  Fog effects are switched off and the "
    "ground has no light effects.  No rain or snow will fall and the trees are not corrected for perspective.  This "
    "setting is appropriate for a medium-fast machine with no hardware acceleration.",
    "Low tree density, a medium viewing distance, and high quality textures.  Fog effects are switched off but light "
    "effects will be visible on the terrain.  Rain and snow will fall in 3D and the trees will be corrected for "
    "perspective.  This setting is appropriate for a higher-end machine with no hardware acceleration.",
    "Low tree density, a long viewing distance, and low quality textures.  Fog can be seen in the background and the "
    "ground will be lighted realistically.  Rain and snow will fall in 3D and the trees will be corrected for "
    "perspective.  This setting is appropriate for a medium-fast machine with hardware acceleration.",
    "Low tree density, a very long viewing distance, and medium quality textures.  Fog can be seen in the background "
    "and the ground will be lighted realistically.  Rain and snow will fall in 3D and the trees will be corrected for "
    "perspective.  This setting is appropriate for a higher-end machine with hardware acceleration.",
};

} // namespace

void SProfileScreen::OnEnter()
{
    Choose(GetConfigData().cfg_sysprofile);
    SSettingsScreen::OnEnter();
    // Taken after Choose has loaded the stored profile, so Revert returns to the configuration's
    // value and not to the initial 3.
    m_iAppliedProfile = m_iChosenProfile;
}

void SProfileScreen::OnClick(int id)
{
    // The buttons run downwards in steps of ten, from 2060 for profile 1 to 2020 for profile 5.
    // None of these ids has a case in the switch below.
    for (int profile = 1; profile <= kProfileCount; ++profile)
        if (id == GetProfileButton(profile))
            Choose(profile);
    switch (id) {
    case kRevert:
        m_iChosenProfile = m_iAppliedProfile;
        ShowDescription(m_iChosenProfile);
        break;
    case kSpeedTest: RunSpeedTest(); break;
    case kDefaultBindings: ResetBindings(); break;
    case kApply: ApplySettings(); break;
    default: break;
    }
}

// The preset tab stores 0, and a new player has -1: neither has a button.
void SProfileScreen::Choose(int profile)
{
    m_iChosenProfile = profile;
    for (int other = 1; other <= kProfileCount; ++other)
        CheckControl(GetProfileButton(other), other == profile);
    ShowDescription(profile);
}

void SProfileScreen::ShowDescription(int profile)
{
    // The range check keeps the index within 0 to 4; a stored 0 or -1 shows an empty description.
    SetControlText(*this, kDescription, profile >= 1 && profile <= kProfileCount ? kDescriptions[profile - 1] : "");
}

void SProfileScreen::RunSpeedTest()
{
    // Never used by name: its lifetime is what keeps the progress box up during the test, and its
    // destructor takes the box down.
    const SDXProgress progress(GetContentWindow());
    Choose(DetectSystemProfile());
}

void SProfileScreen::ResetBindings()
{
    const SString answer = Hub().ExecuteLine("exec defcmds.cfg");
    // An empty answer from the command is taken as success; any other text is shown to the player
    // as it is.
    ShowMessage(answer.IsEmpty() ? "Reset config to default values" : answer.View());
}

void SProfileScreen::SetProfileValues(int profile)
{
    CGraphicsData& graphics = GetConfigData().graphics;
    const bool accelerated = profile >= kFirstAcceleratedProfile;
    const bool fast = profile >= kFirstProfileWithWeather;
    // The exchange stores the new flag and returns the old one, so the warning is raised when
    // rendering moves between software and hardware. The |= keeps a warning that is already
    // waiting.
    m_bRestartWarning |= std::exchange(graphics.gfx_software, !accelerated) != !accelerated;
    graphics.gfx_weather = fast ? SWeatherMode::ThreeD : SWeatherMode::Off;
    graphics.gfx_alphasprites = graphics.gfx_spriteperspective = fast;
    graphics.gfx_softsprites = accelerated ? 2 : 1;
    // Profiles 1, 2 and 3 give 0, 1 and 2, and 4 and 5 stay at 2. A profile below 1 gives 0.
    graphics.gfx_backgroundquality = std::clamp(profile, 1, kFirstProfileWithWeather) - 1;
    graphics.gfx_animationquality = profile > 1;
    // Profile 1 gives 0, 3 gives 50 and 5 gives 100. The 64-bit arithmetic keeps an extreme stored
    // profile from overflowing before the cast.
    graphics.m_iProfileValue = static_cast<int32_t>(kProfileValueStep * (int64_t{profile} - 1));
    // Trees, view distance, textures and fog.
    graphics.ApplyProfile(profile);
}

// The values come first, because they may raise the warning shown next and because RestartDisplay
// reads gfx_software. When this runs from Ok, the base class still saves the script and switches
// to the main menu afterwards.
void SProfileScreen::ApplySettings()
{
    SetProfileValues(m_iChosenProfile);
    m_iAppliedProfile = m_iChosenProfile;
    ShowRestartWarning();
    GetConfigData().cfg_sysprofile = m_iChosenProfile;
    RestartDisplay();
    SwitchToScreen(SScreenId::Profile);
}
