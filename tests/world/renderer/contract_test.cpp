/*
 * Holds the renderer to what its callers depend on: the places of its virtual operations in the
 * table, and objects that stay in the world after ReleaseWorld. A last test checks how one preset
 * rewrites the texture stages of a state block.
 */
#include "tests/support/test_world.h"
#include "world/device/state_block.h"
#include "world/device/state_presets.h"

#include <gtest/gtest.h>

#include <bit>

namespace {

// A pointer to a virtual operation holds its offset in the table, plus one. The destructor has two
// entries there.
template <class Operation>
std::size_t PositionOf(Operation operation)
{
    // Position 3 is entry 4, because the destructor fills entries 0 and 1 but counts as one
    // operation. With pointers of 8 bytes the value is 4 * 8 + 1 = 33; the whole division gives 4
    // and drops the extra one, and 4 - 1 = 3. An operation that isn't virtual holds a plain
    // address and gives nonsense here.
    return std::bit_cast<std::array<std::size_t, 2>>(operation)[0] / sizeof(void*) - 1;
}

} // namespace

TEST(RendererContract, OperationsKeepThePositionsByWhichTheGameLibraryCallsThem)
{
    // Samples spread over the table: an operation added or removed before one of them shifts it,
    // so the Reserved entries have to stay.
    const std::pair<std::size_t, std::size_t> positions[] = {
        {PositionOf(&SParser::SetSettings), 3},
        {PositionOf(&SParser::Reserved14), 14},
        {PositionOf(&SParser::SetCameraPosition), 23},
        {PositionOf(&SParser::LoadModel), 45},
        {PositionOf(&SParser::GetObjectsInCells), 59},
        {PositionOf(&SParser::Reserved70), 70},
        {PositionOf(&SParser::Reserved77), 77},
        {PositionOf(&SParser::AddDecal), 92},
        {PositionOf(&SParser::Reserved103), 103},
        {PositionOf(&SParser::MoveObject), 118},
        {PositionOf(&SD3D6Parser::IsTextureFormatSupported), 119},
        {PositionOf(&SD3D6Parser::ProjectModelGeometry), 135},
    };
    for (const auto& [found, wanted] : positions)
        EXPECT_EQ(found, wanted);
}

TEST(RendererContract, ReleasingTheWorldInMidHuntLeavesItsObjectsStanding)
{
    TestWorld world;
    SParser& renderer = *world.renderer;
    world.zone.Contents().modelOutputs = {{.name = TestWorld::kCrateKey,
                                           .position = {20, TestWorld::kGroundLevel, 20},
                                           .flags = SMapTQ3Model_Output::kPlaced}};
    ASSERT_TRUE(world.StartHunt());
    const int16_t crate = renderer.GetModelResourceIndex(TestWorld::kCrateKey);
    ASSERT_TRUE(renderer.IsModelResourceLoaded(crate));

    EXPECT_TRUE(renderer.ReleaseWorld());
    EXPECT_FALSE(renderer.IsModelResourceLoaded(crate));
    // The path leads through the crate at x = 320, z = 320. False means that it is still blocked,
    // although the crate's resource no longer counts as loaded.
    EXPECT_FALSE(
        renderer.TraceSegment({320, 70, 400}, {320, 70, 200}, 0, 0, TraceObjects | TraceMapObjects | TraceTriangles));
    renderer.EndRunningSession();
    EXPECT_EQ(world.catalog.FindItemByKey(TestWorld::kCrateKey)->GetRefCount(), 0);
}

TEST(StatePresets, TheNormalMapsRepeatMovesIntoItsMatrix)
{
    SD3DStateBlock block;
    block.stages[0].scaleU = 4.0f;
    block.stages[0].scaleV = 2.0f;
    block.stages[1].scaleU = 3.0f;
    ApplyNormalMapPreset(block);
    // The repeat of 4 by 2 now comes from the matrix. The scales return to 1, or the repeat would
    // apply twice.
    EXPECT_EQ(block.stages[0].matrix.TransformPoint({1, 1, 1}), (SVector{4, 2, 1}));
    EXPECT_EQ(std::tuple(block.stages[0].scaleU, block.stages[0].scaleV, block.stages[1].scaleU), std::tuple(1, 1, 1));
}
