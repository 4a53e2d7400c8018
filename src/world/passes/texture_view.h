// Drawing a frame into a part of a texture: it is drawn on the render target, and copied from there.
// While a texture view lives, the camera's viewport and fields of view are those of that part.
#pragma once

#include "world/records/texture_area.h"
#include "world/scene/camera.h"

class SD3D6Lock;
class SRenderDevice;
struct SParserState;
struct STextureArea;

class STextureView {
public:
    // What the pass reads, and what it changes.
    struct Parts {
        const SParserState& state;
        SRenderDevice& device;
        SCamera& camera;
    };

    // The texture must have a surface. Clamps the area.
    STextureView(const Parts& parts, SD3D6Lock& texture, float fov, float secondFov, STextureArea& area);
    ~STextureView();
    STextureView(const STextureView&) = delete;
    STextureView& operator=(const STextureView&) = delete;

    // False for an area without a pixel: draw nothing then.
    bool IsOpen() const { return m_bOpen; }
    // When it does not, the frame is drawn at the render target's corner.
    bool FitsClipRect() const { return m_bFits; }
    // Into the texture's first level.
    void CopyFrame();

private:
    Parts m_Parts;
    SD3D6Lock& m_rTexture;
    const SProjection m_FormerProjection;
    const SRect m_rFormerView;
    const SRect m_rFormerClip;
    SPoint m_Corner; // in the texture
    SRect m_rFrame;  // on the render target
    bool m_bFits = false;
    bool m_bOpen = false;
};
