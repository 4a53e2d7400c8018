/*
 * Converts pixels to and from floats, and finds the axes in which a triangle's normal map is lit.
 * The pixel functions share ByteAt, which cuts one byte out by its shift.
 */
#include "world/textures/normal_maths.h"

#include <algorithm>

namespace {

constexpr float kByteRange = 255.0f;
constexpr float kNormalRange = 127.0f;
constexpr float kNormalZero = 128.0f;
constexpr float kSmallestTextureArea = 0.001f;

float ByteAt(uint32_t pixel, int shift)
{
    return float(pixel >> shift & 0xFF);
}

} // namespace

SWeightedNormal UnpackNormal(uint32_t pixel)
{
    // Byte 128 gives 0 and 255 gives 1, while 0 gives -128/127, a little below -1.
    const auto decode = [pixel](int shift) { return (ByteAt(pixel, shift) - kNormalZero) / kNormalRange; };
    return {{decode(16), decode(8), decode(0)}, ByteAt(pixel, 24) / kByteRange};
}

uint32_t PackColour(float alpha, const SVector& colour)
{
    return PackBytes(alpha * kByteRange, colour.z * kByteRange, colour.y * kByteRange, colour.x * kByteRange);
}

std::array<float, 4> UnpackColour4(uint32_t pixel)
{
    const auto channel = [pixel](int shift) { return ByteAt(pixel, shift) / kByteRange; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

SUnpackedColour UnpackColour(uint32_t pixel)
{
    const auto [blue, green, red, alpha] = UnpackColour4(pixel);
    return {{blue, green, red}, alpha};
}

void TangentBasis(const SVector& vertexNormal, const STangentCorner& a, const STangentCorner& b,
                  const STangentCorner& c, SVector& tangent, SVector& binormal, SVector& normal)
{
    // Each axis is solved alone, as a plane over u and v. With edges (1, 1, 0) and (0, 0, 1) the
    // cross product is (1, -1, 0), so the tangent gets 1 and the binormal 0.
    for (const auto axis : {&SVector::x, &SVector::y, &SVector::z}) {
        const auto edgeTo = [&](const STangentCorner& end) {
            return SVector{end.position.*axis - a.position.*axis, end.u - a.u, end.v - a.v};
        };
        const SVector plane = edgeTo(b).Cross(edgeTo(c));
        // This term holds just u and v, so the three axes pass or fail together.
        if (std::abs(plane.x) > kSmallestTextureArea) {
            tangent.*axis = -plane.y / plane.x;
            binormal.*axis = -plane.z / plane.x;
        }
    }
    tangent.Normalize();
    binormal.Normalize();
    normal = tangent.Cross(binormal).Normalized();
    // Negated after the cross product, which needs the binormal along +v.
    binormal.Negate();
    if (normal.Dot(vertexNormal) < 0.0f)
        normal.Negate();
}
