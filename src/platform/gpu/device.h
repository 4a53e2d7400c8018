// The 3D device: a fixed-function pipeline that draws onto a back surface.
//
// Space is left-handed, matrices are for row vectors, clip depth runs from 0 to w, y points down
// on the target and pixel centres lie on whole coordinates. Setting a state only records it; the
// work is done by the next draw.
#pragma once

#include "platform/geometry.h"
#include "platform/gpu/capabilities.h"
#include "platform/gpu/lighting.h"
#include "platform/gpu/states.h"
#include "platform/gpu/vertex_format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <span>

namespace platform {

class BackSurface;
class Texture;

// Row by row, the translation in the last row.
using Matrix4 = std::array<float, 16>;
constexpr Matrix4 kIdentityMatrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

enum class Transform { World, View, Projection };

// What a clear writes; what is left out stays.
struct ClearValues {
    std::optional<uint32_t> color = {}; // 0x00RRGGBB
    std::optional<float> depth = {};
    std::optional<uint8_t> stencil = {};
};

class Device {
public:
    // Null when the host has no usable graphics context. The target must outlive the device.
    static std::unique_ptr<Device> Create(BackSurface& target);
    ~Device();

    const DeviceCapabilities& Capabilities() const;

    // Also resets the viewport to the whole target, and lifts the scissor.
    void SetRenderTarget(BackSurface& target);
    BackSurface& RenderTarget() const;
    // False, and nothing changes, for a rectangle that is empty or reaches outside the target.
    bool SetViewport(const Rect& viewport);
    Rect Viewport() const;
    // Draws and clears touch only the part of the viewport inside it, nothing when that is empty. None
    // leaves them the whole viewport.
    void SetScissor(const std::optional<Rect>& scissor);
    const std::optional<Rect>& Scissor() const;

    void SetRenderState(RenderState state, StateValue value);
    StateValue GetRenderState(RenderState state) const;
    // Stages run from 0 to kTextureStageCount - 1.
    void SetStageState(int stage, StageState state, StateValue value);
    StateValue GetStageState(int stage, StageState state) const;
    void SetTexture(int stage, Texture* texture);
    Texture* GetTexture(int stage) const;

    void SetTransform(Transform transform, const Matrix4& matrix);
    const Matrix4& GetTransform(Transform transform) const;
    void SetTextureTransform(int stage, const Matrix4& matrix);
    const Matrix4& GetTextureTransform(int stage) const;
    // In world space: what has a x + b y + c z + d >= 0 is kept.
    void SetClipPlane(float a, float b, float c, float d);

    // Null is ignored.
    void SetMaterial(const Material* material);
    const Material& GetMaterial() const;
    void SetLight(int index, const Light& light);
    // Null for a light that was never set or enabled.
    const Light* GetLight(int index) const;
    // Enabling a light that was never set makes it a default Light.
    void EnableLight(int index, bool enable);
    bool IsLightEnabled(int index) const;

    // False when a scene is already open, or none is. The end of a scene starts the queued work.
    bool BeginScene();
    bool EndScene();

    // Touches the viewport only, whatever the write masks say.
    void Clear(const ClearValues& values);

    // The vertices are copied, so their memory can be used again at once. False when an index
    // names no vertex; nothing is drawn then.
    template <std::ranges::contiguous_range Vertices>
    requires Vertex<std::ranges::range_value_t<Vertices>>
    bool DrawPrimitive(Primitive primitive, const Vertices& vertices)
    {
        return Draw(primitive, std::ranges::range_value_t<Vertices>::kFormat, std::as_bytes(std::span(vertices)),
                    std::nullopt);
    }

    template <std::ranges::contiguous_range Vertices>
    requires Vertex<std::ranges::range_value_t<Vertices>>
    bool DrawIndexedPrimitive(Primitive primitive, const Vertices& vertices, std::span<const uint16_t> indices)
    {
        return Draw(primitive, std::ranges::range_value_t<Vertices>::kFormat, std::as_bytes(std::span(vertices)),
                    indices);
    }

    // The part of the viewport and the scissor that the vertices' triangles would touch if they were drawn
    // now, with a pixel to spare; empty when none of that is in view, or an index names no vertex. Without
    // indices the vertices are taken in order.
    template <std::ranges::contiguous_range Vertices>
    requires Vertex<std::ranges::range_value_t<Vertices>> Rect DrawnArea(Primitive primitive, const Vertices& vertices,
                                                                         std::span<const uint16_t> indices = {})
    const
    {
        return DrawnArea(primitive, std::ranges::range_value_t<Vertices>::kFormat, std::as_bytes(std::span(vertices)),
                         indices);
    }

    // Brings a texture's copy on the device up to date ahead of its use. Null is ignored.
    void PreLoad(Texture* texture);
    // Frees the device's copies of all managed textures; each returns when it is next used.
    void EvictManagedTextures();

private:
    struct Parts;

    explicit Device(std::unique_ptr<Parts> parts);
    bool Draw(Primitive primitive, VertexFormat format, std::span<const std::byte> vertices,
              std::optional<std::span<const uint16_t>> indices);
    Rect DrawnArea(Primitive primitive, VertexFormat format, std::span<const std::byte> vertices,
                   std::span<const uint16_t> indices) const;

    std::unique_ptr<Parts> m_pParts;
};

} // namespace platform
