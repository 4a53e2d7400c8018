/*
 * Checks where pick rays, the kept camera position, mirrored points and attached models end up,
 * against numbers worked out by hand. The camera tests set projection, viewport and view first,
 * then ask the renderer for rays and compare them through the view matrix read back from the
 * device. The tag tests write a small animated model, load it and hang a child on it by passing
 * one matrix through two GetTagTransform calls, parent first.
 */
#include "tests/support/test_world.h"
#include "world/device/device_matrix.h"
#include "world/renderer/renderer_parts.h"

#include <gmock/gmock.h>

using namespace authoring;

namespace {

MATCHER_P(IsAt, expected, "is near " + expected.Format())
{
    *result_listener << arg.Format();
    return arg.Distance(expected) < 1e-3f;
}

class Camera : public testing::Test, protected TestWorld {};

class Tags : public testing::Test, protected TestWorld {
protected:
    // Its origin is a marker of half a unit, away from the model's own origin and turned to +x. Seen from
    // there, "Arm" runs from (0, 2, 0) to (-1, 2, 0), and rises by 2 in the second frame of "lift".
    std::unique_ptr<QFMHandle> LoadCrane()
    {
        ModelBuilder crane;
        const int arm = crane.AddJoint(kRootJoint, {});
        // The marker's half unit serves as the model's unit, so lengths read double from it: the
        // arm lies 1 above the marker and is seen at 2, and the second frame lifts it by 1, which
        // is seen as 2.
        crane.AddMarker("Normal", {5, 0, 0}, kRootJoint, {0.5f, 0, 0});
        crane.AddMarker("Arm", {5, 1, 0}, arm, {0, 0, 0.5f});
        crane.AddCycle("lift", 2, 2.0f, [arm](Pose& pose, float phase) { pose[arm].offset.y = 2 * phase; });
        WriteModel("Crane.qfm", crane);
        return LoadModel("Crane.qfm");
    }

    SMatrix Place(const ActorDesc& parent, const ActorDesc& child, bool interpolate = false)
    {
        SMatrix matrix;
        // The matrix carries the result from call to call: the first writes the parent's own
        // placement, the second starts from that and adds the child's. The order can't be swapped.
        renderer->GetTagTransform(nullptr, &parent, matrix, interpolate);
        renderer->GetTagTransform(&parent, &child, matrix, interpolate);
        return matrix;
    }
};

} // namespace

TEST_F(Camera, PickRaysLeadBackToTheirPixels)
{
    const SRect view{40, 20, 240, 120};
    renderer->SetProjection(60, 60, 1, 1000);
    renderer->SetViewportRect(view);
    Look({10, 20, 30}, 0.4f, 2.0f);
    const platform::Device& gpu = *renderer->GetRaster()->GetDevice();
    const SMatrix toView = FromDeviceMatrix(gpu.GetTransform(platform::Transform::View));

    const float edge = std::tan(kPi / 6);
    // The view is 200 by 100 pixels, so (140, 70) is its middle. At depth 1 the right edge lies
    // tan(30 degrees) = 0.577 away, and the top edge half of that, because the view is half as
    // high as it is wide.
    const std::pair<SPoint, SVector> cases[] = {
        {{140, 70}, {0, 0, 1}}, {{240, 70}, {edge, 0, 1}}, {{140, 20}, {0, edge / 2, 1}}};
    for (const auto& [pixel, inView] : cases) {
        SVector origin, direction;
        renderer->ScreenToWorldRay(pixel, origin, direction);
        EXPECT_THAT(toView.TransformPoint(origin + direction), IsAt(inView.Normalized()));
    }

    SVector angles;
    Look({}, -0.4f, 2.0f);
    // The middle pixel gives the camera's own angles, with the negative pitch brought into one
    // full turn: -0.4 comes back as about 5.88.
    renderer->ScreenToWorldAngles({140, 70}, angles);
    EXPECT_THAT(angles, IsAt(SVector{kTwoPi - 0.4f, 2.0f, 0}));
}

TEST_F(Camera, ShotHeightRaisesOnlyTheKeptPosition)
{
    renderer->GetParts().camera.SetShotHeight(500);
    renderer->SetCameraPosition(1, 2, 3);
    SVector kept;
    renderer->GetCameraPosition(kept.x, kept.y, kept.z);
    EXPECT_EQ(kept, (SVector{1, 502, 3}));
    EXPECT_EQ(renderer->GetRaster()->GetCamera().position, (SVector{1, 2, 3}));
}

TEST(Planes, NormaliseAndMirror)
{
    EXPECT_EQ(NormalizePlane({0, 2, 0, 4}), (SPlane{0, 1, 0, 2}));
    // A plane without a normal has no length to divide by and comes back as all zeros.
    EXPECT_EQ(NormalizePlane({0, 0, 0, 1}), SPlane{});
    EXPECT_EQ(BuildReflectionMatrix({0, 1, 0, -10}).TransformPoint({1, 2, 3}), (SVector{1, 18, 3}));
    // The plane needn't be normalised first: this one is x + z = 2 once divided by 3, and (0, 5,
    // 0) mirrored in it lands on (2, 5, 2).
    EXPECT_THAT(BuildReflectionMatrix({3, 0, 3, -6}).TransformPoint({0, 5, 0}), IsAt(SVector{2, 5, 2}));
    EXPECT_EQ(MatrixZero().m[3][3], 0);
}

TEST_F(Tags, AChildStandsOnItsParentsMarker)
{
    const auto crane = LoadCrane();
    const auto crate = LoadModel();
    const ActorDesc parent{.model = crane.get(), .position = {100, 0, 0}, .angles = {0, kHalfPi, 0}, .scale = 2};
    ActorDesc child{.model = crate.get(), .parentTagIndex = static_cast<int16_t>(crane->FindGroup("Arm"))};

    // The parent's yaw turns its -x to +z, and each of its units is 32.
    EXPECT_THAT(Place(parent, child).TransformPoint({}), IsAt(SVector{100, 64, 0}));
    EXPECT_THAT(Place(parent, child).TransformPoint({0, 1, 1}), IsAt(SVector{100, 96, 32}));
    // Half of an arm one unit long is 16 of the parent's 32, and the yaw turns that to +z.
    child.attachmentFraction = 0.5f;
    EXPECT_THAT(Place(parent, child).TransformPoint({}), IsAt(SVector{100, 64, 16}));

    // With no tag named, the item stands on the parent's origin, and its own offset of 16 grows
    // with the parent's scale to 32.
    const ActorDesc onOrigin{.position = {0, 16, 0}, .kind = ActorDesc::Kind::TagItem};
    EXPECT_THAT(Place(parent, onOrigin).TransformPoint({}), IsAt(SVector{100, 32, 0}));
}

TEST_F(Tags, FramesAreBlendedOnRequestButNotPastTheLast)
{
    const auto crane = LoadCrane();
    crane->SetAnimated(1);
    crane->PlayAnimation(0, 1.0f, kPlayLoop);
    const ActorDesc parent{.model = crane.get()};
    const ActorDesc hook{.kind = ActorDesc::Kind::TagItem,
                         .parentTagIndex = static_cast<int16_t>(crane->FindGroup("Arm"))};

    // A quarter second is a quarter of the way to the second frame: 2 + 0.25 * 2 = 2.5 units of
    // 16, or 40. At 1.25 seconds the last frame's 4 units hold at 64; blending on into the first
    // would give 56.
    crane->AdvanceAnimation(0.25f);
    EXPECT_THAT(Place(parent, hook, false).GetTranslation(), IsAt(SVector{0, 32, 0}));
    EXPECT_THAT(Place(parent, hook, true).GetTranslation(), IsAt(SVector{0, 40, 0}));
    crane->AdvanceAnimation(1.0f);
    EXPECT_THAT(Place(parent, hook, true).GetTranslation(), IsAt(SVector{0, 64, 0}));
}

TEST_F(Tags, WhatCannotBePlacedLeavesTheMatrixAlone)
{
    const auto crate = LoadModel();
    const auto withoutAnimations = LoadModel();
    withoutAnimations->SetAnimated(1);
    const ActorDesc parent{.model = crate.get()};
    // In turn: no model at all, a particle actor, a tree that does have a model, and an animated
    // model with no animation to take a frame from. The matrix starts as the identity, so a
    // changed value would show.
    const ActorDesc children[] = {{},
                                  {.kind = ActorDesc::Kind::Particles},
                                  {.model = crate.get(), .subKind = ActorDesc::Tree},
                                  {.model = withoutAnimations.get()}};
    for (const ActorDesc& child : children) {
        SMatrix matrix;
        renderer->GetTagTransform(&parent, &child, matrix, true);
        EXPECT_EQ(matrix, SMatrix::Identity());
    }
}
