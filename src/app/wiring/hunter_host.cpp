/*
 * Answers what the hunter's rules ask of the program by passing each request to the hub or to an
 * object reached through it. Hunter, configuration and item requests go to the hub, while object
 * definitions, properties and the saving, loading and clearing of worlds go to the game library.
 * Apart from the hub reference and the former host, nothing is stored here, so each answer
 * reflects the hub's state at the time of the call.
 */
#include "app/wiring/hunter_host.h"

#include "app/graphics/graphics.h"
#include "app/hub/application.h"
#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "app/screens/screen_manager.h"
#include "platform/system/message_box.h"

#include <cstdlib>

SGameType SHubHunterHost::GetGameType()
{
    return m_rHub.GetGameType();
}

SHunterInfo* SHubHunterHost::GetCurrentHunter()
{
    return m_rHub.GetCurrentHunter();
}

void SHubHunterHost::SetCurrentHunter(SHunterInfo* hunter)
{
    m_rHub.SetCurrentHunter(hunter);
}

SHunterInfoList* SHubHunterHost::LoadHunterFile(bool reset)
{
    return m_rHub.LoadHunterFile(reset);
}

CConfigData* SHubHunterHost::GetConfig()
{
    // The address of an object the hub holds by reference, so it is never null and is not the
    // caller's to delete.
    return &m_rHub.GetConfig();
}

SGameItems* SHubHunterHost::GetGameItems()
{
    return &m_rHub.GetGameItems();
}

const platform::Installation& SHubHunterHost::GetInstallation()
{
    return m_rHub.GetInstallation();
}

std::string SHubHunterHost::GetBasePath()
{
    return m_rHub.GetBasePath().ToString();
}

void SHubHunterHost::ShowMessage(std::string_view text)
{
    // The program's own box needs a screen to stand on and a font to be read in.
    SAppScreen* screen = m_rHub.GetScreenManager().GetCurrentScreen();
    // Both conditions are tested at each call, so a message raised before a screen or font exists
    // still appears, in the platform's box.
    if (screen && m_rHub.GetGraphics().GetGlobalFont())
        m_rHub.GetGraphics().MessageBox(text, SMessageKind::Ok, screen);
    else
        platform::ShowMessageBox(text);
}

void SHubHunterHost::ShowFatalMessage(std::string_view text)
{
    // Unlike ShowMessage, this asks the application to quit, with EXIT_FAILURE as the exit code.
    m_rHub.GetApplication().QuitWithError(text, EXIT_FAILURE);
}

SObjectDefList* SHubHunterHost::GetObjectList()
{
    return m_rHub.GetGameLibrary().GetObjectList();
}

void SHubHunterHost::SetProperty(std::string_view name, std::string_view value)
{
    m_rHub.GetGameLibrary().SetProperty(name, value);
}

void SHubHunterHost::SaveWorld(SArchive& archive)
{
    m_rHub.GetGameLibrary().SaveWorld(archive);
}

void SHubHunterHost::LoadWorld(SArchive& archive)
{
    m_rHub.GetGameLibrary().LoadWorld(archive);
}

void SHubHunterHost::ClearWorld()
{
    m_rHub.GetGameLibrary().ClearWorld();
}

void SHubHunterHost::SaveVSDeer(SArchive& archive)
{
    m_rHub.GetGameLibrary().SaveVSDeer(archive);
}

void SHubHunterHost::LoadVSDeer(SArchive& archive)
{
    m_rHub.GetGameLibrary().LoadVSDeer(archive);
}
