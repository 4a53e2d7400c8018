// A hunt's frame: runs the passes in their order, and mirrors the world in the water.
#pragma once

#include "world/passes/draw_setting.h"
#include "world/passes/flare_pass.h"
#include "world/passes/ground_pass.h"
#include "world/passes/shadow_scheduler.h"
#include "world/passes/sky_pass.h"
#include "world/passes/terrain_shading.h"
#include "world/passes/tree_pass.h"
#include "world/passes/view_model_pass.h"
#include "world/passes/visible_cells.h"

class SCamera;
class SRenderDevice;
class SRendererContext;
class SSceneDrawer;
class SSceneLights;
struct SParserState;
struct SRenderSettings;

class SHuntFrame {
public:
    // What the frame itself reads and changes, and the parts of the passes that it runs.
    struct Parts {
        SRendererContext& context;
        const SParserState& state;
        const SRenderSettings& settings;
        SRenderDevice& device;
        const SCamera& camera;
        SSceneLights& lights;
        SCelestialTracks& tracks;
        SWorldGrid& grid;
        SSkyPass::Parts sky;
        STerrainShading::Parts shading;
        SGroundPass::Parts ground;
        STreePass::Parts trees;
        SShadowScheduler::Parts shadows;
        SFlareParts flares;
        SViewModelParts viewModels;
    };

    SHuntFrame(const Parts& parts, SSceneDrawer& scene);

    // Finds the visible cells, which serve every frame that is drawn until the next call.
    void Hunt_BeginFrame();
    void Hunt_RenderFrame();
    void Hunt_EndFrame();

    SVisibleCells& GetVisibleCells() { return m_VisibleCells; }
    STerrainShading& GetShading() { return m_Shading; }

private:
    SDrawSetting FindSun() const;
    void ClearDepthAndStencil();
    void CollectWorld();
    void DrawWorld(const SDrawSetting& setting);
    void DrawReflection(SDrawSetting setting, float waterLevel);

    Parts m_Parts;
    SSceneDrawer& m_rScene;
    SVisibleCells m_VisibleCells;
    SSkyPass m_Sky;
    STerrainShading m_Shading;
    SGroundPass m_Ground;
    STreePass m_Trees;
    SShadowScheduler m_Shadows;
};
