/*
 * Creates the raster on a 200 by 100 test display and checks its choice of device and depth
 * format, viewport, lights, transforms and render target. The camera tests draw a small shape with
 * PlaceOf and compare where its pixels land with the projected position. State set on the raster
 * reaches the device at particular calls, such as UpdateTransforms or a viewport change, so the
 * tests make those calls before they look at the device.
 */
#include "world/device/d3d6_raster.h"

#include "platform/gpu/device.h"
#include "tests/support/test_display.h"
#include "world/device/device_matrix.h"

#include <gtest/gtest.h>

namespace {

using platform::DepthFormat;
using platform::Transform;
using Kind = SD3D6Raster::DeviceKind;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlack = 0xFF000000;

class Raster : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raster.Create(&display.record));
        // Lighting is off so that the vertex colour arrives in the pixels unchanged.
        raster.GetStateCache().ApplyRenderStates({.depthEnable = true, .lighting = false}, kAllStateGroups);
        raster.SetProjection(90.0f, 1.0f, 1000.0f);
    }

    // Draws a speck around a point, and returns the box of the pixels that it covers.
    SRect PlaceOf(const SVector& point, float radius)
    {
        // Sends the camera set by the test to the device; without it the speck would be drawn with
        // the previous transforms.
        EXPECT_EQ(raster.UpdateTransforms(), 0);
        EXPECT_TRUE(raster.ClearTarget(0));
        const SVector x{radius, 0, 0}, y{0, radius, 0}, z{0, 0, radius};
        std::vector<SPrelitVertex> vertices;
        // Two crossed diamonds, one in the xy plane and one in the yz plane, so the speck does not
        // vanish edge-on when the camera turns to the side.
        for (const SVector& corner : {x, y, -x, x, -y, -x, z, y, -z, z, -y, -z})
            vertices.push_back({.position = point + corner, .color = kRed});
        EXPECT_TRUE(raster.DrawTriangles(vertices.data(), 4));

        SRect box;
        for (int row = 0; row < display.back.Height(); ++row) {
            for (int column = 0; column < display.back.Width(); ++column) {
                // A target cleared with 0 reads back as opaque black, so other colours belong to
                // the speck.
                if (display.back.ColorAt({column, row}) != kBlack)
                    box = box.Union(SRect::At({column, row}, {1, 1}));
            }
        }
        return box;
    }

    TestDisplay display{{200, 100}};
    SD3D6Raster raster;
};

TEST(DepthFormatChoice, FallsBackByDepthAndThenByStencil)
{
    const DepthFormat offered[] = {{16, 0}, {24, 8}, {32, 1}, {32, 4}, {15, 1}};
    // An exact match wins even though it is last in the list.
    EXPECT_EQ(ChooseDepthFormat(offered, {15, 1}), (DepthFormat{15, 1}));
    // No 32-bit format offers 8 stencil bits, so the depth is kept and the larger stencil, 4, is
    // taken.
    EXPECT_EQ(ChooseDepthFormat(offered, {32, 8}), (DepthFormat{32, 4}));
    // The 16-bit format matches in depth but has no stencil, so it cannot serve a request for one.
    EXPECT_EQ(ChooseDepthFormat(offered, {16, 2}), (DepthFormat{32, 1}));
    // A request without stencil accepts less depth before it accepts a format with stencil bits.
    // Once the 16-bit format is left out below, nothing remains to choose.
    EXPECT_EQ(ChooseDepthFormat(offered, {32, 0}), (DepthFormat{16, 0}));
    EXPECT_EQ(ChooseDepthFormat(std::span(offered).subspan(1), {32, 0}), std::nullopt);
}

TEST_F(Raster, TheRecordDecidesTheKindOfDeviceAndItsDepthBuffer)
{
    const struct {
        bool transformAndLighting;
        DepthFormat asked, given;
        Kind kind;
    } cases[] = {
        {true, {32, 8}, {32, 8}, Kind::TransformAndLighting},
        {false, {16, 0}, {16, 0}, Kind::Hardware},
        {false, {24, 8}, {32, 8}, Kind::Hardware},
        {true, {32, -1}, {16, 0}, Kind::HardwareWithFallbackDepth},
    };
    // The same raster is created again for each case, so nothing of the previous device may
    // remain. A request for 24 bits ends up with 32, and the impossible stencil of -1 leads to the
    // 16-bit fallback, which also gives up transform and lighting.
    for (const auto& c : cases) {
        display.record.tryTransformAndLighting = c.transformAndLighting;
        display.record.depthBits = c.asked.depthBits;
        display.record.stencilBits = c.asked.stencilBits;
        ASSERT_TRUE(raster.Create(&display.record));
        EXPECT_EQ(raster.GetDeviceKind(), c.kind);
        EXPECT_EQ(raster.GetDepthFormat(), c.given);
        EXPECT_EQ(display.back.GetDepthFormat(), c.given);
    }
}

TEST_F(Raster, AnIncompleteRecordLeavesNoDevice)
{
    SDXDraw unstarted;
    // Five copies of a working record, each spoiled in one field below, so that every refusal has
    // a single cause.
    std::vector<SParserDevice> records(5, display.record);
    records[0].display = nullptr;
    records[1].display = &unstarted;
    records[2].frontSurface = nullptr;
    records[3].renderTarget = &display.front;
    records[4].deviceGuid = nullptr;
    for (const SParserDevice& record : records) {
        EXPECT_FALSE(raster.Create(&record));
        EXPECT_EQ(raster.GetDevice(), nullptr);
    }
    // SetUp had already created a working device, so its depth buffer must be gone from the back
    // surface too.
    EXPECT_FALSE(display.back.GetDepthFormat());
    EXPECT_FALSE(raster.ClearZBuffer());
    EXPECT_FALSE(raster.SetViewportRect({0, 0, 10, 10}));
    EXPECT_NE(raster.UpdateTransforms(), 0);
}

TEST_F(Raster, ARefusedViewportChangesNothingAndStaysRefused)
{
    const SRect view{10, 10, 50, 50};
    const SRect clip{0, 0, 100, 100};
    ASSERT_TRUE(raster.SetViewport(view, clip));

    // The right edge, 101, is one past the clip rectangle's 100.
    EXPECT_FALSE(raster.SetViewport({10, 10, 101, 50}, clip));
    EXPECT_FALSE(raster.SetViewport({}, clip));
    // The width of 201 exceeds the display's 200. Trying twice matters: if the refused rectangle
    // were remembered as current, the second call could pass as unchanged.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_FALSE(raster.SetViewportRect({0, 0, 201, 100}));
    EXPECT_EQ(raster.GetDevice()->Viewport(), view);
    EXPECT_EQ(raster.GetViewRect(), view);
    EXPECT_EQ(raster.GetClipRect(), clip);
}

TEST_F(Raster, ANewViewportSendsBothLightTablesAndTheProjection)
{
    // The ordinary lights take device slots 0 and 1, so the first track light lands in slot 2.
    raster.GetLights().Reset(2);
    raster.GetTrackLights().Reset(1);
    raster.GetTrackLights().Find(0)->deviceLight->range = 7.0f;
    ASSERT_TRUE(raster.SetViewportRect({0, 0, 90, 60}));

    const platform::Device& device = *raster.GetDevice();
    ASSERT_TRUE(device.IsLightEnabled(2));
    EXPECT_EQ(device.GetLight(2)->range, 7.0f);
    // The vertical angle is the horizontal one scaled by height over width: 90 * 60 / 90 = 60
    // degrees. The matrix entry is then 1 / tan(30 degrees), the square root of 3.
    EXPECT_NEAR(FromDeviceMatrix(device.GetTransform(Transform::Projection)).m[1][1], std::sqrt(3.0f), 1e-5);
}

TEST_F(Raster, TheCameraLooksAlongItsAngles)
{
    const SVector eye{100, 50, -30};
    raster.SetCameraPosition(eye.x, eye.y, eye.z);
    for (const SVector degrees : {SVector{}, SVector{30, 0, 0}, SVector{0, 70, 0}, SVector{-25, 200, 40}}) {
        const SVector radians = degrees * kRadiansPerDegree;
        raster.SetCameraAngles(radians.x, radians.y, radians.z);
        // A point 200 units along the view direction must appear in the middle of the picture,
        // whatever the angles. At that distance a radius of 6 gives about 3 pixels to either side.
        const SRect place = PlaceOf(eye + degrees.AnglesToDirection() * 200.0f, 6.0f);
        EXPECT_TRUE(place.Contains(SPoint{100, 50}) && place.Width() < 12) << degrees.Format();
    }

    // Half of the way to the right edge, and up by 0.2 / tan(22.5 degrees) of the half height.
    raster.SetCameraAngles(0, 0, 0);
    const SPoint aside = PlaceOf(eye + SVector{100, 40, 199}, 6.0f).Center();
    EXPECT_NEAR(aside.x, 150, 1);
    EXPECT_NEAR(aside.y, 26, 1);

    // A negative x scale mirrors the picture about its centre at 100, so the speck moves from 150
    // to 50.
    raster.SetScale(-1, 1, 1);
    EXPECT_NEAR(PlaceOf(eye + SVector{100, 40, 199}, 6.0f).Center().x, 50, 1);
}

TEST_F(Raster, WhatStandsAtTheFarDistanceIsStillDrawn)
{
    // The distance equals the far plane given in SetUp. The diamond in the xy plane lies exactly
    // on it and spans about 20 pixels, so a width above 15 shows that it was not clipped away.
    EXPECT_GT(PlaceOf({0, 0, 1000}, 100.0f).Width(), 15);
}

TEST_F(Raster, TheReflectionPassKeepsItsWorldTransform)
{
    const platform::Matrix4 mirror = ToDeviceMatrix(SMatrix::Scaling({1, -1, 1}));
    raster.GetDevice()->SetTransform(Transform::World, mirror);
    raster.SetReflectionPass(true);
    raster.UpdateTransforms();
    // During the reflection pass UpdateTransforms leaves the caller's world matrix in place;
    // outside it, the matrix is reset to identity.
    EXPECT_EQ(raster.GetDevice()->GetTransform(Transform::World), mirror);
    raster.SetReflectionPass(false);
    raster.UpdateTransforms();
    EXPECT_EQ(raster.GetDevice()->GetTransform(Transform::World), platform::kIdentityMatrix);
}

TEST_F(Raster, OnlyABackSurfaceCanBecomeTheTarget)
{
    platform::BackSurface other({8, 8});
    EXPECT_EQ(raster.SetRenderTarget(&display.front), nullptr);
    // Success returns the previous target, which the caller can use to restore it; null means that
    // the surface was refused.
    EXPECT_EQ(raster.SetRenderTarget(&other), &display.back);
    raster.ClearTarget(kRed);
    EXPECT_EQ(raster.SetRenderTarget(&display.back), &other);
    // The clear went to the surface that was the target at that moment, right up to its last
    // pixel, and the display's own surface stayed black.
    EXPECT_EQ(other.ColorAt({7, 7}), kRed);
    EXPECT_EQ(display.back.ColorAt({7, 7}), kBlack);
}

} // namespace
