/*
 * Runs one hunt frame from the lights to the flares, with the scene drawer's lists as the meeting
 * point of the passes. The ground, object, shadow and tree passes fill those lists, which are then
 * sorted and drawn, and drawn a second time through a mirror when there is water to reflect them.
 * The visible cells come from Hunt_BeginFrame, which must therefore run before Hunt_RenderFrame.
 * Depth is cleared between the stages, so their order decides what covers what.
 */
#include "world/passes/hunt_frame.h"

#include "world/device/device_matrix.h"
#include "world/device/render_device.h"
#include "world/passes/flare_pass.h"
#include "world/passes/scene_drawer.h"
#include "world/passes/view_model_pass.h"
#include "world/scene/camera.h"
#include "world/scene/celestial_tracks.h"
#include "world/scene/scene_lights.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/zone/world_grid.h"

using platform::RenderState;
using platform::Transform;

namespace {

// While it lives, all that is drawn is mirrored in the water, and shows only where open water was drawn.
// The scissor keeps the device from working over the rest of the target, where the stencil lets nothing through.
class WaterMirror {
public:
    // The former world matrix and scissor are read in the initializer list, before the body
    // replaces them.
    WaterMirror(SD3D6Raster& raster, float waterLevel, const platform::Rect& openWater)
        : m_rRaster(raster), m_FormerWorld(raster.GetDevice()->GetTransform(Transform::World)),
          m_Stencil(raster.GetStateCache(),
                    {.stencilEnable = true,
                     .stencilFunction = platform::Compare::Equal,
                     .stencilReference = SBlendedPass::OpenWater},
                    kStencilGroup),
          m_FormerScissor(raster.GetDevice()->Scissor())
    {
        // So that no gap opens between a bank and its reflection.
        constexpr float kOverlap = 0.05f;

        // Keeps what lies at or below the given height after mirroring. With the water at 10, a
        // treetop at 12 lands at 8 and stays, while a lake bed at 7 lands at 13 and is cut away.
        raster.GetDevice()->SetClipPlane(0.0f, -1.0f, 0.0f, waterLevel + kOverlap);
        raster.GetDevice()->SetScissor(openWater);
        // The plane is y = waterLevel, so a height y becomes twice the level minus y.
        Switch(true, ToDeviceMatrix(BuildReflectionMatrix({0.0f, 1.0f, 0.0f, -waterLevel})));
    }

    ~WaterMirror()
    {
        Switch(false, m_FormerWorld);
        m_rRaster.GetDevice()->SetScissor(m_FormerScissor);
    }

private:
    // Mirroring reverses the winding of triangles, so the raster and the state cache are told of
    // it along with the matrix. All four settings change together in both directions. The plane's
    // own values stay on the device when it is switched off.
    void Switch(bool on, const platform::Matrix4& world)
    {
        m_rRaster.SetReflectionPass(on);
        m_rRaster.GetStateCache().SetMirrored(on);
        m_rRaster.GetDevice()->SetTransform(Transform::World, world);
        m_rRaster.GetDevice()->SetRenderState(RenderState::ClipPlaneEnable, on);
    }

    SD3D6Raster& m_rRaster;
    platform::Matrix4 m_FormerWorld;
    SRenderStateOverride m_Stencil;
    // Empty when no scissor was set, and handed back as it was.
    std::optional<platform::Rect> m_FormerScissor;
};

// In the reflection even opaque things let the water through.
constexpr SD3DRenderStates kReflectedOpaque{.alphaBlendEnable = true,
                                            .destinationBlend = platform::Blend::InvSourceAlpha,
                                            .sourceBlend = platform::Blend::SourceAlpha,
                                            .depthEnable = true,
                                            .depthFunction = platform::Compare::Less,
                                            .depthWriteEnable = true};

} // namespace

SHuntFrame::SHuntFrame(const Parts& parts, SSceneDrawer& scene)
    : m_Parts(parts), m_rScene(scene), m_Sky(parts.sky), m_Shading(parts.shading),
      m_Ground(parts.ground, scene.GetLists()), m_Trees(parts.trees, scene.GetLists(), scene.GetObjectPass()),
      m_Shadows(parts.shadows, scene.GetLists())
{
}

// Precedes Hunt_RenderFrame, which shades and collects from the cells marked here.
void SHuntFrame::Hunt_BeginFrame()
{
    m_VisibleCells.Hunt_MarkVisibleCells(m_Parts.grid, m_Parts.camera, m_Parts.settings.viewRange);
    m_Parts.device.GetDevice()->BeginScene();
}

void SHuntFrame::Hunt_EndFrame()
{
    m_Parts.device.GetDevice()->EndScene();
}

void SHuntFrame::Hunt_RenderFrame()
{
    const STracedOperation traced(m_Parts.state, "Hunt_RenderFrame");
    const SStageTimer frameTimer(m_Parts.context, SRenderStage::Frame);
    m_Parts.context.GetFrameStatistics() = {};
    m_Shadows.ExpectShadowTextures();

    SDrawSetting setting = FindSun();
    m_Parts.lights.Hunt_UpdateLights(m_Parts.context, m_Parts.tracks, m_Parts.grid);
    // The sky is drawn before depth is cleared, so nothing that it leaves in the depth buffer can
    // hide the world. The box that it answers with is kept for the reflection.
    setting.skybox = m_Sky.Hunt_DrawSky();
    m_Shading.Hunt_RefreshShading();
    m_Shading.Hunt_ShadeSliceFor(m_VisibleCells.GetVisibleCells());
    ClearDepthAndStencil();
    CollectWorld();

    const SStageTimer drawTimer(m_Parts.context, SRenderStage::Draw);
    DrawWorld(setting);
    // The batched pass has finished them where it draws shadows; this is for a frame that draws none.
    m_Shadows.FinishShadowTextures();
    // View models are drawn against an empty depth buffer, so that ground or objects close to the
    // camera do not cut into them. The flares come last and so tint these models too.
    m_Parts.device.GetRaster()->ClearZBuffer();
    Hunt_DrawViewModels(m_Parts.viewModels, m_rScene);
    Hunt_DrawFlares(m_Parts.flares);
}

// Raised above the true sun, so that normal-mapped ground does not go black while that is low.
SDrawSetting SHuntFrame::FindSun() const
{
    const SRenderSettings& settings = m_Parts.settings;
    // The light direction points away from the sun, hence the subtraction. For light along (1, 0,
    // 0), a sun on the horizon, a raise of 1 gives (-0.71, 0.71, 0), which is 45 degrees up.
    const SVector direction =
        (SVector{0.0f, settings.GetSunRaise(), 0.0f} - m_Parts.tracks.GetLightDirection()).Normalized();
    return {.sunDirection = direction,
            .sunPosition = direction * settings.GetSunDistance() + m_Parts.grid.GetSkyCentre()};
}

void SHuntFrame::ClearDepthAndStencil()
{
    // The mirror tests the stencil for open water, so marks from an earlier frame must not survive
    // into this one.
    if (m_Parts.device.HasStencil())
        m_Parts.device.GetDevice()->Clear({.depth = 1.0f, .stencil = 0});
    else
        m_Parts.device.GetRaster()->ClearZBuffer();
}

void SHuntFrame::CollectWorld()
{
    // The passes below append to the lists, so emptying them comes first and sorting comes after
    // the last item.
    m_rScene.Reset();
    m_Ground.Hunt_CollectPolygons(m_VisibleCells.GetVisibleCells(), SFrameView(m_Parts.camera));
    m_rScene.GetObjectPass().Hunt_CollectObjects(m_VisibleCells.GetVisibleObjectCells());
    // The trees cast no shadow, so the silhouettes are filled while they are collected.
    m_Shadows.Hunt_ScheduleShadows();
    m_Trees.Hunt_CollectTrees(m_VisibleCells.GetVisibleCells());
    m_Shadows.Hunt_EmitShadows();
    m_rScene.Sort();
}

void SHuntFrame::DrawWorld(const SDrawSetting& setting)
{
    m_rScene.Draw(setting);
    const std::optional<float>& waterLevel = m_rScene.GetLists().waterLevel;
    // The world has to be drawn first, because the mirror relies on the open water that this
    // drawing marked in the stencil. No reflection is made without a water level, with the setting
    // at 0, or on a device without a stencil.
    if (waterLevel && m_Parts.settings.hunt.reflection > 0 && m_Parts.device.HasStencil())
        DrawReflection(setting, *waterLevel);
}

// Takes the setting by value, so the mirrored flag stays within this call.
void SHuntFrame::DrawReflection(SDrawSetting setting, float waterLevel)
{
    SD3D6Raster& raster = *m_Parts.device.GetRaster();
    setting.mirrored = true;
    const WaterMirror mirror(raster, waterLevel, m_rScene.GetOpenWaterArea());
    // Follows the mirror's construction, so the scissor is already in place. The mirrored world
    // lies beneath the surface, where the depth of the real bed and banks would hide it.
    raster.ClearZBuffer();
    {
        // The braces end this override before the blended items, which are not meant to be drawn
        // with the states for opaque things.
        const SRenderStateOverride seeThrough(raster.GetStateCache(), kReflectedOpaque, kBlendGroup | kDepthGroup);
        m_rScene.DrawBatches(setting);
    }
    m_rScene.DrawBlended(setting);
}
