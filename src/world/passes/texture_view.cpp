/*
 * Redirects the camera to a rectangle as large as the chosen part of a texture, and puts the
 * camera back when the object goes out of scope. The constructor saves the camera's state before
 * changing it, the caller draws, and CopyFrame moves the pixels over. The texture is held by
 * reference and must outlive the view.
 */
#include "world/passes/texture_view.h"

#include "world/device/render_device.h"
#include "world/scene/camera.h"
#include "world/session/parser_state.h"
#include "world/textures/texture_object.h"

#include <algorithm>

namespace {

// The model view ends a texel short of the area's right and bottom edges.
SRect ToTexels(STextureArea& area, const SD3D6Lock& texture, SSessionType session)
{
    // Written back through the reference, so the caller's area stays clamped.
    for (float* fraction : {&area.left, &area.top, &area.right, &area.bottom})
        *fraction = std::clamp(*fraction, 0.0f, 1.0f);
    const float width = texture.GetWidth();
    const float height = texture.GetHeight();
    const float inset = session == SSessionType::ModelView ? 1.0f : 0.0f;
    return {FloatToInt(width * area.left), FloatToInt(height * area.top), FloatToInt(width * area.right - inset),
            FloatToInt(height * area.bottom - inset)};
}

} // namespace

STextureView::STextureView(const Parts& parts, SD3D6Lock& texture, float fov, float secondFov, STextureArea& area)
    : m_Parts(parts), m_rTexture(texture), m_FormerProjection(parts.camera.GetProjection()),
      m_rFormerView(parts.camera.GetViewRect()), m_rFormerClip(parts.camera.GetClipRect())
{
    const SRect texels = ToTexels(area, texture, parts.state.sessionType);
    m_Corner = texels.TopLeft();
    // Strictly smaller in both directions: an area as large as the clip rectangle counts as not
    // fitting.
    m_bFits = texels.Width() < m_rFormerClip.Width() && texels.Height() < m_rFormerClip.Height();
    // Cut to the render target, so an area larger than it is drawn and copied only in part.
    m_rFrame = SRect::At(m_bFits ? m_rFormerClip.TopLeft() : SPoint{}, texels.GetSize())
                   .Intersection(parts.device.GetRaster()->GetRenderTarget()->Bounds());

    // Only the fields of view change; the near and far planes are carried over.
    parts.camera.SetProjection({fov, secondFov, m_FormerProjection.nearPlane, m_FormerProjection.farPlane});
    m_bOpen = parts.camera.SetViewport(m_rFrame, m_rFrame);
    parts.camera.UpdateTransforms();
}

STextureView::~STextureView()
{
    m_Parts.camera.SetProjection(m_FormerProjection);
    m_Parts.camera.SetViewport(m_rFormerView, m_rFormerClip);
    // Comes last, once both the projection and the viewport are back.
    m_Parts.camera.UpdateTransforms();
}

// Only what was drawn is copied, so that the texture's other parts stay as they are.
void STextureView::CopyFrame()
{
    // Source and destination have the same size, so nothing is stretched, even where the frame was
    // cut.
    m_rTexture.GetSurface()->Level(0).Blit(*m_Parts.device.GetRaster()->GetRenderTarget(),
                                           SRect::At(m_Corner, m_rFrame.GetSize()), m_rFrame);
}
