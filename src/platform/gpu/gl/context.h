// The window's OpenGL context as this folder uses it. Every binding and every fixed state is set
// through here, so that the driver hears only of real changes, whoever made the last one.
#pragma once

#include "platform/geometry.h"
#include "platform/gpu/capabilities.h"
#include "platform/gpu/diagnostics.h"
#include "platform/gpu/gl/fixed_state.h"
#include "platform/surface/pixel_format.h"

#include <epoxy/gl.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace platform {

class GlContext {
public:
    static constexpr int kUniformBindingCount = 3;

    // Opens the window if need be. Null when there is no context. It lasts as long as the window.
    static GlContext* Get();

    const std::string& RendererName() const { return m_sRendererName; }
    const DeviceCapabilities& Capabilities() const { return m_capabilities; }

    void BindFramebuffer(GLuint name);
    void UseProgram(GLuint name);
    void BindVertexArray(GLuint name);
    void BindUniformBuffer(int binding, GLuint name);
    // The stage's colour copy is on its own unit, the share of a keyed texture's texels that are not key
    // on kCoverageUnit plus the stage.
    static constexpr int kCoverageUnit = kTextureStageCount + 1;
    void BindTexture(int unit, GLuint texture, GLuint sampler);
    // The scissor rectangle is the viewport, or the part of it that is given.
    void SetViewport(const Rect& viewport, const std::optional<Rect>& scissor = {});
    void SetFixedState(const FixedState& state);

    // Textures hold 32-bit pixels, the top row first.
    GLuint CreateTexture(Size size, int levelCount = 1);
    void WriteTexture(GLuint texture, int level, Point to, const ConstPixelView& pixels);
    // The whole level, packed, into room for its 32-bit pixels.
    void ReadTexture(GLuint texture, int level, uint32_t* into);
    // One byte a texel, packed, which shaders read as red.
    GLuint CreateMaskTexture(Size size, int levelCount);
    void WriteMask(GLuint texture, int level, Size size, const uint8_t* bytes);
    // Makes it the texture that the calls which follow act on, on a unit that no shader reads.
    void EditTexture(GLuint texture);

    // A deleted name can be handed out again, so it must not be remembered as bound. 0 is ignored.
    void DeleteTexture(GLuint name);
    void DeleteFramebuffer(GLuint name);
    void DeleteVertexArray(GLuint name);
    void DeleteBuffer(GLuint name);

private:
    static constexpr int kEditUnit = kTextureStageCount;

    struct TexelLayout {
        GLint internalFormat;
        GLenum format;
    };

    GlContext();
    void ActivateUnit(int unit);
    GLuint CreateLevels(Size size, int levelCount, TexelLayout layout);

    std::string m_sRendererName;
    DeviceCapabilities m_capabilities;
    GLuint m_nFramebuffer = 0;
    GLuint m_nProgram = 0;
    GLuint m_nVertexArray = 0;
    std::array<GLuint, kUniformBindingCount> m_aUniformBuffers = {};
    std::array<GLuint, kCoverageUnit + kTextureStageCount> m_aTextures = {};
    std::array<GLuint, kCoverageUnit + kTextureStageCount> m_aSamplers = {};
    int m_nActiveUnit = 0;
    std::optional<Rect> m_rViewport;
    std::optional<Rect> m_rScissor;
    FixedState m_fixedState;
};

constexpr Size LevelSize(Size top, int level)
{
    return {std::max(top.width >> level, 1), std::max(top.height >> level, 1)};
}

GpuCounters& Counters();
bool AreDrawsDiscarded();

// For the draw hash. A value is hashed by its bytes, so it has no padding.
bool IsDrawHashing();
uint64_t HashBytes(std::span<const std::byte> bytes, uint64_t hash = 0);
template <class T>
uint64_t HashValue(const T& value, uint64_t hash = 0)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return HashBytes(std::as_bytes(std::span(&value, 1)), hash);
}
void AddToDrawHash(uint64_t value);

// Adds the time that it lives, on a clock that no test clock stops, to a counter.
class WallTimer {
public:
    explicit WallTimer(uint64_t& counter);
    ~WallTimer();
    WallTimer(const WallTimer&) = delete;
    WallTimer& operator=(const WallTimer&) = delete;

private:
    uint64_t& m_rCounter;
    int64_t m_iStart;
};

} // namespace platform
