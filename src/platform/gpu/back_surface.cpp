/*
 * Keeps one picture both in memory and in a texture behind a framebuffer, and copies between them
 * only when an access needs it. One rectangle for each side marks what is newer there.
 * BindFramebuffer prepares an access by the GPU and may upload; BeforeAccess prepares one through
 * memory and may read back. A write empties the other side's rectangle and widens its own, so the
 * copy has to come first. The GL objects are made on first use.
 */
#include "platform/gpu/back_surface.h"

#include "platform/gpu/gl/context.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Asks about the framebuffer that is bound, so callers bind theirs first.
bool IsFramebufferComplete()
{
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Whether the access must wait for the part that is newer on the other side. A write always must,
// unless it replaces that part whole: changes are tracked by one rectangle around them all.
bool MustFetch(const Rect& newer, const Rect& area, Access access)
{
    if (newer.IsEmpty())
        return false;
    if (access == Access::Read)
        return !newer.Intersection(area).IsEmpty();
    // With (0,0)-(10,10) newer, replacing only (0,0)-(5,5) must still fetch: the write then clears
    // the other side's mark, and the rest would be lost.
    return access == Access::Modify || !area.Contains(newer);
}

} // namespace

std::span<const DepthFormat> DepthFormats()
{
    static constexpr DepthFormat kFormats[] = {{32, 8}, {16, 0}};
    return kFormats;
}

// Everything starts as newer in memory, so the first GPU access that needs old pixels uploads the
// whole surface.
BackSurface::BackSurface(Size size) : Surface(size), m_rNewerInMemory(Bounds()), m_rChangedSincePresent(Bounds()) {}

BackSurface::~BackSurface()
{
    // Without a framebuffer there is no texture or depth buffer either, so no context is needed.
    if (!m_nFramebuffer)
        return;
    DetachDepthBuffer();
    GlContext::Get()->DeleteFramebuffer(m_nFramebuffer);
    GlContext::Get()->DeleteTexture(m_nColorTexture);
}

bool BackSurface::CreateFramebuffer(GlContext& context)
{
    if (m_nFramebuffer)
        return true;
    m_nColorTexture = context.CreateTexture(GetSize());
    glGenFramebuffers(1, &m_nFramebuffer);
    context.BindFramebuffer(m_nFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_nColorTexture, 0);
    if (IsFramebufferComplete())
        return true;

    // Zeroed names let a later call try again and keep the destructor from deleting them twice.
    context.DeleteFramebuffer(std::exchange(m_nFramebuffer, 0));
    context.DeleteTexture(std::exchange(m_nColorTexture, 0));
    return false;
}

bool BackSurface::AttachDepthBuffer(DepthFormat format, std::string_view label)
{
    GlContext* context = GlContext::Get();
    if (!context || std::ranges::count(DepthFormats(), format) == 0 || !CreateFramebuffer(*context))
        return false;
    // The old buffer goes only after the checks above, so an unknown format leaves it in place. A
    // failure further down leaves none.
    DetachDepthBuffer();

    // Both formats get 24 bits of depth: 16 would make distant ground flicker, and save nothing.
    const bool hasStencil = format.stencilBits > 0;
    glGenRenderbuffers(1, &m_nDepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_nDepthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, hasStencil ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT24, Width(), Height());
    if (!label.empty() && epoxy_has_gl_extension("GL_KHR_debug"))
        glObjectLabel(GL_RENDERBUFFER, m_nDepthBuffer, static_cast<GLsizei>(label.size()), label.data());

    context->BindFramebuffer(m_nFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                              GL_RENDERBUFFER, m_nDepthBuffer);
    if (!IsFramebufferComplete()) {
        DetachDepthBuffer();
        return false;
    }
    context->SetViewport(Bounds());
    // GL clears heed the scissor test and write masks, so state is set before the clear.
    context->SetFixedState({});
    glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.0f, 0);
    // Holds the format asked for, not the 24 bits in use, and is set only on success.
    m_depthFormat = format;
    return true;
}

void BackSurface::DetachDepthBuffer()
{
    if (!m_nDepthBuffer)
        return;
    // Deleting detaches it from the framebuffer that is bound.
    GlContext::Get()->BindFramebuffer(m_nFramebuffer);
    glDeleteRenderbuffers(1, &m_nDepthBuffer);
    m_nDepthBuffer = 0;
    m_depthFormat.reset();
}

bool BackSurface::BindFramebuffer(GlContext& context, const Rect& area, Access access)
{
    if (!CreateFramebuffer(context))
        return false;
    // Must run before the marks change. If memory is newer in (0,0)-(10,10) and (0,0)-(5,5) is to
    // be modified, all of the former goes up, and only the latter is then marked newer in the
    // framebuffer.
    if (MustFetch(m_rNewerInMemory, area, access))
        Upload(context);
    if (access != Access::Read) {
        m_rNewerInMemory = {};
        m_rNewerInFramebuffer = m_rNewerInFramebuffer.Union(area);
        m_rChangedSincePresent = m_rChangedSincePresent.Union(area);
        ++m_nChanges;
    }
    // Needed even after CreateFramebuffer, which binds nothing when the framebuffer exists
    // already.
    context.BindFramebuffer(m_nFramebuffer);
    return true;
}

bool BackSurface::BindFramebufferIfNewer(GlContext& context) const
{
    // False also means that nothing was bound: memory then holds the current picture.
    if (m_rNewerInFramebuffer.IsEmpty())
        return false;
    context.BindFramebuffer(m_nFramebuffer);
    return true;
}

void BackSurface::BeforeAccess(const Rect& area, Access access)
{
    // The mirror of BindFramebuffer. ReadBack needs a framebuffer, which exists whenever this
    // rectangle has been filled there.
    if (MustFetch(m_rNewerInFramebuffer, area, access))
        ReadBack();
    if (access != Access::Read) {
        m_rNewerInFramebuffer = {};
        m_rNewerInMemory = m_rNewerInMemory.Union(area);
        m_rChangedSincePresent = m_rChangedSincePresent.Union(area);
        ++m_nChanges;
    }
}

void BackSurface::Upload(GlContext& context)
{
    // Takes the whole newer part, not just the area asked for, and empties the mark in the same
    // step.
    const Rect area = std::exchange(m_rNewerInMemory, {});
    if (IsDrawHashing()) {
        const ConstPixelView pixels = RawPixels().Section(area).AsConst();
        // The hash starts from the rectangle, so equal pixels at another place count as a
        // different upload. Rows are added one by one because those of a section need not adjoin
        // in memory.
        uint64_t hash = HashValue(area);
        for (int y = 0; y < area.Height(); ++y)
            hash = HashBytes(
                std::as_bytes(std::span(pixels.Row(y), size_t(area.Width()) * BytesPerPixel(pixels.format))), hash);
        AddToDrawHash(hash);
    }
    context.WriteTexture(m_nColorTexture, 0, area.TopLeft(), RawPixels().Section(area).AsConst());
    ++Counters().surfaceUploads;
    Counters().surfaceUploadPixels += static_cast<uint64_t>(area.Width()) * static_cast<uint64_t>(area.Height());
}

void BackSurface::ReadBack()
{
    const WallTimer timer(Counters().readBackMicroseconds);
    const Rect area = std::exchange(m_rNewerInFramebuffer, {});
    GlContext::Get()->BindFramebuffer(m_nFramebuffer);
    // Makes GL step a full surface row between lines, so a narrow area lands in its own columns.
    // This relies on memory rows of exactly Width() four-byte pixels.
    glPixelStorei(GL_PACK_ROW_LENGTH, Width());
    // Framebuffer row y goes to memory row y; nothing is flipped.
    glReadPixels(area.left, area.top, area.Width(), area.Height(), GL_BGRA, GL_UNSIGNED_BYTE,
                 RawPixels().At(area.left, area.top));
    // Zero is GL's default; a width left behind would misplace the rows of later reads.
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    ++Counters().readBacks;
    Counters().readBackPixels += static_cast<uint64_t>(area.Width()) * static_cast<uint64_t>(area.Height());
}

} // namespace platform
