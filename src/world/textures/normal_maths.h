// Normals and colours as 32-bit pixels, and the tangent space in which a normal map is lit.
#pragma once

#include "core/math/vector.h"

#include <array>
#include <cstdint>

struct SWeightedNormal {
    SVector normal;
    float magnitude = 0.0f;

    SVector Scaled() const { return normal * magnitude; }
};

// As truncating and then clamping to a byte, NaN giving 0, but without the way through a double.
constexpr uint32_t PackByte(float value)
{
    return value >= 255.0f ? 0xFFu : value > 0.0f ? static_cast<uint32_t>(value) : 0u;
}

// Written out rather than a loop over the four, which the compiler leaves a loop through memory.
constexpr uint32_t PackBytes(float alpha, float red, float green, float blue)
{
    return PackByte(alpha) << 24 | PackByte(red) << 16 | PackByte(green) << 8 | PackByte(blue);
}

// The magnitude in alpha; x, y and z in red, green and blue, with 128 for zero. Inline, as the ground
// packs one a vertex in every frame.
constexpr uint32_t PackNormal(const SVector& normal, float magnitude)
{
    constexpr float kByteRange = 255.0f;
    constexpr float kNormalRange = 127.0f;
    constexpr float kNormalZero = 128.0f;
    const auto encode = [](float value) { return value * kNormalRange + kNormalZero; };
    return PackBytes(magnitude * kByteRange, encode(normal.x), encode(normal.y), encode(normal.z));
}
SWeightedNormal UnpackNormal(uint32_t pixel);

// From 0 to 1, in the order of the bytes: x is blue, y green and z red.
struct SUnpackedColour {
    SVector colour;
    float alpha = 0.0f;
};

uint32_t PackColour(float alpha, const SVector& colour);
SUnpackedColour UnpackColour(uint32_t pixel);
// Blue, green, red, alpha.
std::array<float, 4> UnpackColour4(uint32_t pixel);

struct STangentCorner {
    SVector position;
    float u = 0.0f;
    float v = 0.0f;
};

// The tangent runs along +u, the binormal along -v, and the normal leans toward the vertex normal.
// A triangle without an area in the texture keeps the tangent and binormal that the caller gives.
void TangentBasis(const SVector& vertexNormal, const STangentCorner& a, const STangentCorner& b,
                  const STangentCorner& c, SVector& tangent, SVector& binormal, SVector& normal);
