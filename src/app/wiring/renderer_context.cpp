/*
 * Gives the renderer its view of the program: the catalog, game time, camera offset and drawing
 * switches are read from the hub when asked for. In the other direction, stage timings and fatal
 * errors are passed on to the hub's objects.
 */
#include "app/wiring/renderer_context.h"

#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "app/hub/application.h"
#include "app/hub/game_objects.h"
#include "core/settings/config_data.h"

SCatalog* SHubRendererContext::GetCatalog()
{
    return m_rHub.GetCatalog();
}

platform::LocalTime SHubRendererContext::GetGameTime() const
{
    return platform::ToLocalTime(m_rHub.GetGameItems().m_tGameTime);
}

SVector SHubRendererContext::GetCameraOffset() const
{
    // Needs a current hunt world, since the pointer is followed directly. The caller receives a
    // copy of the offset.
    return m_rHub.GetGameItems().m_pHuntWorld->m_vCameraOffset;
}

SRendererSwitches SHubRendererContext::GetSwitches() const
{
    const SAppSwitches& switches = m_rHub.GetSwitches();
    const CGraphicsData& graphics = m_rHub.GetConfig().graphics;
    // Four switches come from the program's own set and two from the graphics configuration, where
    // any non-zero number means on: a gfx_cloudlayers of 2 gives true.
    return {.modelTrees = switches.modelTrees,
            .spriteTrees = switches.spriteTrees,
            .lod = switches.lod,
            .billboard = switches.billboard,
            .skySprites = graphics.gfx_skysprites != 0,
            .cloudLayers = graphics.gfx_cloudlayers != 0};
}

void SHubRendererContext::SetStageTime(SRenderStage stage, int milliseconds)
{
    m_rHub.GetStageTimes().SetMilliseconds(static_cast<int>(stage), milliseconds);
}

void SHubRendererContext::ReportFatalError(std::string_view message, int exitCode)
{
    m_rHub.GetApplication().QuitWithError(message, exitCode);
}
