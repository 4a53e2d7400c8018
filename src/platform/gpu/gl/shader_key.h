// The states that decide a shader's text. Each key gets a shader of its own with no branch on state
// in it, which on a software rasteriser fills more than twice as fast as one shader for all.
// Whatever has no effect is left at its default, so that it makes no new key.
#pragma once

#include "platform/gpu/states.h"
#include "platform/gpu/vertex_format.h"

#include <array>
#include <compare>

namespace platform {

struct DeviceState;

struct CombinerKey {
    TextureOperation operation = TextureOperation::Disable;
    TextureArgument argument1 = TextureArgument::Current;
    TextureArgument argument2 = TextureArgument::Current;

    auto operator<=>(const CombinerKey&) const = default;
};

struct StageKey {
    enum class Coordinates : uint8_t { Set0, Set1, Reflection };
    // A keyed texture reaches the device with its key texels 0. Without alpha in its format they alone have
    // alpha 0; with it, a second copy tells where they lie.
    enum class ColorKey : uint8_t { None, OpaqueTexture, AlphaTexture };

    CombinerKey color;
    CombinerKey alpha;
    bool textured = false;
    bool transformed = false;
    Coordinates coordinates = Coordinates::Set0;
    ColorKey colorKey = ColorKey::None;

    auto operator<=>(const StageKey&) const = default;
};

struct LightingKey {
    bool enabled = false;
    uint8_t directionalCount = 0;
    uint8_t count = 0;
    MaterialSource diffuse = MaterialSource::Material;
    MaterialSource ambient = MaterialSource::Material;
    MaterialSource specular = MaterialSource::Material;
    MaterialSource emissive = MaterialSource::Material;

    auto operator<=>(const LightingKey&) const = default;
};

struct ShaderKey {
    enum class Fog : uint8_t { None, Table, Vertex, Range, SpecularAlpha };

    static ShaderKey From(const DeviceState& state, VertexFormat format);

    auto operator<=>(const ShaderKey&) const = default;

    LightingKey lighting;
    bool specular = false;
    bool localViewer = false;
    bool flat = false;
    bool clipPlane = false;
    Fog fog = Fog::None;
    Compare alphaTest = Compare::Always;
    int stageCount = 0;
    std::array<StageKey, kTextureStageCount> stages;
};

} // namespace platform
