/*
 * Routes each frame to the drawing pass that suits the running session and looks after the buffers
 * those passes fill. The passes are built once from the renderer's parts, and the hunt pass is
 * handed the scene drawer that model views use too. BeginHunt or BeginModelView allocates the draw
 * lists, then frames run through BeginFrame, RenderFrame and EndFrame, and EndSession drops the
 * contents while the passes themselves stay. Frame calls do nothing until CanDraw agrees.
 */
#include "world/renderer/frame_passes.h"

#include "world/passes/model_view.h"
#include "world/passes/texture_view.h"
#include "world/renderer/renderer_parts.h"
#include "world/renderer/world_queries.h"
#include "world/textures/texture_object.h"

#include <utility>

namespace {

// The inner lists are matched by position, so their order must follow the members of each nested
// parts struct.
SSceneDrawer::Parts SceneParts(SRendererParts& p, SWorldQueries& queries)
{
    return {.objects = {p.context, p.state, p.settings, p.camera, p.textures, p.lights, p.grid, p.shadows},
            .batched = {p.context, p.device, p.settings, p.camera, p.lights, p.textures, p.grid, p.groundTextures,
                        p.nearTrees, p.sky, &queries.shadows},
            .blended = {p.context, p.device, p.settings, p.lights, p.textures}};
}

SHuntFrame::Parts HuntParts(SRendererParts& p, SWorldQueries& queries)
{
    return {.context = p.context,
            .state = p.state,
            .settings = p.settings,
            .device = p.device,
            .camera = p.camera,
            .lights = p.lights,
            .tracks = p.tracks,
            .grid = p.grid,
            .sky = {p.context, p.device, p.settings, p.camera, p.textures, p.tracks, p.sky},
            .shading = {p.context, p.settings, p.tracks, p.treeKinds, p.grid, queries.ground, p.nearTrees},
            .ground = {p.context, p.state, p.settings, p.grid, p.nearTrees},
            .trees = {p.context, p.state, p.settings, p.textures, p.treeKinds, p.grid},
            .shadows = {p.context, p.tracks, queries.shadows, p.shadows},
            .flares = {p.device, p.state, p.textures, p.groundTextures, p.tracks, p.grid, queries.tracer},
            .viewModels = {p.context, p.state, p.device, p.camera, p.sky}};
}

} // namespace

// The hunt pass takes m_Scene by name here, so m_Scene must stay declared before m_Hunt: members
// are built in declaration order, not in the order of this list.
SFramePasses::SFramePasses(SRendererParts& parts, SWorldQueries& queries)
    : m_rParts(parts), m_Scene(SceneParts(parts, queries)), m_Hunt(HuntParts(parts, queries), m_Scene),
      m_ShotView({parts.device, parts.settings, parts.camera, parts.sky})
{
}

void SFramePasses::BeginHunt()
{
    m_Scene.GetLists().Allocate();
    m_Hunt.GetVisibleCells().Reserve(m_rParts.settings.viewRange);
    m_bFirstHuntFrame = true;
}

void SFramePasses::BeginModelView()
{
    m_Scene.GetLists().Allocate();
}

void SFramePasses::EndSession()
{
    m_bFirstHuntFrame = false;
    // Assigning fresh objects empties the lists in place, so the passes keep working on the same
    // members when the next session allocates again.
    m_Scene.GetLists() = SDrawLists();
    m_Hunt.GetVisibleCells() = {};
    m_rParts.shadows = SShadowPool();
}

bool SFramePasses::CanDraw(SSessionType type) const
{
    // At most one session type can pass, since each call compares against the same sessionType.
    // Without a raster nothing is drawn, even in a ready session.
    return m_rParts.state.ready && m_rParts.state.sessionType == type && m_rParts.device.GetRaster();
}

void SFramePasses::BeginFrame()
{
    if (CanDraw(SSessionType::Hunt))
        m_Hunt.Hunt_BeginFrame();
}

void SFramePasses::RenderFrame()
{
    if (CanDraw(SSessionType::Hunt))
        m_Hunt.Hunt_RenderFrame();
    else if (CanDraw(SSessionType::ModelView))
        QFMV_RenderFrame({m_rParts.context, m_rParts.state, m_rParts.settings, m_rParts.device, m_rParts.lights,
                          m_rParts.sceneItems},
                         m_Scene);
}

void SFramePasses::EndFrame()
{
    // Returning here leaves m_bFirstHuntFrame set, so a frame that could not be drawn does not use
    // up the one packing of the session.
    if (!CanDraw(SSessionType::Hunt))
        return;
    m_Hunt.Hunt_EndFrame();
    // What the first frame did not draw waits for another hour or another place: the skies of the other
    // times of day, the textures of what is out of sight.
    if (std::exchange(m_bFirstHuntFrame, false))
        m_rParts.textures.PackWaitingTextures();
}

int SFramePasses::RenderToTexture(int16_t textureIndex, float fov, float secondFov, STextureArea& area)
{
    SD3D6Lock* texture = m_rParts.textures.Find(textureIndex);
    // The answer 0 covers both a picture that was not drawn and one that fitted the clip
    // rectangle.
    if (!(CanDraw(SSessionType::Hunt) || CanDraw(SSessionType::ModelView)) || !texture || !texture->GetSurface())
        return 0;

    STextureView view({m_rParts.state, m_rParts.device, m_rParts.camera}, *texture, fov, secondFov, area);
    if (!view.IsOpen())
        return 0;
    // The view must be open before this and still alive for the copy after it. EndFrame is not
    // involved, so a picture made before the first full frame does not trigger the texture
    // packing.
    RenderFrame();
    view.CopyFrame();
    return view.FitsClipRect() ? 0 : 1;
}

void SFramePasses::SetShotView(int viewCells, float eyeHeight, uint32_t fogStart, uint32_t fogEnd)
{
    // Only the session type is tested, not readiness or the raster, so a hunt still being set up
    // can take this call.
    if (m_rParts.state.sessionType != SSessionType::Hunt)
        return;
    if (viewCells >= 1)
        m_ShotView.Enter(viewCells, eyeHeight, static_cast<float>(fogStart), static_cast<float>(fogEnd));
    else
        m_ShotView.Leave();

    m_Scene.Reset();
    m_Scene.GetLists().Allocate(viewCells);
    m_Hunt.GetVisibleCells().Reserve(m_rParts.settings.viewRange / 2);
}
