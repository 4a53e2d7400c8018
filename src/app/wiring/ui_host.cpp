/*
 * Connects the interface code to the hub. Settings, input and command lines go to the hub itself,
 * object definitions, properties and network counters to the game library, and display, resource
 * and font requests to the graphics object. Drawing the current screen is left to the screen
 * manager. Pointers handed out here refer to objects that the program keeps, so callers must not
 * delete them.
 */
#include "app/wiring/ui_host.h"

#include "app/callbacks/callbacks.h"
#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"

SCatalog* SHubUiHost::GetCatalog()
{
    return m_rHub.GetCatalog();
}

CConfigData* SHubUiHost::GetConfig()
{
    return &m_rHub.GetConfig();
}

SGameItems* SHubUiHost::GetGameItems()
{
    return &m_rHub.GetGameItems();
}

SInputObj* SHubUiHost::GetInput()
{
    return &m_rHub.GetInput();
}

SString SHubUiHost::ExecuteLine(std::string_view line)
{
    return m_rHub.ExecuteLine(line);
}

SString SHubUiHost::ExecuteConsoleLine(std::string_view line)
{
    return m_rHub.ExecuteConsoleLine(line);
}

SObjectDefList* SHubUiHost::GetObjectList()
{
    return m_rHub.GetGameLibrary().GetObjectList();
}

int SHubUiHost::GetPropertyInt(std::string_view name)
{
    return m_rHub.GetGameLibrary().GetPropertyInt(name);
}

SNetTraffic SHubUiHost::TakeNetTraffic()
{
    SCommStatistics* counters = m_rHub.GetGameLibrary().GetComm();
    // Reading also clears: exchange returns the old counters and leaves fresh ones behind, so each
    // call reports the traffic since the one before. With 300 sent and 120 received, the first
    // call gives those numbers and an immediate second call gives zeros, if nothing passed in
    // between. Without counters the answer is zero as well.
    const SCommStatistics taken = counters ? std::exchange(*counters, {}) : SCommStatistics();
    return {taken.sent, taken.received};
}

SDXDraw* SHubUiHost::GetDisplay()
{
    return &m_rHub.GetGraphics();
}

SSize SHubUiHost::GetDisplaySize()
{
    return m_rHub.GetGraphics().GetSize();
}

void SHubUiHost::SetDisplaySize(SSize size)
{
    m_rHub.GetGraphics().SetSize(size);
}

bool SHubUiHost::IsFullScreen()
{
    return m_rHub.GetGraphics().IsFullScreen();
}

bool SHubUiHost::InitDisplay()
{
    return m_rHub.GetGraphics().InitDisplay();
}

void SHubUiHost::SetViewport(const SRect& view)
{
    // The graphics object takes an origin and a size, so the rectangle's right and bottom edges
    // are turned into width and height.
    m_rHub.GetGraphics().SetViewport(view.left, view.top, view.Width(), view.Height());
}

void SHubUiHost::SetWorldPass(bool on)
{
    m_rHub.GetGraphics().SetWorldPass(on);
}

void SHubUiHost::RegisterResource(SResource* resource)
{
    m_rHub.GetGraphics().RegisterResource(resource);
}

void SHubUiHost::UnregisterResource(SResource* resource)
{
    m_rHub.GetGraphics().UnregisterResource(resource);
}

void SHubUiHost::RegisterWindow(SResource* font)
{
    m_rHub.GetGraphics().RegisterWindow(font);
}

void SHubUiHost::UnregisterWindow(SResource* font)
{
    m_rHub.GetGraphics().UnregisterWindow(font);
}

SFont* SHubUiHost::GetGlobalFont()
{
    return m_rHub.GetGraphics().GetGlobalFont();
}

SDC* SHubUiHost::GetFrameDC()
{
    return &m_rHub.GetGraphics().GetFrameDC();
}

void SHubUiHost::RenderWithoutCursor()
{
    m_rHub.GetGraphics().RenderWithoutCursor();
}

void SHubUiHost::IdleCallback()
{
    m_rHub.GetGraphics().IdleCallback();
}

void SHubUiHost::DrawCurrentScreen()
{
    m_rHub.GetScreenManager().DrawCurrentScreen();
}

void SHubUiHost::SendMousePosition()
{
    // The one request that bypasses the hub and calls a free callback function.
    CbSendMousePosition();
}
