/*
 * Asks an actor world about the ground: heights, water, texture tags, free room and places to
 * stand. Each test first changes the zone or the textures if it needs to and then calls Start,
 * which brings up the renderer and gives it to the world, because the queries read the map through
 * that renderer. Positions are in zone units, on a map 128 units wide with cells of 8. Points off
 * the map and limits such as a zero radius or a tiny buffer are tried beside the plain cases.
 */
#include "tests/actors/scene/scene_fixture.h"

namespace {

using Queries = SceneTest;

constexpr SVector kLake = TestWorld::kLakeBed;
constexpr float kWater = TestWorld::kWaterLevel;

TEST_F(Queries, HeightsAreThoseOfTheMapAndZeroOffIt)
{
    EXPECT_EQ(world.GroundHeight(5, 5), 0.0) << "without a renderer";
    Start();
    const struct {
        double x, z, ground, surface;
    } cases[] = {{5, 5, kGround, kGround}, {kLake.x, kLake.z, kLake.y, kWater}, {-0.1, 5, 0, 0}, {5, 128.1, 0, 0}};
    for (const auto& c : cases) {
        // Filled with 7 so that a query which leaves the pair untouched off the map would be
        // noticed.
        SHeightPair heights{7, 7};
        world.HeightRange(c.x, c.z, heights);
        EXPECT_NEAR(world.GroundHeight(c.x, c.z), c.ground, 1e-4);
        EXPECT_NEAR(world.SecondHeight(c.x, c.z), c.surface, 1e-4);
        EXPECT_NEAR(heights.WaterDepth(), c.surface - c.ground, 1e-4);
    }
    // 15.9 / 8 is column 1 and 17 / 8 is row 2, with 16 cells to a row. CellX wraps at 256 instead
    // of stopping at the map's edge: 300 - 256 = 44.
    EXPECT_EQ(world.CellIndex(SVector{15.9f, 0, 17}), 1 + 2 * 16);
    EXPECT_EQ(world.CellX(SVector{300 * 8, 0, 0}), 44);
}

TEST_F(Queries, ClippingDependsOnFlightAndFlags)
{
    Start();
    // A walker is set on the ground, or on the water if that flag is on, even from above. A flyer
    // is only lifted: from 9 it stays, from 2 it rises to the water, and without the water flag it
    // rises only from below the lake bed. With both flags off nothing moves.
    const struct {
        bool flying, ground, water;
        float from, to;
    } cases[] = {
        {false, true, true, 9, kWater},  {false, true, false, 9, kLake.y}, {false, false, false, 9, 9},
        {true, true, true, 9, 9},        {true, true, true, 2, kWater},    {true, true, false, 2, 2},
        {true, true, false, 0, kLake.y},
    };
    SActor* actor = Add(kLake);
    for (const auto& c : cases) {
        actor->m_vPosition.y = c.from;
        actor->SetFlag(SMovementFlag::Flying, c.flying);
        actor->SetFlag(SActorFlag::ClipToGround, c.ground);
        actor->SetFlag(SActorFlag::ClipToWater, c.water);
        world.ClipToGround(actor);
        // The pointer difference prints the index of the failing case.
        EXPECT_NEAR(actor->m_vPosition.y, c.to, 1e-4f) << &c - cases;
    }
}

TEST_F(Queries, WaterIsNoticedWithinTheRadius)
{
    Start();
    // A radius of 0 still looks at the cell that holds the point.
    EXPECT_TRUE(world.TestCellsAround(kLake, 0));
    EXPECT_FALSE(world.TestCellsAround(SVector{40, 0, 32}, 16));
    // Such a radius does not fit an integer, so the range of cells has to be cut to the map before
    // it is walked.
    EXPECT_TRUE(world.TestCellsAround(SVector{40, 0, 32}, 1e30f));
}

TEST_F(Queries, GroundTagsComeFromTheRegionUnderThePoint)
{
    // The region reaches past the texture's edges at top and bottom, so left and right alone
    // decide which band a point is in.
    const auto band = [](float left, float right, const char* sound) {
        return authoring::TextureRegion{sound, {{left, -1}, {right, -1}, {right, 2}, {left, 2}}, {{"Step", sound}}};
    };
    authoring::WriteTexture("Ground\\Grass.stx", authoring::Picture(32, 32, [](int, int) { return authoring::Rgba{}; }),
                            {.regions = {band(0, 0.5f, "gravel"), band(0.5f, 1, "mud")}});
    Start();
    char text[8];
    // The result is the number of characters written, without the closing zero. In a cell from 8
    // to 16, x 10 falls in the left band and x 14 in the right.
    EXPECT_EQ(world.GroundInfo(10, 12, "Step", text, 8), 6);
    EXPECT_STREQ(text, "gravel");
    // Three bytes hold two characters and the closing zero, so "mud" is cut to "mu".
    EXPECT_EQ(world.GroundInfo(14, 12, "Step", text, 3), 2);
    EXPECT_STREQ(text, "mu");
    EXPECT_EQ(world.GroundInfo(-90, 12, "Step", text, 8), 0);
    EXPECT_STREQ(text, "");
    // This query has a material but no point to choose a region by, and it answers with the first
    // one.
    world.GroundTextureInfo(area.renderer->GetGroundMaterial(200, 200), "Step", text, 8);
    EXPECT_STREQ(text, "gravel");
}

TEST_F(Queries, ActorsMapObjectsAndTreesTakeUpRoom)
{
    // Trees and placed models belong to the map, so they must be in the zone before Start.
    area.zone.AddTree({25, 20}, {.kind = TestWorld::kPine});
    area.zone.Contents().modelOutputs.push_back(
        {.name = TestWorld::kCrateKey, .position = {20, kGround, 60}, .flags = SMapTQ3Model_Output::kPlaced});
    Start();
    Add({20, kGround, 100});
    // With a radius of 5, obstacles 3 or 4 away block the area and those 6 away do not. For an
    // actor the height counts: 6 straight above it is clear.
    const struct {
        SVector point;
        bool clear;
    } cases[] = {
        {{22, 90, 20}, false}, // the tree is in the next cell, and the height does not count
        {{19, 4, 20}, true},   {{23, 4, 60}, false},  {{26, 4, 60}, true},
        {{20, 4, 96}, false},  {{20, 10, 100}, true}, {{0, 4, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(world.IsAreaClear(c.point, 5), c.clear) << c.point.Format();
}

TEST_F(Queries, PlacementLeavesDeepWaterForDryGround)
{
    Start();
    SActor* deer = world.CreateActor(false);
    // The point is corrected in place. A maximum distance of 0 sets no limit, as the far shore is
    // found with it.
    const auto place = [&](SVector point, float maxDistance) {
        world.FindPlacement(deer, &point, maxDistance);
        return point;
    };
    EXPECT_EQ(place({30, 4, 30}, 0), (SVector{30, 4, 30}));
    EXPECT_EQ(place(kLake, 10), kLake) << "the shore is too far";

    const SVector first = place(kLake, 0);
    // Water up to 0.4 deep still passes as a place to stand.
    EXPECT_GE(world.GroundHeightAt(first), kWater - 0.4);
    // An actor now occupies the first place, so the next search has to settle more than 5 away
    // from it.
    Add(first);
    const SVector second = place(kLake, 0);
    EXPECT_GE(world.GroundHeightAt(second), kWater - 0.4);
    EXPECT_GT(second.Distance(first), 5.0f);
}

TEST_F(Queries, BeyondTheMapIsNoPlaceToStand)
{
    // The whole map is low and level, so the search finds no better ground and runs out at the
    // edges. The actor must then stay where it is.
    area.zone = TestWorld::MakeZone(16, [](float, float) { return 1.0f; });
    Start();
    SActor* deer = world.CreateActor(false);
    deer->m_vPosition = {120, 1, 120};
    // Without a point the actor's own position is the one to correct.
    world.FindPlacement(deer, nullptr, 0);
    EXPECT_EQ(deer->m_vPosition, (SVector{120, 1, 120}));
}

} // namespace
