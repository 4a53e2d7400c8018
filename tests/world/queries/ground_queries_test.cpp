/*
 * Checks what the world answers about the ground below a point: its height, its water, its texture
 * and its material. Points go in as renderer units, 16 to a unit of the zone, so zone positions
 * are multiplied by kUnit first. The height over a single triangle is tested by itself, and then a
 * started TestWorld answers through its renderer. The last test leaves the renderer out and puts
 * SGroundQueries over a bare SWorldGrid, because it has to rebuild the grid under the same queries
 * object.
 */
#include "tests/support/test_world.h"
#include "world/queries/ground_queries.h"
#include "world/queries/ground_triangle.h"

#include <gtest/gtest.h>

namespace {

constexpr float kUnit = kRendererUnitsPerZoneUnit;

TEST(GroundTriangle, CoversItsInsideEdgesAndCorners)
{
    // The plane through these corners is y = x, so a covered point must give back its own x as the
    // height. Seen from above, the triangle is x + z <= 8 with neither negative: (4, 4) lies right
    // on the long edge and counts, while (4.1, 4) adds up to 8.1 and doesn't.
    const STriangle corners{{{0, 0, 0}, {8, 8, 0}, {0, 0, 8}}};
    const SGroundTriangle slope{corners, PlaneThrough(corners[0], corners[1], corners[2])};
    const struct {
        float x, z;
        bool covered;
    } cases[] = {
        {2, 2, true}, {4, 4, true},     {4, 0, true},   {0, 4, true},  {0, 0, true},
        {0, 8, true}, {4.1f, 4, false}, {-1, 2, false}, {2, 9, false}, {NAN, 2, false},
    };
    for (const auto& c : cases) {
        const std::optional<float> height = TriangleHeightAt(c.x, c.z, slope);
        EXPECT_EQ(height.has_value(), c.covered) << c.x << ' ' << c.z;
        EXPECT_NEAR(height.value_or(0), c.covered ? c.x : 0, 1e-4) << c.x << ' ' << c.z;
    }

    // Seen from above this triangle is a line, and (2, 0) lies on it. An upright plane has no
    // single height there, so the answer must be empty.
    const STriangle wall{{{0, 0, 0}, {8, 0, 0}, {0, 8, 0}}};
    EXPECT_FALSE(TriangleHeightAt(2, 0, {wall, PlaneThrough(wall[0], wall[1], wall[2])}));
}

TEST(GroundQueries, RoughGroundFarFromTheOriginHasNoCracks)
{
    // With 128 cells of 8 zone units the area ends at 1024, and the loops cover its last 12 cells,
    // from 928 on. Floats are coarsest at the largest coordinates, where a point on a shared edge
    // could slip between two triangles.
    constexpr int kCells = 128;
    TestWorld world;
    world.zone =
        TestWorld::MakeZone(kCells, [](float x, float z) { return 60 + 9 * std::sin(x) * std::cos(z * 1.3f); });
    ASSERT_TRUE(world.StartHunt());

    // Corners, the middles of all edges, and points inside.
    for (float z = 8 * (kCells - 12); z < 8 * kCells; z += 2) {
        for (float x = 8 * (kCells - 12); x < 8 * kCells; x += 2) {
            // The heights lie between 51 and 69 zone units, so a 0 that stays here shows that no
            // triangle was found.
            double ground = 0, water = 0;
            world.renderer->GetGroundAndWaterHeight(x * kUnit, z * kUnit, ground, water);
            ASSERT_NEAR(ground, world.zone.GetGroundHeight(x, z) * kUnit, 0.01) << x << ' ' << z;
            ASSERT_EQ(world.renderer->GetGroundHeight(x * kUnit, z * kUnit), ground);
        }
    }
}

TEST(GroundQueries, WaterStandsAboveItsBedAndTheBorderIsContinued)
{
    TestWorld world;
    SD3D6Parser& renderer = *world.renderer;
    // Before a session there is no ground, and both answers are 0.
    EXPECT_EQ(renderer.GetGroundHeight(100, 100), 0);
    EXPECT_EQ(renderer.GetSurfaceHeight(100, 100), 0);
    ASSERT_TRUE(world.StartHunt());

    const SVector lake = TestWorld::kLakeBed * kUnit;
    const double level = TestWorld::kGroundLevel * kUnit, waterLevel = TestWorld::kWaterLevel * kUnit;
    const struct {
        double x, z, ground, water, surface;
    } cases[] = {
        {100, 100, level, level, level},
        {lake.x, lake.z, lake.y, waterLevel, waterLevel},
        {-500, 100, -1, -1, level}, // the pair is left alone
    };
    for (const auto& c : cases) {
        // The -1 shows whether the call wrote to the pair. At x = -500 it must not, although
        // GetSurfaceHeight still answers with the ground level there.
        double ground = -1, water = -1;
        renderer.GetGroundAndWaterHeight(c.x, c.z, ground, water);
        EXPECT_NEAR(ground, c.ground, 0.001) << c.x;
        EXPECT_NEAR(water, c.water, 0.001) << c.x;
        EXPECT_NEAR(renderer.GetSurfaceHeight(c.x, c.z), c.surface, 0.001) << c.x;
    }
}

TEST(GroundQueries, TextureAndCoordinatesAreThoseOfTheGroundTriangle)
{
    TestWorld world;
    ASSERT_TRUE(world.StartHunt());
    SD3D6Parser& renderer = *world.renderer;

    // The texture lies once over each cell of 128 units. Some of these are in line with a corner.
    for (const auto& [x, z] : {std::pair{32, 64}, {96, 112}, {0, 40}, {40, 0}, {0, 0}}) {
        // 256 is where the third cell begins, so x and z are distances into that cell: 32 / 128
        // gives u = 0.25 and 64 / 128 gives v = 0.5. At a distance of 0 the result must be 0 and
        // not the 1 of the neighbour that shares the edge.
        double u = -1, v = -1;
        renderer.GetGroundTexCoord(256 + x, 256 + z, u, v);
        EXPECT_NEAR(u, x / 128.0, 1e-5) << x << ' ' << z;
        EXPECT_NEAR(v, z / 128.0, 1e-5) << x << ' ' << z;
    }

    const int16_t grass = renderer.LoadTexture(TestWorld::kGrass);
    EXPECT_EQ(renderer.GetGroundMaterial(TestWorld::kLakeBed.x * kUnit, TestWorld::kLakeBed.z * kUnit), grass);
    // A material belongs to a triangle, not to a cell: (120, 120) is in the same cell as (10, 10)
    // and keeps its grass. The area is 16 * 128 = 2048 units wide, so z = 5000 is outside and the
    // change is refused.
    EXPECT_TRUE(renderer.SetGroundMaterial(10, 10, 3));
    EXPECT_EQ(renderer.GetGroundMaterial(20, 5), 3);
    EXPECT_EQ(renderer.GetGroundMaterial(120, 120), grass);
    EXPECT_EQ(renderer.GetGroundMaterial(-10, 10), SParser::kNoMaterial);
    EXPECT_FALSE(renderer.SetGroundMaterial(10, 5000, 3));
}

// The same points asked again, as the actors ask them frame after frame, and then over another area in the
// same grid.
TEST(GroundQueries, AnswersHoldOnlyForTheAreaThatGaveThem)
{
    const auto build = [](SWorldGrid& grid, const authoring::ZoneBuilder& zone) {
        grid.Init(zone.Contents());
        grid.Build(zone.Contents(), 0.2f, [](uint16_t material) { return material; });
    };
    const authoring::ZoneBuilder areas[] = {
        TestWorld::MakeZone(TestWorld::kCells, TestWorld::GetUsualHeight),
        TestWorld::MakeZone(TestWorld::kCells, [](float x, float z) { return 5 + x / 16 + z / 32; }),
    };
    const SVector points[] = {
        {100, 0, 100}, TestWorld::kLakeBed, TestWorld::kHillTop, {-3, 0, 40}, {127.5f, 0, 127.5f}};

    constexpr SGroundAsker kActors = SGroundAsker::Actors; // whose answers are kept
    SWorldGrid grid;
    // One queries object lives through every rebuild of the grid it was given, so answers kept for
    // one area could still be there when the next is asked.
    const SGroundQueries queries(grid);
    const auto expectAsFresh = [&](SWorldGrid& fresh, const char* area) {
        const SGroundQueries answers(fresh);
        // The first pass can meet answers kept from the area before, and the second repeats points
        // that were just asked. Both must equal exactly what a new grid gives. The values start at
        // -1 on both sides, so a point outside, such as x = -3, also compares as left alone.
        for (int pass = 0; pass < 2; ++pass) {
            for (const SVector& point : points) {
                const double x = point.x * kUnit, z = point.z * kUnit;
                double ground = -1, water = -1, freshGround = -1, freshWater = -1;
                queries.GetGroundAndWaterHeight(x, z, ground, water, kActors);
                answers.GetGroundAndWaterHeight(x, z, freshGround, freshWater);
                EXPECT_EQ(ground, freshGround) << area << ' ' << point.x;
                EXPECT_EQ(water, freshWater) << area << ' ' << point.x;
                EXPECT_EQ(queries.GetGroundHeight(x, z, kActors), answers.GetGroundHeight(x, z))
                    << area << ' ' << point.x;
                EXPECT_EQ(queries.GetSurfaceHeight(x, z, kActors), answers.GetSurfaceHeight(x, z))
                    << area << ' ' << point.x;
            }
        }
    };
    for (const char* area : {"usual", "sloping", "usual again"}) {
        const authoring::ZoneBuilder& zone = areas[area[0] == 's' ? 1 : 0];
        build(grid, zone);
        SWorldGrid fresh;
        build(fresh, zone);
        expectAsFresh(fresh, area);
    }
    // Clearing must drop the kept answers as well: from here on the points have to answer like a
    // grid that was never built.
    grid.Clear();
    SWorldGrid empty;
    expectAsFresh(empty, "none");
}

} // namespace
