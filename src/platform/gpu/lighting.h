// The lights and the material that the 3D device lights vertices with.
#pragma once

#include <cstdint>

namespace platform {

// Lights beyond this many enabled ones, counted from index 0, are not used.
constexpr int kMaxActiveLights = 8;
// The square root of the largest float.
constexpr float kMaxLightRange = 1.8446744e19f;

struct Float3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    bool operator==(const Float3&) const = default;
};

struct ColorValue {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    bool operator==(const ColorValue&) const = default;
};

struct Material {
    ColorValue diffuse;
    ColorValue ambient;
    ColorValue specular;
    ColorValue emissive;
    float power = 0.0f;

    bool operator==(const Material&) const = default;
};

enum class LightType : int32_t { Point = 1, Directional = 3 };

// Position and direction are in world space; the direction is the one in which the light travels.
struct Light {
    LightType type = LightType::Directional;
    ColorValue diffuse{1.0f, 1.0f, 1.0f, 0.0f};
    ColorValue specular;
    ColorValue ambient;
    Float3 position;
    Float3 direction{0.0f, 0.0f, 1.0f};
    float range = 0.0f;   // a point light reaches no farther
    float falloff = 1.0f; // kept only: neither type of light has a cone
    // Constant, linear and quadratic. All zero means no attenuation.
    float attenuation0 = 0.0f, attenuation1 = 0.0f, attenuation2 = 0.0f;

    bool operator==(const Light&) const = default;
};

} // namespace platform
