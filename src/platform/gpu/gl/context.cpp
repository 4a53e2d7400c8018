/*
 * Keeps a copy of what is bound and set in the OpenGL context and calls the driver only where a
 * new value differs from that copy. Binding calls, texture edits and deletions all go through the
 * same remembered names, so a direct OpenGL call that changes one of them would make later changes
 * go missing. Texture creation and transfers work on a unit of their own and put the pixel store
 * settings back afterwards, since the other transfers count on the defaults.
 */
#include "platform/gpu/gl/context.h"

#include "platform/window/window.h"

#include <malloc.h>

#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr int kBytesPerTexel = 4;

// Notes the new value, and tells whether it is one.
template <class T>
bool Changes(T& current, const T& wanted)
{
    // The old value comes back from the exchange while the new one is already stored, so the
    // caller must send it whenever this is true. For an optional that is still empty, the first
    // value always counts as a change.
    return std::exchange(current, wanted) != wanted;
}

// OpenGL itself resets the current context's bindings of a deleted name to 0, so the copy does the
// same in each slot that held it.
template <class Names>
void Forget(Names& bound, GLuint name)
{
    std::replace(bound.begin(), bound.end(), name, GLuint{0});
}

bool IsSoftwareRasteriser(std::string_view renderer)
{
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

// The software rasteriser takes tens of megabytes from the heap for each frame's state changes and
// frees them again. Left to itself the heap hands them back to the system every time, and faulting
// them in again takes longer than the drawing.
void KeepFreedMemory()
{
    constexpr int kKeptBytes = 256 << 20;
    constexpr int kLargestHeapBlock = 32 << 20; // the first setting stops this limit from adapting itself
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
}

} // namespace

GlContext* GlContext::Get()
{
    // A failed attempt leaves this null, so the next call tries again.
    static GlContext* context = nullptr;
    if (!context) {
        const Window* window = Window::Open();
        if (window && window->HasContext())
            context = new GlContext;
    }
    return context;
}

GlContext::GlContext()
{
    if (const GLubyte* name = glGetString(GL_RENDERER))
        m_sRendererName = reinterpret_cast<const char*>(name);
    if (IsSoftwareRasteriser(m_sRendererName))
        KeepFreedMemory();
    else
        m_capabilities.anisotropicFiltering = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic");

    // Set once and left alone. The scissor test stays on because the viewport does not limit
    // clears, and the first vertex is chosen because OpenGL otherwise takes flat values from the
    // last.
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
}

void GlContext::BindFramebuffer(GLuint name)
{
    if (Changes(m_nFramebuffer, name))
        glBindFramebuffer(GL_FRAMEBUFFER, name);
}

void GlContext::UseProgram(GLuint name)
{
    if (Changes(m_nProgram, name))
        glUseProgram(name);
}

void GlContext::BindVertexArray(GLuint name)
{
    if (Changes(m_nVertexArray, name))
        glBindVertexArray(name);
}

void GlContext::BindUniformBuffer(int binding, GLuint name)
{
    if (Changes(m_aUniformBuffers[binding], name))
        glBindBufferBase(GL_UNIFORM_BUFFER, binding, name);
}

void GlContext::ActivateUnit(int unit)
{
    if (Changes(m_nActiveUnit, unit))
        glActiveTexture(GL_TEXTURE0 + unit);
}

void GlContext::BindTexture(int unit, GLuint texture, GLuint sampler)
{
    if (Changes(m_aTextures[unit], texture)) {
        // glBindTexture acts on the active unit, whereas glBindSampler below is told its unit.
        ActivateUnit(unit);
        glBindTexture(GL_TEXTURE_2D, texture);
    }
    if (Changes(m_aSamplers[unit], sampler))
        glBindSampler(unit, sampler);
}

void GlContext::SetViewport(const Rect& viewport, const std::optional<Rect>& scissor)
{
    if (Changes(m_rViewport, std::optional(viewport)))
        glViewport(viewport.left, viewport.top, viewport.Width(), viewport.Height());
    const Rect clip = scissor.value_or(viewport);
    if (Changes(m_rScissor, std::optional(clip)))
        glScissor(clip.left, clip.top, clip.Width(), clip.Height());
}

void GlContext::SetFixedState(const FixedState& state)
{
    // The former state is what the changes are measured against, so it is replaced only after they
    // are sent.
    state.SendChangesFrom(m_fixedState);
    m_fixedState = state;
}

void GlContext::EditTexture(GLuint texture)
{
    BindTexture(kEditUnit, texture, 0);
    // Needed even after BindTexture, which switches units only when the texture changes. If
    // texture 7 is still bound here but a draw has since activated unit 0, editing 7 again would
    // otherwise act on unit 0.
    ActivateUnit(kEditUnit);
}

GLuint GlContext::CreateTexture(Size size, int levelCount)
{
    // An unsized format lets the driver keep our byte order, which makes every transfer a plain copy.
    return CreateLevels(size, levelCount, {GL_RGBA, GL_BGRA});
}

GLuint GlContext::CreateMaskTexture(Size size, int levelCount)
{
    return CreateLevels(size, levelCount, {GL_R8, GL_RED});
}

GLuint GlContext::CreateLevels(Size size, int levelCount, TexelLayout layout)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    EditTexture(texture);
    // Without this limit OpenGL expects levels down to 1 by 1, and a shorter chain is incomplete
    // for mipmapped sampling.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levelCount - 1);
    for (int level = 0; level < levelCount; ++level) {
        // Each side halves but stops at 1: a top level of 8 by 2 is followed by 4 by 1 and 2 by 1.
        const auto [width, height] = LevelSize(size, level);
        glTexImage2D(GL_TEXTURE_2D, level, layout.internalFormat, width, height, 0, layout.format, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    return texture;
}

void GlContext::WriteMask(GLuint texture, int level, Size size, const uint8_t* bytes)
{
    EditTexture(texture);
    // By default rows start at multiples of 4 bytes, so a packed mask 5 texels wide would be read
    // 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.width, size.height, GL_RED, GL_UNSIGNED_BYTE, bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GlContext::WriteTexture(GLuint texture, int level, Point to, const ConstPixelView& pixels)
{
    EditTexture(texture);
    // OpenGL counts the row length in pixels: a pitch of 1024 bytes becomes 256. This lets a part
    // of a wider image be sent without copying it first.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pixels.pitch / kBytesPerTexel));
    glTexSubImage2D(GL_TEXTURE_2D, level, to.x, to.y, pixels.size.width, pixels.size.height, GL_BGRA, GL_UNSIGNED_BYTE,
                    pixels.bits);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void GlContext::ReadTexture(GLuint texture, int level, uint32_t* into)
{
    EditTexture(texture);
    glGetTexImage(GL_TEXTURE_2D, level, GL_BGRA, GL_UNSIGNED_BYTE, into);
}

void GlContext::DeleteTexture(GLuint name)
{
    Forget(m_aTextures, name);
    glDeleteTextures(1, &name);
}

void GlContext::DeleteFramebuffer(GLuint name)
{
    if (m_nFramebuffer == name)
        m_nFramebuffer = 0;
    glDeleteFramebuffers(1, &name);
}

void GlContext::DeleteVertexArray(GLuint name)
{
    if (m_nVertexArray == name)
        m_nVertexArray = 0;
    glDeleteVertexArrays(1, &name);
}

void GlContext::DeleteBuffer(GLuint name)
{
    Forget(m_aUniformBuffers, name);
    glDeleteBuffers(1, &name);
}

} // namespace platform
