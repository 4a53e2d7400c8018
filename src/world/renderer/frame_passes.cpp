#include "world/renderer/frame_passes.h"

#include "world/passes/model_view.h"
#include "world/passes/texture_view.h"
#include "world/renderer/renderer_parts.h"
#include "world/textures/texture_object.h"

SFramePasses::SFramePasses(SRendererParts& parts, SD3D6Parser& renderer)
    : m_rParts(parts), m_Scene(parts), m_Hunt(parts, m_Scene, renderer), m_ShotView(parts)
{
}

void SFramePasses::BeginHunt()
{
    m_Scene.GetLists().Allocate();
    m_Hunt.GetVisibleCells().Reserve(m_rParts.settings.viewRange);
}

void SFramePasses::BeginModelView()
{
    m_Scene.GetLists().Allocate();
}

void SFramePasses::EndSession()
{
    m_Scene.GetLists() = SDrawLists();
    m_Hunt.GetVisibleCells() = {};
    m_rParts.shadows = SShadowPool();
}

bool SFramePasses::CanDraw(SSessionType type) const
{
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
        QFMV_RenderFrame(m_rParts, m_Scene);
}

void SFramePasses::EndFrame()
{
    if (CanDraw(SSessionType::Hunt))
        m_Hunt.Hunt_EndFrame();
}

int SFramePasses::RenderToTexture(int16_t textureIndex, float fov, float secondFov, STextureArea& area)
{
    SD3D6Lock* texture = m_rParts.textures.Find(textureIndex);
    if (!(CanDraw(SSessionType::Hunt) || CanDraw(SSessionType::ModelView)) || !texture || !texture->GetSurface())
        return 0;

    STextureView view(m_rParts, *texture, fov, secondFov, area);
    if (!view.IsOpen())
        return 0;
    RenderFrame();
    view.CopyFrame();
    return view.FitsClipRect() ? 0 : 1;
}

void SFramePasses::SetShotView(int viewCells, float eyeHeight, uint32_t fogStart, uint32_t fogEnd)
{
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
