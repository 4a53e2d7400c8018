/*
 * Gives the settings screens their shared buttons, control helpers, messages and display restart.
 * A click goes first to the derived OnClick and then to the shared buttons; Ok applies, saves and
 * leaves, while Cancel leaves without applying. Derived screens raise m_bRestartWarning when a
 * change calls for it, and ShowRestartWarning uses it up.
 */
#include "screens/settings/advanced/settings_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "core/files/try_file.h"
#include "core/settings/config_data.h"
#include "screens/common/control_values.h"
#include "ui/controls/slider.h"
#include "ui/windows/notifications.h"
#include "world/renderer/parser.h"

CConfigData& SSettingsScreen::GetConfigData()
{
    return Hub().GetConfig();
}

void SSettingsScreen::OnEnter()
{
    if (SParser* renderer = Hub().GetRenderer())
        renderer->EndRunningSession();
}

int SSettingsScreen::OnNotify(int id, int code)
{
    // A message box's clicks climb to here as well.
    if (code != kNotifyClick || IsModal())
        return 0;
    // Gets shared ids as well as the screen's own, so an override that handled a shared id would
    // act in addition to the switch below.
    OnClick(id);
    switch (id) {
    case kNetworkButton: SwitchToScreen(SScreenId::Network); break;
    case kPerformanceButton: SwitchToScreen(SScreenId::Performance); break;
    case kControlsButton: SwitchToScreen(SScreenId::Controls); break;
    case kGraphicsButton: SwitchToScreen(SScreenId::Video); break;
    case kSoundButton: SwitchToScreen(SScreenId::Sound); break;
    case kOk:
        // Before SaveScript, which writes the configuration and would otherwise save the old
        // values.
        ApplySettings();
        SaveScript();
        SwitchToScreen(SScreenId::MainMenu);
        break;
    case kCancel:
        // Screens keep this flag between visits, so a warning left standing would appear at a
        // later Apply.
        m_bRestartWarning = false;
        SwitchToScreen(SScreenId::MainMenu);
        break;
    default: break;
    }
    return 0;
}

void SSettingsScreen::SaveScript()
{
    // A failed save is reported, but the settings stay applied and the screen still changes.
    if (!TryFileOperation([] { GetConfigData().Save(kScriptName); }))
        ShowMessage("Could not save to " + std::string(kScriptName));
}

void SSettingsScreen::CheckControl(int id, bool checked)
{
    ShowCheck(*this, id, checked);
}

void SSettingsScreen::SetSliderPos(int id, int position)
{
    if (auto* slider = FindControl<SSlider>(id))
        slider->SetPos(position);
}

std::optional<int> SSettingsScreen::GetSliderPos(int id) const
{
    const auto* slider = FindControl<SSlider>(id);
    // An empty result lets callers keep the present setting with value_or when the slider is
    // missing, where a 0 would overwrite it.
    return slider ? std::optional(slider->GetPos()) : std::nullopt;
}

void SSettingsScreen::ShowMessage(std::string_view text)
{
    Hub().GetGraphics().MessageBox(text, SMessageKind::Ok, this);
}

void SSettingsScreen::ShowRestartWarning()
{
    // The flag is cleared before the message opens, so one change gives one warning.
    if (std::exchange(m_bRestartWarning, false))
        ShowMessage("Some graphics cards may require that you restart Tolvaren 5 before the new settings take effect.");
}

void SSettingsScreen::RestartDisplay()
{
    const CConfigData& config = GetConfigData();
    SGraphics& graphics = Hub().GetGraphics();
    // Hardware rendering is the opposite of gfx_software. The mode is set before InitDisplay, and
    // callers must have stored both settings by then.
    graphics.SetFullscreen(!config.graphics.gfx_software, config.system.sys_fullscreen);
    graphics.InitDisplay();
}
