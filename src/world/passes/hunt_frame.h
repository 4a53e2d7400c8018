// A hunt's frame: runs the passes in their order, and mirrors the world in the water.
#pragma once

#include "world/passes/draw_setting.h"
#include "world/passes/ground_pass.h"
#include "world/passes/shadow_scheduler.h"
#include "world/passes/sky_pass.h"
#include "world/passes/terrain_shading.h"
#include "world/passes/tree_pass.h"
#include "world/passes/visible_cells.h"

class SSceneDrawer;

class SHuntFrame {
public:
    SHuntFrame(SRendererParts& parts, SSceneDrawer& scene, SD3D6Parser& renderer);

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

    SRendererParts& m_rParts;
    SSceneDrawer& m_rScene;
    SD3D6Parser& m_rRenderer;
    SVisibleCells m_VisibleCells;
    SSkyPass m_Sky;
    STerrainShading m_Shading;
    SGroundPass m_Ground;
    STreePass m_Trees;
    SShadowScheduler m_Shadows;
};
