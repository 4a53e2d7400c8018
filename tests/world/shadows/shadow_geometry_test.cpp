/*
 * Tries the lowest projected v, the point-in-polygon test and the clipping of a segment to a box
 * on shapes small enough to work out by hand.
 */
#include "world/shadows/shadow_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(ShadowGeometry, TheLowestVertexIsTakenThroughTheMatrix)
{
    const STransformedVertex vertices[] = {{{0, 1, 0}}, {{0, 4, 0}}};
    SD3D6ShadowCaster caster{.shadowMatrix = SMatrix::Scaling(-2.0f)};
    EXPECT_FALSE(GetLowestProjectedV(caster));
    caster.vertices = vertices;
    // The minimum is sought after the matrix: y = 1 becomes -2 and y = 4 becomes -8.
    EXPECT_EQ(GetLowestProjectedV(caster), -8.0f);
}

TEST(ShadowGeometry, ANotchIsOutsideItsPolygon)
{
    const QFMTexCoord notched[] = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
    EXPECT_TRUE(IsPointInPolygon({1, 1}, notched));
    // At y = 3 the notch is open from about x = 0.67 to 3.33.
    EXPECT_FALSE(IsPointInPolygon({2, 3}, notched));
    EXPECT_FALSE(IsPointInPolygon({-1, 1}, notched));
}

TEST(ShadowGeometry, ASegmentIsShortenedToItsPartInTheBox)
{
    const QFMBox box{{0, 0, 0}, {2, 2, 2}};
    const struct {
        SVector start, end;
        bool meets;
        SVector newStart, newEnd;
    } cases[] = {
        {{6, 1, 1}, {-2, 1, 1}, true, {2, 1, 1}, {0, 1, 1}},
        {{1, 1, 1}, {1, 5, 1}, true, {1, 1, 1}, {1, 2, 1}},
        {{6, 1, 1}, {3, 1, 1}, false, {6, 1, 1}, {3, 1, 1}},
        {{6, 3, 1}, {-2, 3, 1}, false, {6, 3, 1}, {-2, 3, 1}},
    };
    // The bindings are copies, as the clip writes into start and end. A miss must leave both as
    // they were.
    for (auto [start, end, meets, newStart, newEnd] : cases) {
        EXPECT_EQ(ClipSegmentToBox(start, end, box, true), meets);
        EXPECT_EQ(std::pair(start, end), std::pair(newStart, newEnd));
    }
}

} // namespace
