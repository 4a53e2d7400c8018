// The surface on which a frame is put together: both a 2D canvas and the 3D device's target, in any
// order and also inside a scene.
//
// Its pixels exist twice, in memory and in a framebuffer. They cross over only when the other side
// next needs them, so a run of 2D or of 3D drawing costs one transfer however long it is.
#pragma once

#include "platform/gpu/capabilities.h"
#include "platform/surface/surface.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

class GlContext;

class BackSurface final : public Surface {
public:
    // Black, in the display format. It works as a plain surface even without a graphics context.
    explicit BackSurface(Size size);
    ~BackSurface() override;

    // Replaces the depth buffer by a cleared one. False for a format that DepthFormats() lacks, or
    // without a graphics context. The label is what graphics debuggers show.
    bool AttachDepthBuffer(DepthFormat format, std::string_view label = {});
    void DetachDepthBuffer();
    const std::optional<DepthFormat>& GetDepthFormat() const { return m_depthFormat; }

    // Where one copy is ahead of the other: what was drawn, on either side, since both last held the same pixels.
    Rect UnsyncedArea() const { return m_rNewerInMemory.Union(m_rNewerInFramebuffer); }

    // For this folder only: what changed, on either side, since presenting last took the picture, and the
    // mark that presenting took it. The presenter keeps a copy and sends it only what changed.
    Rect ChangedSincePresent() const { return m_rChangedSincePresent; }
    void MarkPresented() const { m_rChangedSincePresent = {}; }
    // Goes up at each access that may change pixels, so that a caller can tell whether a step drew anything.
    uint64_t ChangeCount() const { return m_nChanges; }

    // For this folder only: binds the framebuffer with its pixels made current, for that kind of
    // access to the area. False when it cannot be made.
    bool BindFramebuffer(GlContext& context, const Rect& area, Access access);
    // Binds it only if it holds pixels that memory lacks; it then holds all of them.
    bool BindFramebufferIfNewer(GlContext& context) const;

private:
    void BeforeAccess(const Rect& area, Access access) override;
    bool CreateFramebuffer(GlContext& context);
    void Upload(GlContext& context);
    void ReadBack();

    // Where one copy is ahead of the other. At least one of the two is always empty.
    Rect m_rNewerInMemory;
    Rect m_rNewerInFramebuffer;
    // Bookkeeping for the presenter, which sees the surface as a constant picture.
    mutable Rect m_rChangedSincePresent;
    uint64_t m_nChanges = 0;

    uint32_t m_nFramebuffer = 0;
    uint32_t m_nColorTexture = 0;
    uint32_t m_nDepthBuffer = 0;
    std::optional<DepthFormat> m_depthFormat;
};

} // namespace platform
