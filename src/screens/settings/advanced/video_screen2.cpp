/*
 * Lets the player tune the gamma of each colour and choose the depth buffer and animation quality.
 * Entering records the gamma of that moment and sets sliders and markers to the current state.
 * Slider clicks reach the device at once, while the two choices exist only as marker positions
 * until Apply reads them back into the graphics settings.
 */
#include "screens/settings/advanced/video_screen2.h"

#include "app/graphics/device_gamma.h"
#include "core/settings/config_data.h"

#include <cmath>

namespace {

// Sliders count in tenths of gamma: 1.0 stands at position 10, and 1.25 at 12, as the fraction is
// cut off.
constexpr float kPositionsPerUnit = 10.0f;
constexpr int kButtonStep = 5;

struct Channel {
    int slider;
    float (CDeviceGamma::*get)() const;
    bool (CDeviceGamma::*set)(float);
};

constexpr Channel kChannels[] = {
    {SVideoScreen2::kRedSlider, &CDeviceGamma::GetRedGamma, &CDeviceGamma::SetRedGamma},
    {SVideoScreen2::kGreenSlider, &CDeviceGamma::GetGreenGamma, &CDeviceGamma::SetGreenGamma},
    {SVideoScreen2::kBlueSlider, &CDeviceGamma::GetBlueGamma, &CDeviceGamma::SetBlueGamma},
};

} // namespace

SVideoScreen2::~SVideoScreen2()
{
    CDeviceGamma::DeleteInstance();
}

void SVideoScreen2::OnEnter()
{
    for (size_t i = 0; i < std::size(kChannels); ++i)
        m_fEntryGamma[i] = (CDeviceGamma::GetInstance().*kChannels[i].get)();
    // Moves the sliders only; the device already has these values.
    ShowEntryGamma();

    const CGraphicsData& graphics = GetConfigData().graphics;
    Mark(graphics.gfx_depthbuffer16bit ? kShallowChoice : kDeepChoice);
    Mark(graphics.gfx_animationquality ? kHighChoice : kLowChoice);
    m_bRestartWarning = false;
}

void SVideoScreen2::OnClick(int id)
{
    for (const Choice& choice : {kShallowChoice, kDeepChoice, kLowChoice, kHighChoice})
        if (id == choice.button)
            Mark(choice);
    for (const Channel& channel : kChannels) {
        // The difference is -1, 0 or 1 for the three ids of a slider: 3301 gives 1, so red moves
        // up 5 positions, or 0.5 of gamma. Slider ids are 10 apart, so at most one channel
        // answers.
        if (const int direction = id - channel.slider; std::abs(direction) <= 1) {
            SetSliderPos(channel.slider, GetSliderPos(channel.slider).value_or(0) + direction * kButtonStep);
            ApplyGamma();
        }
    }
    switch (id) {
    case kBack: SwitchToScreen(SScreenId::Video); break;
    case kDeepDepthBuffer: m_bRestartWarning = true; break;
    case kApply: ApplySettings(); break;
    case kReset:
        ShowEntryGamma();
        ApplyGamma();
        break;
    default: break;
    }
}

void SVideoScreen2::Mark(const Choice& choice)
{
    // Both choices of a pair share one marker, so moving it to one deselects the other.
    if (SWindow* marker = FindControl(choice.marker))
        marker->SetRect(SRect::At(choice.markerPlace, marker->GetRect().GetSize()));
}

std::optional<bool> SVideoScreen2::IsMarked(const Choice& choice) const
{
    const SWindow* marker = FindControl(choice.marker);
    return marker ? std::optional(marker->GetRect().TopLeft() == choice.markerPlace) : std::nullopt;
}

void SVideoScreen2::ShowEntryGamma()
{
    for (size_t i = 0; i < std::size(kChannels); ++i)
        SetSliderPos(kChannels[i].slider, static_cast<int>(m_fEntryGamma[i] * kPositionsPerUnit));
}

void SVideoScreen2::ApplyGamma()
{
    for (const Channel& channel : kChannels)
        if (const std::optional<int> position = GetSliderPos(channel.slider))
            (CDeviceGamma::GetInstance().*channel.set)(static_cast<float>(*position) / kPositionsPerUnit);
}

void SVideoScreen2::ApplySettings()
{
    CGraphicsData& graphics = GetConfigData().graphics;
    // exchange returns the old value, so a real change raises the warning, and |= keeps one that a
    // click has raised. Without its marker a choice is unknown and the setting stays.
    if (const std::optional<bool> shallow = IsMarked(kShallowChoice))
        m_bRestartWarning |= std::exchange(graphics.gfx_depthbuffer16bit, *shallow) != *shallow;
    if (const std::optional<bool> low = IsMarked(kLowChoice))
        graphics.gfx_animationquality = !*low;
    ShowRestartWarning();
    RestartDisplay();
    SwitchToScreen(SScreenId::Video2);
}
