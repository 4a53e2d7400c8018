#include "app/wiring/display_users.h"

#include "app/dialogs/command_dialog.h"
#include "app/hub/game_objects.h"
#include "app/messages/message_handler.h"
#include "app/screens/screen_manager.h"

void SHubDisplayUsers::HandOverSurfaces(SSurfaceDC& atlas, SSurfaceDC& background)
{
    m_rHub.GetScreenManager().SetSurfaces(&atlas, &background);
}

void SHubDisplayUsers::ReleaseSurfaces()
{
    m_rHub.GetScreenManager().ReleaseScreenSurfaces();
    if (SCommandDialog* console = m_rHub.GetMsgHandler().GetConsole())
        console->ReleaseSurface();
}

void SHubDisplayUsers::RestoreSurfaces(SDXDraw& display)
{
    m_rHub.GetScreenManager().RestoreScreenSurfaces(&display);
    if (SCommandDialog* console = m_rHub.GetMsgHandler().GetConsole())
        console->RestoreSurface(&display);
}

void SHubDisplayUsers::ForgetSurfaces()
{
    m_rHub.GetScreenManager().ForgetSurfaces();
}

void SHubDisplayUsers::RedrawScreen()
{
    m_rHub.GetScreenManager().DrawCurrentScreen();
}
