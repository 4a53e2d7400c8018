#include "platform/files/file.h"
#include "platform/gpu/diagnostics.h"
#include "tests/world/passes/frame_fixture.h"

#include <set>

namespace {

using Ground = FrameFixture;

TEST_F(Ground, TheVisibleCellsCoverTheViewWithoutGapsAndLittleElse)
{
    constexpr int kSide = 64;
    world.zone = TestWorld::MakeZone(kSide, [](float, float) { return 4.0f; });
    world.settings.landPop = 20;
    ASSERT_TRUE(world.StartHunt());

    const SVector eye{4130, 0, 4010};
    for (float yaw = 0.0f; yaw < kTwoPi; yaw += 0.26f) {
        world.Look(eye, 0.0f, yaw);
        world.DrawFrame();
        const auto cells = renderer.GetPasses().GetVisibleCells().GetVisibleCells();
        const std::set<int> visible(cells.begin(), cells.end());
        EXPECT_EQ(visible.size(), cells.size());

        for (int cell = 0; cell < kSide * kSide; ++cell) {
            const SVector way = SVector{cell % kSide + 0.5f, 0, cell / kSide + 0.5f} - eye / 128;
            const float ahead = way.Dot({std::sin(yaw), 0, std::cos(yaw)});
            if (way.Length() < 18.5f && ahead > way.Length() * std::cos(DegreesToRadians(35))) {
                EXPECT_TRUE(visible.contains(cell)) << "yaw " << yaw << ", cell " << cell;
            } else if (way.Length() > 21 || ahead < -3) {
                EXPECT_FALSE(visible.contains(cell)) << "yaw " << yaw << ", cell " << cell;
            }
        }
    }
}

// Traces skip marked cells, so a frame must leave its own visible cells marked and no others, and
// clearing the marks between frames must leave none.
TEST_F(Ground, AFrameLeavesExactlyItsVisibleCellsMarked)
{
    ASSERT_TRUE(world.StartHunt());
    SWorldGrid& grid = parts.grid;
    for (const float yaw : {0.0f, 1.6f, 3.3f, 3.3f}) {
        world.Look({1000, 150, 1000}, 0.0f, yaw);
        world.DrawFrame();
        const auto cells = renderer.GetPasses().GetVisibleCells().GetVisibleCells();
        ASSERT_FALSE(cells.empty());
        const std::set<int> visible(cells.begin(), cells.end());
        for (int cell = 0; cell < std::ssize(grid.GetCellMarks()); ++cell)
            ASSERT_EQ(grid.GetCellMarks()[cell], visible.contains(cell) ? 1 : 0) << "yaw " << yaw << ", cell " << cell;
    }
    renderer.ClearCellMarks();
    EXPECT_EQ(std::ranges::count(grid.GetCellMarks(), 1), 0);
}

TEST_F(Ground, ACameraOutsideTheAreaSeesFromItsBorder)
{
    ASSERT_TRUE(world.StartHunt());
    world.Look({1000, 100, 0});
    const size_t fromBorder = Draw(Kind::GroundPolygon).size();
    world.Look({1000, 100, -90000});
    EXPECT_EQ(Draw(Kind::GroundPolygon).size(), fromBorder);

    world.Look({NAN, 100, INFINITY}, NAN, NAN);
    world.DrawFrame();
}

TEST_F(Ground, APolygonInSeveralCellsIsDrawnOnce)
{
    auto& cells = world.zone.Contents().cells;
    for (const int cell : {17, 18, 34})
        cells[cell].polygons.push_back(cells[33].polygons[0]);
    ASSERT_TRUE(world.StartHunt());
    world.Look({256, 100, 0});

    std::multiset<int> drawn;
    for (const SD3D6DrawItem& item : Draw(Kind::GroundPolygon))
        drawn.insert(item.Get<SD3D6CellPolygon>()->number);
    EXPECT_EQ(drawn.count(cells[33].polygons[0]), 1u);
}

TEST_F(Ground, ALongRunIsSplitOverTheVertexBuffers)
{
    world.zone = TestWorld::MakeZone(64, [](float, float) { return 4.0f; });
    world.settings.backgroundQuality = 0;
    ASSERT_TRUE(world.StartHunt());
    world.Look({4096, 100, 100});

    platform::ResetGpuCounters();
    const size_t triangles = Draw(Kind::GroundPolygon).size();
    ASSERT_GT(triangles, 620u);
    EXPECT_EQ(platform::GetGpuCounters().draws, (triangles + 619) / 620);
    EXPECT_EQ(platform::GetGpuCounters().triangles, triangles);
    EXPECT_EQ(world.context.statistics.opaqueTriangles, static_cast<int>(triangles));
    EXPECT_EQ(world.context.statistics.opaqueVertices, static_cast<int>(3 * triangles));
}

TEST_F(Ground, WaterDriftsAndGrowsOpaqueWithDistance)
{
    const struct {
        int reflection;
        float distance;
        uint32_t alpha;
    } cases[] = {{0, 100, 112}, {1, 100, 150}, {1, 512, 170}, {0, 800, 255}};

    for (const auto& c : cases) {
        world.settings.reflection = c.reflection;
        ASSERT_TRUE(world.StartHunt());
        for (int16_t entry = 10; entry < 15; ++entry)
            renderer.SetTableEntry(entry, 0.25f, 0.5f, 0);
        world.Look(kLake + SVector{0, c.distance, 0});

        int found = 0;
        for (const SD3D6DrawItem& item : Draw(Kind::WaterTriangle)) {
            for (const SD3D6LitVertex& vertex : item.GetVertices()) {
                if (vertex.position != kLake)
                    continue;
                ++found;
                EXPECT_EQ(vertex.color, c.alpha << 24 | 0xFFFFFF) << c.distance;
                EXPECT_FLOAT_EQ(vertex.u - std::floor(vertex.u), 0.25f);
                EXPECT_FLOAT_EQ(vertex.v2 - std::floor(vertex.v2), 0.5f);
            }
        }
        EXPECT_GT(found, 0);
        EXPECT_EQ(lists.waterLevel, kWater);
    }
}

TEST_F(Ground, TheNormalMapFollowsTheSunAndMayBeMissing)
{
    const auto brightness = [&](int bumpType, int hour, int dayOfYear = 280) {
        world.settings.terrainBumpType = bumpType;
        world.context.gameTime.dayOfYear = dayOfYear;
        world.context.gameTime.hour = hour;
        EXPECT_TRUE(world.StartHunt());
        LookAt({400, kGround, 400}, {400, 200, 300});
        // The sun's direction reaches the ground two frames late.
        world.DrawFrame();
        world.DrawFrame();
        return DrawAndRead() >> 8 & 0xFF;
    };
    WritePlainTexture("Ground\\Grass.stx", 0x00C800, kUnlit);
    WritePlainTexture("Ground\\Bump1.stx", 0x808080, {});
    platform::SaveFile(world.folder.Path("Ground\\Bump_Winter.stx"), "damaged");

    for (const int bumpType : {1, 2, 3}) {
        EXPECT_GT(brightness(bumpType, 12), 170u) << bumpType;
        EXPECT_GT(brightness(bumpType, 12), brightness(bumpType, 7) + 20) << bumpType;
    }
    EXPECT_EQ(brightness(1, 7, 330), 200u);
}

// Where the light falls in the ground's texture space changes from frame to frame, so what one frame
// worked out must not colour the next.
TEST_F(Ground, TheNormalMappedGroundOfAFrameDependsOnThatFrameAlone)
{
    const auto picture = [&](const std::vector<int>& hours) {
        world.settings.terrainBumpType = 3;
        world.context.gameTime.hour = hours.front();
        EXPECT_TRUE(world.StartHunt());
        LookAt({400, kGround, 400}, {400, 200, 300});
        for (const int hour : hours) {
            world.context.gameTime.hour = hour;
            // The sun's direction reaches the ground two frames late.
            for (int frame = 0; frame < 3; ++frame)
                world.DrawFrame();
        }
        std::vector<uint32_t> colors;
        for (int y = 120; y < 240; y += 8) {
            for (int x = 0; x < 320; x += 16)
                colors.push_back(world.ColorAt({x, y}));
        }
        return colors;
    };
    WritePlainTexture("Ground\\Grass.stx", 0x00C800, kUnlit);
    WritePlainTexture("Ground\\Bump1.stx", 0x808080, {});

    const std::vector<uint32_t> noon = picture({12});
    EXPECT_NE(picture({7}), noon);
    EXPECT_EQ(picture({7, 12}), noon);
}

// A ground vertex's bump colour is kept from frame to frame while the light that it comes from holds. After
// each change of that light, or of the ground, the draws must be those of a hunt that starts afresh there, in
// a renderer of its own that has kept nothing.
TEST_F(Ground, KeptBumpColoursGiveWayToEachChangeOfTheirLight)
{
    constexpr SVector kPoint{400, kGround, 400}, kEye{400, 200, 300}, kOtherEye{300, 120, 330};
    WritePlainTexture("Ground\\Grass.stx", 0x00C800, kUnlit);
    WritePlainTexture("Ground\\Bump1.stx", 0x808080, {});
    // A sun so near that where it stands, and where the eye does, tells in the light.
    world.settings.sunDist = 1;
    platform::SetDrawHashing(true);
    // The sun's direction reaches the ground two frames late.
    const auto settle = [&] {
        for (int frame = 0; frame < 3; ++frame)
            world.DrawFrame();
        platform::ResetDrawHash();
        world.DrawFrame();
        return platform::GetDrawHash();
    };
    const auto start = [&](int hour, const SVector& eye) {
        world.context.gameTime.hour = hour;
        EXPECT_TRUE(world.StartHunt());
        LookAt(kPoint, eye);
        return settle();
    };
    // The one before goes first, so that the device serves one renderer at a time. The fixture's own names
    // for the first renderer are not used after this.
    const auto afresh = [&](int hour, const SVector& eye) {
        world.renderer.reset();
        world.renderer = world.MakeRenderer();
        return start(hour, eye);
    };
    const auto level = TestWorld::GetUsualHeight;
    const auto slope = [](float x, float z) { return TestWorld::GetUsualHeight(x, z) + x / 8; };

    for (const int bumpType : {1, 2, 3}) {
        world.settings.terrainBumpType = bumpType;
        world.zone = TestWorld::MakeZone(TestWorld::kCells, level);
        afresh(7, kEye);
        world.context.gameTime.hour = 12;
        const uint64_t sunMoved = settle();
        LookAt(kPoint, kOtherEye);
        const uint64_t eyeMoved = settle();
        // The same light on other ground.
        world.zone = TestWorld::MakeZone(TestWorld::kCells, slope);
        const uint64_t groundChanged = start(12, kOtherEye);

        start(7, kOtherEye);
        world.context.gameTime.hour = 12;
        EXPECT_EQ(groundChanged, settle()) << bumpType;
        EXPECT_NE(groundChanged, eyeMoved) << bumpType;

        world.zone = TestWorld::MakeZone(TestWorld::kCells, level);
        EXPECT_EQ(sunMoved, afresh(12, kEye)) << bumpType;
        EXPECT_EQ(eyeMoved, afresh(12, kOtherEye)) << bumpType;
    }
    platform::SetDrawHashing(false);
}

TEST_F(Ground, TreesShadeItByTheSeason)
{
    constexpr int kUnderTree = 4 * (TestWorld::kCells + 1) + 4;
    const struct {
        int trees, dayOfYear, bumpType, shade, elsewhere;
    } cases[] = {
        {1, 319, 0, 215, 255}, {1, 319, 1, 229, 255}, {1, 320, 0, 107, 127}, {1, 320, 1, 215, 255}, {7, 100, 0, 0, 255},
    };
    for (const auto& c : cases) {
        world.zone = TestWorld::MakeZone(TestWorld::kCells, TestWorld::GetUsualHeight);
        for (int tree = 0; tree < c.trees; ++tree)
            world.zone.AddTree({32, 32}, {.kind = TestWorld::kPine});
        world.context.gameTime.dayOfYear = c.dayOfYear - 1;
        world.settings.terrainBumpType = c.bumpType;
        ASSERT_TRUE(world.StartHunt());
        EXPECT_EQ(parts.nearTrees.GetVertices()[kUnderTree].shade, c.shade) << c.dayOfYear << " " << c.bumpType;
        EXPECT_EQ(parts.nearTrees.GetVertices()[0].shade, c.elsewhere);
    }
}

TEST_F(Ground, TheShadeFollowsTheSunInSlices)
{
    ASSERT_TRUE(world.StartHunt());
    world.Look({1000, 100, 100});
    const auto refreshedAfter = [&](uint32_t milliseconds) {
        const auto vertices = parts.nearTrees.GetVertices();
        for (SD3D6NearTrees& vertex : vertices)
            vertex.shade = 1;
        clock.Advance(milliseconds);
        world.DrawFrame();
        return std::ranges::count(vertices, 255, &SD3D6NearTrees::shade);
    };
    const auto total = std::ssize(parts.nearTrees.GetVertices());

    // The sun's direction reaches the renderer a frame late.
    world.DrawFrame();
    EXPECT_EQ(refreshedAfter(15000), total);
    EXPECT_EQ(refreshedAfter(15000), 0);
    EXPECT_EQ(refreshedAfter(15000), 0);

    world.context.gameTime.hour = 14;
    EXPECT_EQ(refreshedAfter(14999), 0);
    const auto slice = total * 4 / 3 / 3;
    EXPECT_EQ(refreshedAfter(1), slice);
    EXPECT_EQ(refreshedAfter(15000), slice);
    EXPECT_EQ(refreshedAfter(15000), total - 2 * slice);
}

// On a large area a slice holds far more vertices than one frame draws: the frame of the refresh shades
// those it draws, and the others follow within the next frames, with the light of the refresh.
TEST_F(Ground, ALargeSliceIsShadedWhereTheFrameLooksFirst)
{
    constexpr int kCells = 64;
    world.zone = TestWorld::MakeZone(kCells, TestWorld::GetUsualHeight);
    // On vertices, which their shade then reaches whatever the sun.
    for (int x = 8; x < kCells * 8; x += 24)
        for (int z = 8; z < kCells * 8; z += 40)
            world.zone.AddTree({static_cast<float>(x), static_cast<float>(z)}, {.kind = TestWorld::kPine});
    ASSERT_TRUE(world.StartHunt());
    LookAt({4200, kGround, 6400}, {4000, 300, 6000}); // far from the first vertices
    const auto vertices = parts.nearTrees.GetVertices();
    const auto picture = [&] {
        std::vector<uint32_t> colors;
        for (int y = 100; y < 240; y += 4)
            for (int x = 0; x < 320; x += 4)
                colors.push_back(world.ColorAt({x, y}));
        return colors;
    };

    // The sun's direction reaches the renderer a frame late; the next refresh does every vertex. The
    // second light's slice begins where the first one's frames looked already.
    world.DrawFrame();
    for (const int hour : {14, 17}) {
        world.context.gameTime.hour = hour;
        world.DrawFrame();
        for (SD3D6NearTrees& vertex : vertices)
            vertex.shade = 1;
        clock.Advance(15000);
        world.DrawFrame();
        const std::vector<uint32_t> refreshed = picture();
        const auto done = [&] { return std::ranges::count_if(vertices, [](auto& v) { return v.shade != 1; }); };
        EXPECT_LT(done(), std::ssize(vertices)) << hour;

        for (int frame = 0; frame < 10; ++frame) {
            clock.Advance(16);
            world.DrawFrame();
        }
        EXPECT_EQ(done(), std::ssize(vertices)) << hour;
        EXPECT_EQ(picture(), refreshed) << hour;
        EXPECT_NE(std::ranges::count(vertices, 255, &SD3D6NearTrees::shade), std::ssize(vertices));
    }
}

TEST(PointSegmentDistance, MeasuresToTheNearestPoint)
{
    const SVector start{1, 0, 0}, end{5, 0, 0};
    EXPECT_FLOAT_EQ(PointSegmentDistance({2, 3, 0}, start, end), 3);
    EXPECT_FLOAT_EQ(PointSegmentDistance({-2, 4, 0}, start, end), 5);
    EXPECT_FLOAT_EQ(PointSegmentDistance({8, 0, 4}, start, end), 5);
    EXPECT_FLOAT_EQ(PointSegmentDistance({1, 2, 0}, start, start), 2);
}

} // namespace
