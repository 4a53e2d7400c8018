#include "models/instance/model_handle.h"
#include "models/model/model_data.h"
#include "world/geometry/placement.h"
#include "world/geometry/tag_transform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// All the vertices at once must come out bit for bit as each one alone: drawing, traces and decals
// transform them one way or the other. Any count, as the vertices go in groups with some left over.
TEST(Placement, TheVerticesTransformedTogetherAreThoseTransformedOneByOne)
{
    QFMFrame first, second;
    for (int i = 0; i < 16; ++i) {
        const float f = static_cast<float>(i);
        first.positions.push_back({f * 1.3f, -f * 0.7f, 2.1f - f});
        first.normals.push_back(SVector{f, 1.0f, -0.5f * f}.Normalized());
        second.positions.push_back({f * 0.9f + 3.0f, f * 1.1f, f * f * 0.2f});
        second.normals.push_back(SVector{-f, 0.3f, f}.Normalized());
    }
    const SMatrix turn = GetObjectRotation({0.3f, -1.2f, 0.1f});
    const SPlacement placement = SPlacement{}.Inner({100.5f, -3.25f, 7.0f}, 1.7f, turn);

    const struct {
        const QFMFrame* next;
        float blend;
    } cases[] = {{nullptr, 0.0f}, {&second, 0.0f}, {&second, 0.37f}, {&second, 1.0f}};
    for (const auto& c : cases) {
        const QFMRenderState frames{.frame = &first, .nextFrame = c.next, .blend = c.blend};
        for (std::size_t count = 0; count <= first.positions.size(); ++count) {
            std::vector<STransformedVertex> together(count);
            TransformFirstVertices(frames, placement, together);
            for (int i = 0; i < std::ssize(together); ++i) {
                const STransformedVertex alone = TransformVertex(frames, i, placement);
                EXPECT_EQ(together[i].position, alone.position) << c.blend << ", " << count << ", vertex " << i;
                EXPECT_EQ(together[i].normal, alone.normal) << c.blend << ", " << count << ", vertex " << i;
            }
        }
    }
}

} // namespace
