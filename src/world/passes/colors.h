// Vertex colours, which are 0xAARRGGBB.
#pragma once

#include "core/math/maths.h"

#include <algorithm>
#include <cstdint>

inline constexpr uint32_t kOpaqueAlpha = 0xFF000000;
inline constexpr uint32_t kWhiteVertex = 0xFFFFFFFF;

// Truncates, and keeps the value within a byte.
constexpr uint8_t ToChannel(float value)
{
    return static_cast<uint8_t>(std::clamp(FloatToInt(value), 0, 255));
}

constexpr uint32_t MakeColor(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue)
{
    return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}

// The channels run from 0 to 1.
constexpr uint32_t MakeColorFromShares(uint8_t alpha, float red, float green, float blue)
{
    return MakeColor(alpha, ToChannel(red * 255.0f), ToChannel(green * 255.0f), ToChannel(blue * 255.0f));
}

constexpr uint32_t MakeGrey(uint8_t alpha, uint8_t level)
{
    return MakeColor(alpha, level, level, level);
}

constexpr uint32_t WithAlpha(uint32_t color, uint8_t alpha)
{
    return (color & ~kOpaqueAlpha) | uint32_t{alpha} << 24;
}

// Darkens the colour to level / 256 and keeps its alpha; or, with `opaque`, gives the level's own grey.
constexpr uint32_t ModulateColour(uint32_t color, uint8_t level, bool opaque)
{
    const auto scaled = [=](int shift) { return static_cast<uint8_t>((color >> shift & 0xFF) * level >> 8); };
    return opaque ? MakeGrey(255, level) : MakeColor(color >> 24, scaled(16), scaled(8), scaled(0));
}
