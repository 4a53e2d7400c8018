/*
 * Builds the vertices and indices of the sky's shapes around the origin from constant tables.
 * Skybox faces and billboards come out as four-corner strips that need no indices, while the cloud
 * disc is a triangle list whose vertex order and index table must agree. The functions keep no
 * state, so they can be called in any order.
 */
#include "world/passes/sky_shapes.h"

#include "world/passes/colors.h"

namespace {

constexpr SVector kUp{0.0f, 1.0f, 0.0f};

// By SSkybox::Face.
constexpr SVector kFaceCorners[SSkybox::FaceCount][4] = {
    {{-1, 1, 1}, {-1, -1, 1}, {1, 1, 1}, {1, -1, 1}},     // front
    {{-1, 1, -1}, {-1, -1, -1}, {-1, 1, 1}, {-1, -1, 1}}, // left
    {{1, 1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, -1}}, // back
    {{1, 1, 1}, {1, -1, 1}, {1, 1, -1}, {1, -1, -1}},     // right
    {{-1, 1, 1}, {1, 1, 1}, {-1, 1, -1}, {1, 1, -1}},     // top
};

struct Pair {
    float first, second;
};

// Stops just short of 1, so that a face's far edge doesn't sample at the very border of its
// texture.
constexpr float kEdge = 0.999f;
constexpr Pair kSideCoordinates[4] = {{0, 0}, {0, kEdge}, {kEdge, 0}, {kEdge, kEdge}};
constexpr Pair kTopCoordinates[4] = {{0, kEdge}, {kEdge, kEdge}, {0, 0}, {kEdge, 0}};

// The x and z of the rim; the inner ring lies half-way out.
constexpr Pair kCloudRim[kCloudSpokes] = {{0, 1},  {0.7f, 0.7f},   {1, 0},  {0.7f, -0.7f},
                                          {0, -1}, {-0.7f, -0.7f}, {-1, 0}, {-0.7f, 0.7f}};

// Three triangles a spoke, built at compile time: one from the centre to the inner ring and two
// that fill the quad out to the rim. Vertex 0 is the centre, and spoke s has its inner point at 2s
// + 1 and its outer at 2s + 2. The modulo closes the disc: spoke 7 joins 15 and 16 to 1 and 2.
constexpr auto kCloudIndices = [] {
    std::array<uint16_t, kCloudSpokes * 9> indices{};
    auto out = indices.begin();
    for (int spoke = 0; spoke < kCloudSpokes; ++spoke) {
        const int inner = 2 * spoke + 1, outer = inner + 1;
        const int nextInner = 2 * ((spoke + 1) % kCloudSpokes) + 1, nextOuter = nextInner + 1;
        for (const int index : {0, inner, nextInner, inner, outer, nextInner, outer, nextOuter, nextInner})
            *out++ = static_cast<uint16_t>(index);
    }
    return indices;
}();

} // namespace

std::array<STexturedVertex, 4> MakeSkyboxFace(SSkybox::Face face, float distance, uint32_t color)
{
    std::array<STexturedVertex, 4> strip;
    for (std::size_t i = 0; i < strip.size(); ++i) {
        // The top has its own table because its corners run in another order than those of the
        // sides.
        const auto [u, v] = (face == SSkybox::Top ? kTopCoordinates : kSideCoordinates)[i];
        strip[i] = {kFaceCorners[face][i] * distance, color, u, v};
    }
    return strip;
}

std::array<SBillboardVertex, 4> MakeBillboard(const SMatrix& turn, float halfSize, float distance, uint32_t color)
{
    const auto corner = [&](float x, float y, float u, float v) {
        // Only the position is turned; the normal stays straight up whatever the matrix.
        return SBillboardVertex{turn.TransformDirection({x * halfSize, y * halfSize, distance}), kUp, color, u, v};
    };
    return {corner(-1, 1, 0.01f, 0.01f), corner(-1, -1, 0.01f, 0.99f), corner(1, 1, 0.99f, 0.01f),
            corner(1, -1, 0.99f, 0.99f)};
}

std::array<SD3D6LitVertex, 1 + 2 * kCloudSpokes> MakeCloudDisc(const SD3D6CloudPlane& plane, float radius)
{
    // The plane's height is a percentage of the radius: 20 with a radius of 500 puts the disc at
    // 100.
    const float height = radius * plane.height * 0.01f;
    const auto point = [&](float x, float z, uint8_t alpha) {
        // Maps -1 to 1 onto 0 to 1. The first texture pair is then scaled and shifted by the
        // plane, while the second keeps these plain values.
        const float u = 0.5f + x / 2.0f;
        const float v = 0.5f + z / 2.0f;
        return SD3D6LitVertex{.position = {x * radius, height, z * radius},
                              .normal = kUp,
                              .color = WithAlpha(kWhiteVertex, alpha),
                              .u = plane.offsetU + plane.scaleU * u,
                              .v = plane.offsetV + plane.scaleV * v,
                              .u2 = u,
                              .v2 = v};
    };

    std::array<SD3D6LitVertex, 1 + 2 * kCloudSpokes> disc{point(0.0f, 0.0f, 255)};
    for (int spoke = 0; spoke < kCloudSpokes; ++spoke) {
        const auto [x, z] = kCloudRim[spoke];
        // This order, inner before outer, is what the index table counts on.
        disc[2 * spoke + 1] = point(x / 2.0f, z / 2.0f, 128);
        disc[2 * spoke + 2] = point(x, z, 0);
    }
    return disc;
}

std::span<const uint16_t> GetCloudDiscIndices()
{
    return kCloudIndices;
}
