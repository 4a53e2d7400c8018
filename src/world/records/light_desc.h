// SLightDesc, a light as the screens and the game library describe it to the renderer.
#pragma once

#include "core/math/vector.h"

#include <cstdint>

namespace platform {
struct Light;
}

// Each channel from 0 to 1.
struct SRgb {
    static constexpr float kPerByteLevel = 1.0f / 255.0f;

    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;

    static constexpr SRgb FromBytes(uint8_t red, uint8_t green, uint8_t blue)
    {
        return {red * kPerByteLevel, green * kPerByteLevel, blue * kPerByteLevel};
    }

    bool operator==(const SRgb&) const = default;
    constexpr SRgb operator*(const SRgb& scale) const
    {
        return {red * scale.red, green * scale.green, blue * scale.blue};
    }
};

inline constexpr SRgb kWhiteRgb{1.0f, 1.0f, 1.0f};

struct SLightDesc {
    // Any other value is directional too.
    enum Type : int32_t { Directional = 0, Point = 1 };

    int32_t type = Directional;
    SVector direction{0.0f, -1.0f, 0.0f};
    float range = 2.0f;
    platform::Light* deviceLight = nullptr; // a table entry's record, which its table owns; else ignored
    int32_t spare = 0;
    float alpha = 1.0f;
    SRgb color = kWhiteRgb;
    SVector position;

    void SetDefaults() { *this = {.deviceLight = deviceLight}; }
};
