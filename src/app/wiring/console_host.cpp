#include "app/wiring/console_host.h"

#include "actors/session/client_info.h"
#include "actors/session/game_items.h"
#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "app/screens/screen_roles_for_app.h"
#include "input/devices/light_gun.h"
#include "input/input_object.h"
#include "platform/window/window.h"
#include "world/renderer/parser.h"

SConsoleLibrary* SHubConsoleHost::GetLibrary()
{
    return m_rHub.GetGameLibrary().IsLoaded() ? static_cast<SConsoleLibrary*>(this) : nullptr;
}

SConsoleRenderer* SHubConsoleHost::GetRenderer()
{
    return m_rHub.GetRenderer() ? static_cast<SConsoleRenderer*>(this) : nullptr;
}

CConfigData* SHubConsoleHost::GetConfig()
{
    return &m_rHub.GetConfig();
}

SDataCollection* SHubConsoleHost::GetSwitches()
{
    return &m_rHub.GetAppSwitches();
}

void SHubConsoleHost::OnSwitchesChanged()
{
    m_rHub.CacheAppSwitches();
}

void SHubConsoleHost::ToggleSoundDisplay()
{
    m_rHub.GetSwitches().soundInfo = !m_rHub.GetSwitches().soundInfo;
}

SInputObjSettings* SHubConsoleHost::GetBindings()
{
    return &m_rHub.GetInput().GetSettings();
}

void SHubConsoleHost::PressCommand(int commandIndex)
{
    m_rHub.GetInput().PressCommand(commandIndex);
}

SPoint SHubConsoleHost::GetAimPoint()
{
    const SDXActLabsGS* gun = m_rHub.GetInput().GetLightGun();
    const SPoint aim = gun ? SPoint{gun->GetZ(), gun->GetRx()} : SPoint{};
    const platform::Window* window = platform::Window::Main();
    return window ? window->ScreenToClient(aim) : aim;
}

SDataCollection* SHubConsoleHost::GetActionList()
{
    return m_rHub.GetGameItems().m_pActions.get();
}

SDataCollection* SHubConsoleHost::GetVariableList()
{
    return m_rHub.GetGameItems().m_pVariables.get();
}

SDataCollection* SHubConsoleHost::GetClientVariables()
{
    return m_rHub.GetGameItems().m_pClientInfo->m_pVariables.get();
}

bool SHubConsoleHost::AreObjectCommandsEnabled()
{
    return m_rHub.GetGameItems().m_bObjectCommands;
}

std::string SHubConsoleHost::LoadScriptText(std::string_view fileName, std::string_view section, int size)
{
    std::string text(std::max(size, 0), '\0');
    text.resize(SGameItems::LoadScriptText(fileName, section, text.data(), size));
    return text;
}

void SHubConsoleHost::ShowLayout(bool show, int layoutId, const std::optional<std::string>& text)
{
    m_rHub.GetGraphics().ShowLayout(show, layoutId, text.value_or(""));
}

void SHubConsoleHost::TakeScreenshot()
{
    m_rHub.GetGraphics().TakeScreenshot();
}

void SHubConsoleHost::GunCalibrationShot()
{
    ::GunCalibrationShot();
}

void SHubConsoleHost::EndHunt()
{
    if (auto* hunt = m_rHub.GetScreenManager().GetCurrentScreen<SHuntScreenRole>())
        hunt->EndGame();
}

bool SHubConsoleHost::ObjectParseIsParsing()
{
    return m_rHub.GetGameLibrary().ObjectParseIsParsing();
}

void SHubConsoleHost::ObjectParse(std::string_view line)
{
    m_rHub.GetGameLibrary().ObjectParse(line);
}

bool SHubConsoleHost::IsHuntRunning()
{
    return m_rHub.GetGameLibrary().GetState() == SGameState::Running;
}

void SHubConsoleHost::DoCommand(int actionIndex, SActionState state, std::string_view arguments)
{
    m_rHub.GetGameLibrary().DoCommand(actionIndex, static_cast<int>(state), arguments);
}

void SHubConsoleHost::ParseCommand(std::string_view line)
{
    m_rHub.GetGameLibrary().ParseCommand(line);
}

SRect SHubConsoleHost::GetViewport()
{
    SRect view, clip;
    m_rHub.GetRenderer()->GetViewport(view, clip);
    return view;
}

SConsoleRenderer::Ray SHubConsoleHost::ScreenToWorldRay(SPoint point)
{
    Ray ray;
    m_rHub.GetRenderer()->ScreenToWorldRay(point, ray.origin, ray.direction);
    return ray;
}

void SHubConsoleHost::WriteStatusLog()
{
    m_rHub.GetRenderer()->WriteStatusLog();
}

void SHubConsoleHost::SetShotView(int viewDistance, float height, int fogStart, int fogEnd)
{
    m_rHub.GetRenderer()->SetShotView(viewDistance, height, fogStart, fogEnd);
}
