/*
 * Edits the weather, tree density, sprite perspective, view distance and resolution settings.
 * OnEnter copies the configuration into the controls, clicks move the sliders, and ApplySettings
 * copies the controls back. The resolution goes by way of text: ShowMode writes an entry of
 * m_aModes into a control, and ApplySettings parses that control. m_aModes is emptied on entry and
 * has to be filled from outside before a mode can be shown.
 */
#include "screens/settings/advanced/performance_screen.h"

#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "core/settings/config_data.h"
#include "platform/system/message_box.h"
#include "screens/common/control_values.h"
#include "screens/settings/mode_text.h"
#include "ui/controls/slider.h"

namespace {

constexpr int kStepsInRange = 10;

} // namespace

void SPerformanceScreen::OnEnter()
{
    SSettingsScreen::OnEnter();
    if (auto* slider = FindControl<SSlider>(kModeSlider))
        slider->SetMin(0);
    m_aModes.clear();

    const CGraphicsData& graphics = GetConfigData().graphics;
    CheckControl(graphics.gfx_weather == SWeatherMode::ThreeD ? kWeatherOn : kWeatherOff, true);
    // Zero and below show as sparse, anything above as dense; applying stores just 0 or 1.
    CheckControl(graphics.gfx_treedensity <= 0 ? kSparseTrees : kDenseTrees, true);
    CheckControl(kSpritePerspective, graphics.gfx_spriteperspective);
    SetSliderPos(kViewDistance, graphics.gfx_landpop);
}

void SPerformanceScreen::OnClick(int id)
{
    if (id == kApply)
        ApplySettings();
    // The step buttons sit one id either side of their slider, so the difference is also the
    // direction: 3459 steps the view distance by -1, 3461 by +1.
    for (const int slider : {kViewDistance, kModeSlider})
        if (std::abs(id - slider) == 1)
            StepSlider(slider, id - slider);
}

void SPerformanceScreen::StepSlider(int id, int direction)
{
    auto* slider = FindControl<SSlider>(id);
    if (!slider)
        return;
    // A range of 0 to 200 gives steps of 20. A range of 5 would divide to 0 and leave the buttons
    // dead, hence the minimum of 1.
    const int step = std::max((slider->GetMax() - slider->GetMin()) / kStepsInRange, 1);
    slider->SetPos(slider->GetPos() + direction * step);
    if (id == kModeSlider)
        ShowMode(slider->GetPos());
}

void SPerformanceScreen::ShowMode(int index)
{
    // The clamp below needs at least one entry, or its upper bound would be -1. With three modes,
    // index 7 shows entry 2.
    if (m_aModes.empty())
        platform::ShowMessageBox("Error: Unable to set the screen mode.  Aborting.");
    else
        SetControlText(*this, kModeText, m_aModes[std::clamp(index, 0, static_cast<int>(m_aModes.size()) - 1)]);
}

void SPerformanceScreen::ApplySettings()
{
    ShowRestartWarning();
    CGraphicsData& graphics = GetConfigData().graphics;
    // Each button is tested by itself, so a setting keeps its value when neither button of its
    // pair is checked.
    if (IsControlChecked(*this, kWeatherOn))
        graphics.gfx_weather = SWeatherMode::ThreeD;
    if (IsControlChecked(*this, kWeatherOff))
        graphics.gfx_weather = SWeatherMode::Off;
    if (IsControlChecked(*this, kSparseTrees))
        graphics.gfx_treedensity = 0;
    if (IsControlChecked(*this, kDenseTrees))
        graphics.gfx_treedensity = 1;
    ReadCheck(*this, kSpritePerspective, graphics.gfx_spriteperspective);
    graphics.gfx_landpop = GetSliderPos(kViewDistance).value_or(graphics.gfx_landpop);
    // Text that does not parse as a resolution, such as an empty control, leaves the old one in
    // place.
    if (const SWindow* mode = FindControl(kModeText))
        graphics.gfx_res = ParseResolution(mode->GetText()).value_or(graphics.gfx_res);
}

void SetPerformanceScreenMode(int index)
{
    Hub().GetScreenManager().GetScreen<SPerformanceScreen>(SScreenId::Performance)->ShowMode(index);
}
