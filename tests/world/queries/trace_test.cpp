/*
 * Shoots segments through a small world and checks what stops them: ground, water, trees or
 * objects. The flags choose what is tested, and the renderer's one trace result tells what was hit
 * and where. Trace supplies the shooting around a fixed foot point, and ObjectTrace puts a crate
 * with a smaller crate on top there. A trace overwrites the result of the one before, so the
 * values are checked before the next shot. Trees are added to the zone before StartHunt, while
 * objects are linked after it.
 */
#include "tests/support/allocation_counter.h"
#include "tests/support/test_world.h"
#include "tests/support/vector_match.h"
#include "world/queries/cell_band.h"
#include "world/renderer/renderer_parts.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace authoring;

namespace {

constexpr float kGround = 64.0f;
constexpr SVector kFoot{320.0f, kGround, 480.0f}; // of the tree or the object under test
constexpr SMapPoint kFootInZone{20.0f, 30.0f};
// The foot is in column 320 / 128 = 2 and row 480 / 128 = 3.
constexpr uint16_t kFootCell = 3 * TestWorld::kCells + 2;

// The first flag lets a group of things into the trace and the second picks the test. The second
// alone hits nothing.
constexpr int32_t kSprites = TraceTrees | TraceTreeSprites;
constexpr int32_t kTrunks = TraceTrees | TraceTreeTrunks;
constexpr int32_t kFaces = TraceObjects | TraceTriangles;

class Trace : public testing::Test {
protected:
    int32_t Between(const SVector& origin, const SVector& target, int32_t flags, float size = 0.0f)
    {
        // The target goes in before the origin. The return value is true for a free path and has
        // to agree with the kind in the result.
        const bool clear = renderer.TraceSegment(target, origin, size, size, flags);
        EXPECT_EQ(clear, result.kind == HitNothing);
        return result.kind;
    }

    // Level, along z, from well before kFoot to just behind it.
    int32_t Shoot(float aside, float above, int32_t flags, float size = 0.0f)
    {
        return Between(kFoot + SVector{aside, above, -200.0f}, kFoot + SVector{aside, above, 100.0f}, flags, size);
    }

    void Link(ActorDesc& object) { renderer.LinkObject(&object, 0, object.position.x, object.position.z); }

    TestWorld world;
    SD3D6Parser& renderer = *world.renderer;
    const SParserTraceResult& result = *renderer.GetTraceResult();
};

TEST_F(Trace, StopsJustBeforeGroundOrWater)
{
    ASSERT_TRUE(world.StartHunt());
    const SVector bed = TestWorld::kLakeBed * 16.0f;
    const SVector above = bed + SVector{0, 100, 0}, below = bed - SVector{0, 10, 0};
    // The path runs straight down from 116 to 6, with the water at 48 and the bed at 16. A hit is
    // reported 0.01 above the surface. Without a hit the point is the target itself and the
    // distance is the full 110.
    const struct {
        int32_t flags, kind;
        float height;
    } cases[] = {
        {TraceGround | TraceWater, HitWater, 48.01f}, {TraceGround, HitGround, 16.01f}, {kSprites, HitNothing, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(Between(above, below, c.flags), c.kind);
        EXPECT_TRUE(IsNear(result.point, {bed.x, c.height, bed.z}, 0.001f)) << c.flags;
        EXPECT_NEAR(std::sqrt(result.distanceSquared), above.y - c.height, 0.001f);
    }

    // The hill hides what lies behind it, also from a target that is as far as the sun.
    for (const float distance : {1900.0f, 1e15f}) {
        EXPECT_EQ(Between({1500, 100, 200}, {1500, 100, distance}, TraceGround), HitGround);
        EXPECT_NEAR(renderer.GetGroundHeight(result.point.x, result.point.z), 100, 0.01);
    }
    EXPECT_EQ(Between({1500, 100, 200}, {1500, 100, 1100}, TraceGround), HitNothing);
    // A target that isn't a finite place hits nothing, even with all flags set.
    EXPECT_EQ(Between({1500, 100, 200}, {NAN, 100, INFINITY}, ~0), HitNothing);
}

TEST_F(Trace, GathersEveryCellUnderTheSegmentOnceAndLeavesNoMarks)
{
    ASSERT_TRUE(world.StartHunt());
    SWorldGrid& grid = renderer.GetParts().grid;
    SCellBand band(grid);
    std::minstd_rand random;
    // Gives -2000 to 3999 both ways, while the grid covers 0 to 2048, so segments can start, end
    // or run wholly outside it.
    const auto anywhere = [&] { return SVector{random() % 6000 - 2000.0f, 0, random() % 6000 - 2000.0f}; };
    for (int i = 0; i < 500; ++i) {
        const SVector from = anywhere(), to = anywhere();
        band.Gather(from, to);
        const std::set cells(band.GetCells().begin(), band.GetCells().end());
        ASSERT_EQ(cells.size(), band.GetCells().size());
        ASSERT_LE(cells.size(), 5u * TestWorld::kCells);
        // No segment is longer than 8500 units, so a hundredth of it is at most 85, which is less
        // than a cell. Points in the two outer rings of cells are not checked.
        for (float along = 0; along <= 1; along += 0.01f) {
            const int x = grid.GetColumn(Lerp(from, to, along).x), z = grid.GetRow(Lerp(from, to, along).z);
            if (std::min(x, z) > 1 && std::max(x, z) < TestWorld::kCells - 2) {
                ASSERT_TRUE(cells.contains(grid.GetCellIndex(x, z))) << from.Format() << " to " << to.Format();
            }
        }
        band.Release();
    }
    EXPECT_EQ(std::ranges::count(grid.GetCellMarks(), 1), 0);
}

// The pine's sprite is 64 wide and 128 high, and solid in a triangle.
TEST_F(Trace, HitsASpriteTreeButNotThroughAClearTexel)
{
    // Takes number 0 in the cell although it has no kind, so the pine at the foot is tree 1.
    world.zone.AddTree({20, 25}, {.kind = kNoTreeKind});
    world.zone.AddTree(kFootInZone, {.kind = TestWorld::kPine});
    world.zone.AddTree({20, 34}, {.kind = TestWorld::kPine}); // hidden by the one before
    ASSERT_TRUE(world.StartHunt());

    ASSERT_EQ(Shoot(-16, 32, kSprites), HitTreeSprite);
    EXPECT_TRUE(IsNear(result.point, kFoot + SVector{-16, 32, 0}));
    EXPECT_EQ(std::tuple(result.cell, result.treeIndex, result.side, result.height), std::tuple(kFootCell, 1, 1, 128));
    // 16 left of the middle is (32 - 16) / 64 = 0.25 across the sprite. Counted from the top, 32
    // of 128 units up is 1 - 0.25 = 0.75.
    EXPECT_EQ(std::pair(result.secondPair[0], result.secondPair[1]), std::pair(0.25f, 0.75f));
    ASSERT_EQ(Shoot(16, 32, kSprites), HitTreeSprite);
    EXPECT_EQ(result.side, -1);
    EXPECT_EQ(Between(kFoot + SVector{-99, 9, 0}, kFoot + SVector{99, 9, 0}, kSprites), HitTreeSprite);

    // Inside the sprite's rectangle but beside the triangle, where the texel is clear. The next
    // two pass just outside the rectangle, one unit over its top and one beyond its half width of
    // 32.
    EXPECT_EQ(Shoot(-16, 100, kSprites), HitNothing);
    EXPECT_EQ(Shoot(0, 129, kSprites), HitNothing);
    EXPECT_EQ(Shoot(33, 1, kSprites), HitNothing);
    EXPECT_EQ(Shoot(0, 32, TraceTreeSprites), HitNothing);
    world.context.switches.spriteTrees = 1;
    EXPECT_EQ(Shoot(0, 32, kSprites), HitNothing);
}

TEST_F(Trace, PassesThroughCropsAndTreesInWater)
{
    // The picture is nearly opaque, so it is the tag and not a clear texel that lets the shot
    // through.
    world.WriteTexture("Trees\\Maize.stx", {32, 32, Rgba{9, 99, 9, 250}}, {{"TXT-IsCrop", "YES"}});
    world.zone.Contents().spriteTreeNames.push_back("Trees\\Maize.stx");
    world.zone.AddTree(kFootInZone, {.kind = 1});
    world.zone.AddTree({TestWorld::kLakeBed.x, TestWorld::kLakeBed.z}, {.kind = TestWorld::kPine});
    ASSERT_TRUE(world.StartHunt());

    EXPECT_EQ(Shoot(0, 32, kSprites), HitNothing);
    // The same tree as a pine stops the same shot, so the path did lead through it.
    renderer.SetTreeKind(kFootCell, 0, TestWorld::kPine);
    EXPECT_EQ(Shoot(0, 32, kSprites), HitTreeSprite);
    const SVector bed = TestWorld::kLakeBed * 16.0f;
    // 50 above the bed is a height of 66, over the water at 48, and the pine still doesn't count.
    EXPECT_EQ(Between(bed + SVector{0, 50, -99}, bed + SVector{0, 50, 99}, kSprites), HitNothing);
}

TEST_F(Trace, ATrunkStopsOnlyWhatComesNearer)
{
    world.zone.AddTree(kFootInZone, {.kind = TestWorld::kPine});
    ASSERT_TRUE(world.StartHunt());

    ASSERT_EQ(Shoot(0, 10, kTrunks), HitTreeTrunk);
    // The trunk reaches a third of the sprite's half width from the middle, about 10.67 units, so
    // a shot 11 aside misses.
    EXPECT_TRUE(IsNear(result.point, kFoot + SVector{0, 10, -32 * 0.3333f}));
    EXPECT_EQ(Shoot(11, 10, kTrunks), HitNothing);
    EXPECT_EQ(Shoot(0, 65, kTrunks), HitNothing);
    EXPECT_EQ(Shoot(0, -5, kTrunks), HitNothing);
    // Five below the foot is a miss, but a size of 6 reaches 1 above it.
    EXPECT_EQ(Shoot(0, -5, kTrunks, 6), HitTreeTrunk);
    // Starts 5 behind the middle, already within the trunk's 10.67, and moves away.
    EXPECT_EQ(Between(kFoot + SVector{0, 10, 5}, kFoot + SVector{0, 10, 50}, kTrunks), HitNothing);
}

TEST_F(Trace, AModelTreeIsHitAsItsSpriteWhenTheCameraIsFar)
{
    world.zone.AddTree(kFootInZone, {.kind = TestWorld::kOak, .farKind = TestWorld::kPine});
    // 20 zone units are 320 renderer units: with the camera 300 from the tree the model is hit,
    // and at 330 the far sprite.
    world.settings.treeLod = 20;
    ASSERT_TRUE(world.StartHunt());

    world.Look(kFoot + SVector{0, 0, -300});
    // A hit on the model's faces is reported as HitTreeSprite too, without an object. The tree
    // kind, oak or pine, tells the two apart.
    ASSERT_EQ(Shoot(1, 10, kSprites | kFaces), HitTreeSprite);
    EXPECT_NEAR(result.point.z, kFoot.z - 7.7f, 0.4f);
    EXPECT_EQ(std::tuple(result.treeKind, result.cell, result.side, result.hitObject),
              std::tuple(TestWorld::kOak, kFootCell, -1, nullptr));
    EXPECT_EQ(Shoot(1, 10, kSprites | TraceObjects | TraceSweptVolume, 20), HitTreeVolume);
    // A model tree needs TraceObjects, so the sprite flags alone find nothing while the camera is
    // near.
    EXPECT_EQ(Shoot(1, 10, kSprites), HitNothing);

    world.Look(kFoot + SVector{0, 0, -330});
    ASSERT_EQ(Shoot(1, 10, kSprites | kFaces), HitTreeSprite);
    EXPECT_EQ(result.treeKind, TestWorld::kPine);
    EXPECT_FLOAT_EQ(result.height, 128 / 3.5f);
}

// A crate of 32 units with an edge toward the shooter. A crate of 16 stands on top and turns its face to him.
class ObjectTrace : public Trace {
protected:
    // From the middle of the big crate to its upright edges, about 22.63 units.
    static constexpr float kHalfDiagonal = 16.0f * 1.41421f;

    ObjectTrace()
    {
        EXPECT_TRUE(world.StartHunt());
        // Two separate models, so that a test can change the group flags or the texture of one of
        // them.
        parent.model = (parentModel = world.LoadModel()).get();
        child.model = (childModel = world.LoadModel()).get();
        child.parentTagIndex = static_cast<int16_t>(parentModel->FindGroup("Top"));
        box = parentModel->FindGroup("box");
        Link(parent);
    }

    int owner = 0;
    int box = 0;
    std::unique_ptr<QFMHandle> parentModel, childModel;
    // Angle and scale are relative to the parent: the eighth turns cancel out, and 2 * 0.5 gives a
    // crate of 16 units. A hit on the child reports its owner in place of the child.
    ActorDesc child{.owner = &owner, .flags = ActorDesc::Traceable, .angles = {0, -kPi / 4, 0}, .scale = 0.5f};
    // Beside the real child this holds an empty place and the parent itself, and the trace has to
    // get past both.
    ActorDesc* children[3] = {nullptr, &parent, &child};
    ActorDesc parent{.flags = ActorDesc::Traceable,
                     .position = kFoot,
                     .angles = {0, kPi / 4, 0},
                     .scale = 2.0f,
                     .childCount = 3,
                     .children = children,
                     .name = "crate"};
};

TEST_F(ObjectTrace, EachSurfaceTestFindsTheTurnedModelAndItsChild)
{
    // With kGroupCollision the triangle test takes a box instead, which names no group, hence -1.
    // The masked test still goes to the triangles.
    const struct {
        int32_t test;
        uint32_t groupFlags;
        int32_t kind;
        int group;
    } cases[] = {
        {TraceTriangles, kSolidGroup, HitTriangle, box},
        {TraceTriangles, kGroupCollision, HitBox, -1},
        {TraceMaskedTriangles, kGroupCollision, HitMaskedTriangle, box},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        parentModel->SetGroupFlags(box, c.groupFlags);
        childModel->SetGroupFlags(box, c.groupFlags);
        const int32_t flags = TraceObjects | c.test;

        ASSERT_EQ(Shoot(10, 20, flags), c.kind);
        // The faces run back at 45 degrees from the edge at -22.63, so 10 aside the surface is at
        // -12.63.
        EXPECT_TRUE(IsNear(result.point, kFoot + SVector{10, 20, 10 - kHalfDiagonal}));
        EXPECT_TRUE(IsNear(result.normal.Normalized(), {0.7071f, 0, -0.7071f}));
        EXPECT_EQ(std::tuple(result.hitObject, result.group, result.object.name),
                  std::tuple(&parent, c.group, "crate"));

        // The child stands on the parent's top at 32, reaches up to 48 and extends 8 to each side.
        // At a height of 47, 7 aside hits its front and 9 aside passes over the parent.
        ASSERT_EQ(Shoot(7, 47, flags), c.kind);
        EXPECT_TRUE(IsNear(result.point, kFoot + SVector{7, 47, -8}));
        EXPECT_TRUE(IsNear(result.normal.Normalized(), {0, 0, -1}));
        EXPECT_EQ(std::pair(result.hitObject, result.object.model), std::pair(static_cast<void*>(&owner), child.model));

        EXPECT_EQ(Shoot(9, 47, flags), HitNothing);
        EXPECT_EQ(Shoot(23, 20, flags), HitNothing);
        EXPECT_EQ(Between(kFoot + SVector{0, 20, -99}, kFoot + SVector{0, 20, -23}, flags), HitNothing);
    }
}

TEST_F(ObjectTrace, ASweptVolumeCountsVerticesAndReportsItsOwnObject)
{
    constexpr int32_t kSwept = TraceObjects | TraceSweptVolume;
    ASSERT_EQ(Shoot(0, 47, kFaces), HitTriangle); // leaves the child in the result

    // A sweep counts the corners within its size. Low along the middle it passes two of eight, and
    // the point it reports is the object's origin, not a place on the path.
    ASSERT_EQ(Shoot(0, 1, kSwept, 5), HitSweptVolume); // the nearest and the farthest corner on the ground
    EXPECT_EQ(std::tuple(result.hitObject, result.point), std::tuple(&parent, kFoot));
    EXPECT_NEAR(result.vertexShare, 2 / 8.0, 0.06); // hard edges give some corners more vertices than others
    EXPECT_TRUE(parentModel->WasDrawn(box));
    // Right through the crate, but 16 away from the corners above and below.
    EXPECT_EQ(Shoot(0, 16, kSwept, 5), HitNothing);

    // The four upper corners are 8 aside and 1 up, about 8.06 from the path and within 9. The
    // lower ones are 15 below it.
    ASSERT_EQ(Shoot(0, 47, kSwept, 9), HitSweptVolume);
    EXPECT_EQ(result.hitObject, &owner);
    EXPECT_TRUE(IsNear(result.point, kFoot + SVector{0, 32, 0})) << "the child stands on its parent";
    EXPECT_NEAR(result.vertexShare, 4 / 8.0, 0.06);
}

TEST_F(ObjectTrace, FlagsChooseWhatCanBeHit)
{
    const struct {
        int32_t objectFlags;
        int16_t subKind;
        int32_t flags, kind;
    } cases[] = {
        {ActorDesc::Draw, ActorDesc::Actor, kFaces, HitNothing},
        {ActorDesc::Traceable | ActorDesc::NeverTraced, ActorDesc::Actor, kFaces, HitNothing},
        {ActorDesc::Traceable | ActorDesc::Camera, ActorDesc::Actor, kFaces, HitTriangle},
        {ActorDesc::Traceable | ActorDesc::Camera, ActorDesc::Actor, kFaces | TraceSkipCamera, HitNothing},
        {ActorDesc::Traceable, ActorDesc::Actor, TraceTriangles, HitNothing},
        {ActorDesc::Traceable, ActorDesc::MapObject, kFaces, HitNothing},
        {ActorDesc::Traceable, ActorDesc::MapObject, kFaces | TraceMapObjects, 0x78},
    };
    for (const auto& c : cases) {
        parent.flags = c.objectFlags;
        parent.subKind = c.subKind;
        EXPECT_EQ(Shoot(1, 20, c.flags), c.kind) << &c - cases;
    }
}

TEST_F(ObjectTrace, ABoxLetsOutWhatIsInsideAndChildrenInACircleEnd)
{
    parentModel->SetGroupFlags(box, kGroupCollision);
    // The child now lists its parent and itself, so following the lists without a limit would not
    // end.
    child.childCount = 3;
    child.children = children;
    EXPECT_EQ(Between(kFoot + SVector{0, 5, 0}, kFoot + SVector{0, 5, 99}, kFaces), HitNothing);
}

TEST_F(ObjectTrace, AMaskedHitPassesClearTexelsAndGivesAPlaceForAChild)
{
    // The left half is clear. 4 left of the middle the path enters the front at u = 0.25 and meets
    // the back wall from inside, where the picture is mirrored and solid.
    const Picture holed(32, 32, [](int x, int) { return Rgba{9, 9, 9, static_cast<uint8_t>(x < 16 ? 0 : 255)}; });
    childModel->SetGroupTexture(box, renderer.LoadTexture(world.WriteTexture("Holed.stx", holed)));
    constexpr int32_t kMasked = TraceObjects | TraceMaskedTriangles;

    ASSERT_EQ(Shoot(-4, 44, kMasked), HitMaskedTriangle);
    EXPECT_TRUE(IsNear(result.point, kFoot + SVector{-4, 44, 8})); // on the back, from inside
    ASSERT_EQ(Shoot(4, 38, kMasked), HitMaskedTriangle);
    // (4 + 8) / 16 = 0.75 across. 38 is 6 above the child's foot, and 1 - 6 / 16 = 0.625 from the
    // top.
    EXPECT_NEAR(result.secondPair[0], 0.75f, 0.001f);
    EXPECT_NEAR(result.secondPair[1], 0.625f, 0.001f);

    ASSERT_EQ(Shoot(10, 20, kMasked), HitMaskedTriangle);
    // The face and two weights of a hit are enough to attach a child there: its origin falls on
    // the hit point, even with a turned and scaled parent.
    const ActorDesc arrow{
        .faceWeightA = result.firstPair[0], .faceWeightB = result.firstPair[1], .faceIndex = result.face};
    EXPECT_TRUE(
        IsNear(PlaceChild(PlaceModel({}, parent, false), parent, arrow, false).world.GetTranslation(), result.point));
}

TEST_F(ObjectTrace, TheNearestOfAllKindsWinsWithoutAllocating)
{
    const SVector eye = kFoot + SVector{1, 60, -200};
    // Traced once before counting, so buffers that grow on first use don't count.
    ASSERT_EQ(Between(eye, kFoot + SVector{1, -9, 99}, kFaces | TraceGround), HitTriangle);
    const AllocationCounter allocations;
    EXPECT_EQ(Between(eye, kFoot + SVector{1, -9, 99}, kFaces | TraceGround), HitTriangle);
    // This steeper path meets the ground about 87 units before the foot, ahead of the crate, and
    // the object of the last hit must be gone from the result.
    EXPECT_EQ(Between(eye, kFoot + SVector{1, -99, 99}, kFaces | TraceGround), HitGround);
    EXPECT_EQ(result.hitObject, nullptr);
    EXPECT_EQ(allocations.Count(), 0u);
}

} // namespace
