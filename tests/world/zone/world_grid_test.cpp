/*
 * Builds small zones in code, turns them into a grid of cells and checks what the grid derives
 * from them: polygons with planes, colours and textures, water, tangent bases, cell marks and
 * trees. BuildGrid runs Init and then Build, and PlantTrees follows on the finished grid, whose
 * cells take the trees. Map units become world units by a factor of 16, and a cell is 8 map units
 * or 128 world units wide.
 */
#include "sample/authoring/zone_builder.h"
#include "tests/support/allocation_counter.h"
#include "world/zone/tree_placement.h"
#include "world/zone/world_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

using authoring::ZoneBuilder;

namespace {

ZoneBuilder MakeZone(int width, int height, const ZoneBuilder::HeightAt& heightAt)
{
    ZoneBuilder zone(width, height);
    zone.AddGround(heightAt, [](SVector) { return uint16_t{0}; });
    return zone;
}

SWorldGrid BuildGrid(const SZoneContents& zone, float minBasisAgreement = 0.2f)
{
    SWorldGrid grid;
    grid.Init(zone);
    // The 10 added here shows that a polygon's texture index went through this function: material
    // 3 gives 13.
    grid.Build(zone, minBasisAgreement, [](uint16_t material) { return material + 10; });
    return grid;
}

// On 16 x 16 cells with the sprite kind 0, in the order of their serials.
std::vector<SD3D6TreeInstance> Plant(std::vector<SMapTQ3Tree> records)
{
    SZoneContents zone = ZoneBuilder(16, 16).Contents();
    // One name makes kind 0 a sprite, while kind 1, which has no name here, is a model.
    zone.spriteTreeNames = {"fir"};
    zone.trees = std::move(records);
    SWorldGrid grid = BuildGrid(zone);
    // A height that depends on the place lets the loop below tell whether the ground was asked for
    // at the tree's own position.
    PlantTrees(zone, grid, [](float x, float z) { return x + z; });

    std::vector<SD3D6TreeInstance> trees;
    for (const SD3D6Cell& cell : grid.GetCells()) {
        for (const SD3D6TreeInstance& tree : cell.trees) {
            // A tree must be in the list of the very cell that its position falls in, hence the
            // comparison of addresses.
            EXPECT_EQ(&cell, grid.FindCell(int(tree.position.x / 128), int(tree.position.z / 128)));
            EXPECT_EQ(tree.position.y, tree.position.x + tree.position.z);
            trees.push_back(tree);
        }
    }
    // The loop collects the trees cell by cell, so they have to be sorted before a test can go by
    // their serials.
    std::ranges::stable_sort(trees, {}, &SD3D6TreeInstance::serial);
    return trees;
}

SMapTreeArea OneTreeAt(SMapPoint place, uint16_t kind = 0)
{
    // Both ends are the same point, so the line has no length and leaves one place for the tree.
    SMapTreeArea area{.treeCount = 1, .points = {place, place}};
    // All variants are alike, so it does not matter which one is drawn.
    area.variants.fill({.kind = kind});
    return area;
}

} // namespace

TEST(WorldGrid, PolygonsAreScaledAndGetAPlaneAColourAndATexture)
{
    SZoneContents zone = MakeZone(2, 1, [](float x, float) { return 1 + x; }).Contents();
    zone.polygons[2].corners[0].green = 0.5f;
    zone.polygons[2].corners[0].blue = 0.0f;
    zone.polygons[2].material = 3;
    // A cell has two polygons of ground, so number 2 is the first of cell 1. Here cell 0 gets it
    // as its third, and both cells must describe the same polygon.
    zone.cells[0].polygons.push_back(2);
    const SWorldGrid grid = BuildGrid(zone);

    EXPECT_EQ(grid.GetInvCellSize(), 0.0078125f);
    EXPECT_EQ(grid.GetGridExtent(), (SVector{256, 0, 128}));
    for (const SD3D6CellPolygon& polygon : {grid.FindCell(0, 0)->polygons[2], grid.FindCell(1, 0)->polygons[0]}) {
        EXPECT_EQ(std::tuple(polygon.number, polygon.textureIndex, grid.GetCorners(polygon)[0].color),
                  std::tuple(2, 13, 0xFF7F00u));
        // In map units this is (8, 9, 0): one cell along, where the ground is 1 + 8 high.
        EXPECT_EQ(grid.GetPosition(grid.GetCorners(polygon)[0]), (SVector{128, 144, 0}));
        // At x = 0 the ground is 16 high, so the point is 1 above it. On a slope of 45 degrees
        // that is a distance of 1 / sqrt(2), and the positive sign puts the point on the side the
        // polygon faces.
        EXPECT_NEAR(grid.GetFirstPlane(polygon).Evaluate({0, 17, 50}), std::sqrt(0.5f), 1e-4f) << "it faces up";
        EXPECT_EQ(grid.GetCorners(polygon).size(), zone.polygons[2].corners.size());
    }
    EXPECT_LE(sizeof(SD3D6CellPolygon), 16u) << "a large area has hundreds of thousands";
}

// A large area's ground is hundreds of thousands of polygons, and the zone still holds its own while
// the grid is built.
TEST(WorldGrid, IsBuiltWithLittleMoreMemoryThanItKeeps)
{
    const SZoneContents zone = MakeZone(64, 64, [](float x, float z) { return x * z / 64; }).Contents();
    SWorldGrid grid;
    grid.Init(zone);
    // Counting starts after Init, so only what Build itself allocates is measured.
    const AllocationCounter memory;
    grid.Build(zone, 0.2f, [](uint16_t material) { return material; });
    // While it builds: where each polygon's corners begin, and a bit a vertex.
    EXPECT_LT(memory.PeakBytes() - memory.HeldBytes(), zone.polygons.size() * 6);
}

// A frame marks a few of a large area's cells, and clearing them must not sweep the whole area. What
// a trace marks through the span it unmarks itself.
TEST(WorldGrid, ClearingTheMarksUnmarksWhatMarkCellMarkedAndNoOtherCell)
{
    // The zone is a temporary that ends with this statement, so the grid must not refer to it
    // afterwards.
    SWorldGrid grid = BuildGrid(MakeZone(16, 16, [](float, float) { return 0.0f; }).Contents());
    EXPECT_TRUE(grid.MarkCell(5));
    EXPECT_FALSE(grid.MarkCell(5));
    EXPECT_TRUE(grid.MarkCell(255));
    grid.GetCellMarks()[7] = 1;
    // A cell already marked is also not noted for clearing, or ClearCellMarks would wipe the mark
    // that was set through the span.
    EXPECT_FALSE(grid.MarkCell(7));

    grid.ClearCellMarks();
    EXPECT_EQ(grid.GetCellMarks()[5], 0);
    EXPECT_EQ(grid.GetCellMarks()[255], 0);
    EXPECT_EQ(grid.GetCellMarks()[7], 1) << "not marked by MarkCell";
    EXPECT_EQ(std::ranges::count(grid.GetCellMarks(), 1), 1);
    // True again, so the mark is gone and the cell can be noted anew for the next clearing.
    EXPECT_TRUE(grid.MarkCell(5));
}

TEST(WorldGrid, WaterIsShoreOrOpenOrHiddenByTheGround)
{
    const struct {
        float level;
        bool hasGround;
        SCellWater water;
    } cases[] = {{2, true, SCellWater::None},
                 {5, true, SCellWater::Shore},
                 {10, true, SCellWater::Open},
                 {2, false, SCellWater::Open}};
    for (const auto& c : cases) {
        // The ground climbs from 2 to 10 map units across the cell. Water at 2 covers none of it,
        // at 5 a part and at 10 the whole, and with the ground taken away water is open even at 2.
        ZoneBuilder builder = MakeZone(1, 1, [](float x, float) { return 2 + x; });
        builder.AddWater(100, 0);
        SZoneContents& zone = builder.Contents();
        // The last four vertices are those of the water just added; their height is replaced by
        // the level of the case.
        for (SMapVertex& vertex : std::span(zone.vertices).last(4))
            vertex.position.y = c.level;
        // Polygons 0 and 1 are the ground, 2 and 3 the water.
        if (!c.hasGround)
            zone.cells[0].polygons = {2, 3};

        const SWorldGrid grid = BuildGrid(zone);
        EXPECT_EQ(grid.FindCell(0, 0)->water, c.water) << c.level;
        EXPECT_EQ(grid.FindCell(0, 0)->waterLevel, c.level * 16);
    }
    // A cell without water has the level 0, even where its ground lies lower.
    EXPECT_EQ(BuildGrid(MakeZone(1, 1, [](float, float) { return -5.0f; }).Contents()).FindCell(0, 0)->waterLevel, 0);
}

TEST(WorldGrid, BasesFollowTheTextureAndSideWithTheVertexNormal)
{
    SZoneContents zone = MakeZone(1, 1, [](float, float) { return 1.0f; }).Contents();
    // Points straight against the polygon's normal, which is (0, 1, 0), so this vertex keeps its
    // own.
    zone.vertices[1].normal = {0, -1, 0};
    // The dot product with the polygon's normal is 0.1. That is below the usual 0.2, so the vertex
    // keeps its own normal, but above the 0.05 used at the end, where the polygon's normal is
    // taken.
    zone.vertices[2].normal = {0.99f, 0.1f, 0};
    const SWorldGrid grid = BuildGrid(zone);

    EXPECT_EQ(grid.GetBases()[0].tangent, (SVector{1, 0, 0}));
    EXPECT_EQ(grid.GetBases()[0].binormal, (SVector{0, 0, -1}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid.GetBases()[i].normal, zone.vertices[i].normal) << i;
    EXPECT_EQ(BuildGrid(zone, 0.05f).GetBases()[2].normal, (SVector{0, 1, 0}));
}

// One draw more or less anywhere changes every tree after it, and with it every stored map.
TEST(TreePlacement, ASeedAlwaysGivesTheSameForest)
{
    SMapTreeArea area{.treeCount = 40,
                      .seed = 77,
                      .spread = 20.5f,
                      .angleJitter = 30,
                      .spacing = 4,
                      .thinningStart = 70,
                      .thinningPull = 50,
                      .points = {{10, 10}, {60, 20}, {70, 100}}};
    for (uint8_t i = 0; i < 5; ++i)
        area.variants[i] = {.minSize = uint8_t(100 + i), .maxSize = 200, .minScale = 1, .maxScale = 3.5f};

    const auto trees = Plant({area});
    // Ten of the 40 trees are thinned out. The rest are numbered without gaps, so a serial is also
    // an index into the list, and the check is fatal because index 29 has to exist below.
    ASSERT_EQ(trees.size(), 30u);
    const struct {
        int serial;
        float x, z;
        int size;
        float scale;
    } expected[] = {
        {0, 237.17f, 80.04f, 144, 2.2f}, {15, 1071.83f, 502.22f, 195, 2.67f}, {29, 391.74f, 12.96f, 163, 1.21f}};
    for (const auto& e : expected) {
        const SD3D6TreeInstance& tree = trees[e.serial];
        EXPECT_NEAR(tree.position.x, e.x, 0.01f);
        EXPECT_NEAR(tree.position.z, e.z, 0.01f);
        EXPECT_EQ(tree.size, e.size);
        EXPECT_FLOAT_EQ(tree.scale, e.scale);
    }
}

TEST(TreePlacement, TreesKeepToTheirSideAndASpreadBelowOneToTheLine)
{
    // The line runs towards growing x at z = 64, which puts its left side towards growing z.
    SMapTreeArea area{.treeCount = 20, .points = {{10, 64}, {100, 64}}};
    const auto rangeOfZ = [&area](SMapTreeArea::Side side, float spread) {
        area.side = side;
        area.spread = spread;
        std::vector<long> offsets;
        // Back in map units and taken as the distance from the line, so 0 means on the line.
        for (const SD3D6TreeInstance& tree : Plant({area}))
            offsets.push_back(std::lround(tree.position.z / 16 - 64));
        return std::pair(std::ranges::min(offsets), std::ranges::max(offsets));
    };
    EXPECT_EQ(rangeOfZ(SMapTreeArea::Side::Left, 3), std::pair(0L, 2L));
    EXPECT_EQ(rangeOfZ(SMapTreeArea::Side::Right, 3), std::pair(-2L, 0L));
    EXPECT_EQ(rangeOfZ(SMapTreeArea::Side::Either, 0.5f), std::pair(0L, 0L));
}

TEST(TreePlacement, SerialsCountEachClassInsideTheAreaAndSingleTreesToo)
{
    // A single point makes no line, so none of the five trees is planted.
    const SMapTreeArea onePoint{.treeCount = 5, .points = {{1, 1}}};
    // The zone is 16 * 8 = 128 map units wide, so 128 is the first coordinate outside. -0.5 would
    // be cut to cell 0 and NaN fails every comparison, so both have to be refused before a
    // position becomes a cell index.
    const auto trees = Plant({OneTreeAt({128, 5}), OneTreeAt({-0.5f, 5}), OneTreeAt({NAN, 5}), onePoint,
                              SMapSingleTree{.position = {5, 5}}, SMapSingleTree{.position = {500, 5}},
                              OneTreeAt({9, 9}), OneTreeAt({1, 1}, 1), OneTreeAt({2, 2}, kNoTreeKind)});

    std::vector<std::pair<int, int>> kindsAndSerials;
    for (const SD3D6TreeInstance& tree : trees)
        kindsAndSerials.emplace_back(tree.kind, tree.serial);
    // The -1 is the single tree at (5, 5), which names no kind.
    EXPECT_EQ(kindsAndSerials, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {-1, 2}}));
}

// A forest has a hundred thousand trees and a few hundred models among them.
TEST(TreePlacement, OnlyModelTreesHoldRoomForAPlacementEachOfItsOwn)
{
    SZoneContents zone = ZoneBuilder(16, 16).Contents();
    zone.spriteTreeNames = {"fir"};
    zone.trees = {OneTreeAt({9, 9}), OneTreeAt({1, 1}, 1), OneTreeAt({2, 2}, 1)};
    SWorldGrid grid = BuildGrid(zone);
    PlantTrees(zone, grid, [](float, float) { return 0.0f; });

    // These point into the grid itself, so the grid must stay as it is while they are used.
    std::vector<std::optional<SPlacement>*> models;
    for (const SD3D6Cell& cell : grid.GetCells()) {
        for (const SD3D6TreeInstance& tree : cell.trees) {
            if (tree.kind == 0)
                EXPECT_EQ(grid.FindTreePlacement(tree), nullptr);
            else
                models.push_back(grid.FindTreePlacement(tree));
        }
    }
    ASSERT_EQ(models.size(), 2u);
    ASSERT_TRUE(models[0] && models[1]);
    // Two trees of one kind still need separate room, since each is placed by itself.
    EXPECT_NE(models[0], models[1]);
    // The room exists, but nothing has been placed in it yet.
    EXPECT_FALSE(models[0]->has_value());
    EXPECT_LE(sizeof(SD3D6TreeInstance), 28u);
}
