#include "world/passes/model_view.h"

#include "platform/gpu/device.h"
#include "world/device/render_device.h"
#include "world/passes/scene_drawer.h"
#include "world/scene/scene_lights.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"

namespace {

// Without the switch, the models are drawn over what the screen has put there.
void QFMV_ClearTarget(SD3D6Raster& raster, const SModelViewSettings& settings)
{
    if (settings.clearSwitch)
        raster.ClearTarget(settings.clearColor);
}

void QFMV_DrawItems(std::span<const SParseQFMV> items, SObjectPass& objects)
{
    SD3D6DrawContext context = objects.MakeContext();
    for (const SParseQFMV& item : items)
        objects.DrawLinkedObject(context, item.object, item.flags);
}

} // namespace

void QFMV_RenderFrame(const SModelViewParts& parts, SSceneDrawer& scene)
{
    const STracedOperation traced(parts.state, "QFMV_RenderFrame");
    parts.context.GetFrameStatistics() = {};
    SD3D6Raster& raster = *parts.device.GetRaster();
    raster.GetDevice()->BeginScene();
    parts.lights.QFMV_SetLights();
    QFMV_ClearTarget(raster, parts.settings.modelView);
    raster.ClearZBuffer();

    scene.Reset();
    QFMV_DrawItems(parts.sceneItems, scene.GetObjectPass());
    scene.Sort();
    scene.Draw();
    raster.GetDevice()->EndScene();
}
