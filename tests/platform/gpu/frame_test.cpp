// Putting a frame together on the back surface, and showing it.
#include "platform/gpu/display_driver.h"
#include "platform/gpu/present.h"
#include "platform/surface/canvas.h"
#include "platform/window/pacing.h"
#include "platform/window/window.h"
#include "tests/platform/gpu/device_fixture.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/shown_pixel.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

class Frame : public DeviceFixture {
protected:
    // Runs before SetUp makes the device, so pacing is off for the whole test.
    Frame() { SetPacing(false); }
};

TEST_F(Frame, AFillATriangleAndTextAllShow)
{
    const Quad quad = FullQuad(kRed);
    ASSERT_TRUE(device->BeginScene());
    target.Fill(kBlue);
    // The first three corners of the strip cover the upper left half. The first pixel is therefore
    // red, while the last keeps the blue of the fill.
    device->DrawPrimitive(Primitive::TriangleList, std::span(quad).first(3));
    Canvas canvas(target);
    canvas.SetTextColor(kGreen);
    canvas.SetTransparentBackground(true);
    canvas.TextOut({3, 0}, "#");
    ASSERT_TRUE(device->EndScene());
    ASSERT_TRUE(Present(target));

    const Surface& picture = *LastPresentedPicture();
    EXPECT_EQ(picture.ColorAt({0, 0}), kOpaque | kRed);
    EXPECT_EQ(picture.ColorAt({kSide - 1, kSide - 1}), kOpaque | kBlue);
    int inked = 0;
    // Neither red nor blue has any green in it, so only the text is counted.
    for (int i = 0; i < kSide * kSide; ++i)
        inked += (picture.ColorAt({i % kSide, i / kSide}) & kGreen) != 0;
    EXPECT_GT(inked, 10);
}

TEST_F(Frame, PixelsCrossOverOnceForEachRunOfDrawing)
{
    // The quads leave the border alone, so the fills in rows 1 and 2 must survive the drawing.
    device->SetViewport({4, 4, 12, 12});
    for (int run = 1; run <= 2; ++run) {
        // Sixteen small fills and then five draws: each run may cost one upload, not one for each
        // fill or draw. The second run's fills follow drawing by the device, which accounts for
        // the one read-back.
        for (int x = 0; x < kSide; ++x)
            target.Fill({x, run, x + 1, run + 1}, kGreen);
        for (int i = 0; i < 5; ++i)
            Draw(FullQuad(kRed));
    }
    EXPECT_EQ(At(0, 0), 0u); // outside the viewport: nothing to fetch
    EXPECT_EQ(GetGpuCounters().surfaceUploads, 2u);
    EXPECT_EQ(GetGpuCounters().readBacks, 1u);

    // Reading the centre fetches what the device drew, hence the second read-back. The two reads
    // after it use the same pixels, so the counts had to be checked before this.
    EXPECT_EQ(Centre(), kRed);
    EXPECT_EQ(At(9, 1), kGreen);
    EXPECT_EQ(At(9, 2), kGreen);
    EXPECT_EQ(GetGpuCounters().readBacks, 2u);
}

TEST_F(Frame, WhatIsReplacedWholeIsNotFetched)
{
    target.Fill(kGreen);
    // No viewport is set, so the clear covers the whole target and the green under it never has to
    // go up.
    device->Clear({.color = kRed});
    Present(target);
    target.Fill(kBlue);
    EXPECT_EQ(GetGpuCounters().surfaceUploads + GetGpuCounters().readBacks, 0u);

    // The picture that was shown is a copy.
    EXPECT_EQ(LastPresentedPicture()->ColorAt({1, 1}), kOpaque | kRed);
}

// Sent up only at the first draw, the pixels would wait for the clear to be finished alone.
TEST_F(Frame, ADepthClearTakesUpThePixelsThatTheDrawsAfterItNeed)
{
    device->SetViewport({4, 4, 12, 12});
    target.Fill(kBlue);
    device->Clear({.depth = 1.0f});
    // Checked before the first draw: the clear itself must have sent the pixels.
    EXPECT_EQ(GetGpuCounters().surfaceUploads, 1u);
    Draw(FullQuad(kRed, 0.8f));
    // The green lies behind the red, 0.9 against 0.8, and fails the depth test. A red centre thus
    // shows that the depth was cleared and then used.
    Draw(FullQuad(kGreen, 0.9f));
    EXPECT_EQ(GetGpuCounters().surfaceUploads, 1u);
    EXPECT_EQ(Centre(), kRed);
    EXPECT_EQ(At(2, 2), kBlue);
    EXPECT_EQ(At(3, 12), kBlue);

    // Discarded, the clear leaves the pixels where they are, as the draws do.
    SetDiscardDraws(true);
    // The fill stays in memory: the count doesn't rise, and the centre is read as green from
    // there.
    target.Fill(kGreen);
    device->Clear({.depth = 1.0f});
    SetDiscardDraws(false);
    EXPECT_EQ(GetGpuCounters().surfaceUploads, 1u);
    EXPECT_EQ(Centre(), kGreen);
}

TEST_F(Frame, PresentingDisturbsNeitherThePixelsNorTheDevice)
{
    device->SetTexture(0, RowTexture({kOpaque | kGreen}).get());
    Set(RenderState::AlphaBlendEnable, true);
    Set(RenderState::DestinationBlend, Blend::One);
    const auto frame = [&] {
        Draw(FullQuad(0x101010));
        Present(target);
    };
    // The first frame may allocate what is kept from then on; only the second is counted.
    frame();
    const AllocationCounter allocations;
    frame();
    EXPECT_EQ(allocations.Count(), 0u);
    // Each frame adds 0x10 of green, as the texture removes red and blue. Two frames make 0x20,
    // which would come out differently if Present changed the pixels or the blending.
    EXPECT_EQ(Centre(), 0x002000u);
}

TEST_F(Frame, APlainPictureIsScaledWithItsShapeKeptAndThroughTheGammaRamp)
{
    Window::Main()->SetPictureSize(Window::kInitialSize);
    Surface picture({8, 8}, PixelFormat::Argb4444);
    // Each digit of four bits is doubled, so 4 becomes 0x44 and F becomes 0xFF. The alpha is 0,
    // yet the picture is shown opaque.
    picture.Fill(0x0444);
    picture.Fill({0, 0, 4, 4}, 0x0F00);

    // A square in a window of 640 x 480 leaves 80 pixels on either side.
    ASSERT_TRUE(Present(picture));
    EXPECT_EQ(ShownPixel(79, 0), 0u);
    EXPECT_EQ(ShownPixel(80, 0), kRed);
    EXPECT_EQ(ShownPixel(80, 479), 0x444444u);
    EXPECT_EQ(ShownPixel(559, 0), 0x444444u);
    EXPECT_EQ(ShownPixel(560, 0), 0u);

    const GammaRamp identity = GetGammaRamp();
    GammaRamp ramp = identity;
    // The ramp holds 256 entries for red, then green, then blue. Red 0x44 becomes 0x80, blue 0x44
    // becomes 0x10, and green keeps its value, which gives 0x804410.
    ramp[0x44] = 0x8080;
    ramp[2 * 256 + 0x44] = 0x1010;
    SetGammaRamp(ramp);
    Present(picture);
    // The ramp takes effect when a picture is presented, so putting the old one back doesn't alter
    // the pixel read next.
    SetGammaRamp(identity);
    EXPECT_EQ(ShownPixel(80, 479), 0x804410u);
    // The kept picture holds the colours from before the ramp.
    EXPECT_EQ(LastPresentedPicture()->ColorAt({7, 7}), 0xFF444444u);
}

TEST_F(Frame, APictureIsSentToTheWindowOnlyWhenItHasChangedOrNowAndThen)
{
    Window::Main()->SetPictureSize(Window::kInitialSize);
    // Counts afresh on each call, so an expected number covers just the presents of that call.
    const auto sent = [&](int presents) {
        ResetGpuCounters();
        for (int i = 0; i < presents; ++i)
            Present(target);
        return GetGpuCounters().picturesSent;
    };
    // The square picture fills the middle of the window, 30 window pixels to one of its own.
    const auto shown = [] { return ShownPixel(80 + 5 * 30 + 15, 5 * 30 + 15); };
    target.Fill(kBlue);
    EXPECT_EQ(sent(3), 1u);
    EXPECT_EQ(sent(3), 0u) << "unchanged";
    target.Fill({3, 3, 8, 8}, kRed);
    EXPECT_EQ(sent(1), 1u) << "a few pixels changed";
    EXPECT_EQ(shown(), kRed);

    const GammaRamp identity = GetGammaRamp();
    GammaRamp ramp = identity;
    ramp[0xFF] = 0x8080;
    SetGammaRamp(ramp);
    EXPECT_EQ(sent(1), 1u) << "another ramp";
    EXPECT_EQ(shown(), 0x800000u);
    SetGammaRamp(identity);
    // Going back to the old ramp is a change as well. Sending it here keeps it out of the next
    // count.
    EXPECT_EQ(sent(1), 1u);

    Draw(FullQuad(kGreen));
    EXPECT_EQ(sent(1), 1u) << "drawn by the device";
    EXPECT_EQ(shown(), kGreen);
    // The drawn picture has already been sent, so both of these are renewals of an unchanged one.
    EXPECT_GE(sent(60), 2u) << "renewed now and then";
}

// The window's copy of a back surface is sent only what changed on it, however it changed; any other picture
// in between is sent whole, and so is the back surface after it.
TEST_F(Frame, OnlyWhatChangedOnTheBackSurfaceIsSentAgain)
{
    const auto sentPixels = [&](const Surface& picture) {
        ResetGpuCounters();
        Present(picture);
        return GetGpuCounters().picturePixelsSent;
    };
    // The counts alone wouldn't show a changed pixel that was left out, so the whole picture is
    // compared.
    const auto showsTarget = [&] {
        for (int i = 0; i < kSide * kSide; ++i)
            if (LastPresentedPicture()->ColorAt({i % kSide, i / kSide}) != target.ColorAt({i % kSide, i / kSide}))
                return false;
        return true;
    };
    target.Fill(kBlue);
    EXPECT_EQ(sentPixels(target), uint64_t{kSide * kSide});
    target.Fill({3, 3, 8, 8}, kRed);
    target.Fill({5, 10, 6, 11}, kGreen);
    // The box runs from 3 to 8 across and from 3 to 11 down, 40 pixels, although only 26 were
    // filled.
    EXPECT_EQ(sentPixels(target), 5u * 8u) << "the box around both";
    EXPECT_TRUE(showsTarget());

    device->SetViewport({4, 4, 12, 12});
    Draw(FullQuad(kGreen));
    EXPECT_EQ(sentPixels(target), 8u * 8u) << "drawn by the device";
    EXPECT_TRUE(showsTarget());

    Surface other({kSide, kSide});
    EXPECT_EQ(sentPixels(other), uint64_t{kSide * kSide});
    // One pixel has changed, but the window's copy now holds the other picture, so all 256 go.
    target.Fill({0, 0, 1, 1}, kRed);
    EXPECT_EQ(sentPixels(target), uint64_t{kSide * kSide}) << "after another picture";
    EXPECT_TRUE(showsTarget());
}

// Presenting keeps the picture on the device and, for one in memory, its bytes to compare the next with; a
// copy in memory is made only when the picture is asked for.
TEST_F(Frame, APresentedPictureIsHeldInMemoryOnceUntilItIsAskedFor)
{
    if (!AllocationCounter::IsCounting())
        GTEST_SKIP() << "allocations are not counted in this build";
    // Presenting once beforehand keeps one-time allocations out of the count. The picture's own
    // bytes stay out too, since the counter starts after it is filled.
    Present(target);
    Surface picture({256, 256});
    picture.Fill(kGreen);
    picture.Fill({10, 20, 30, 40}, kRed);
    const size_t pictureBytes = size_t{256} * 256 * 4;

    const AllocationCounter allocations;
    ASSERT_TRUE(Present(picture));
    // The picture takes 262,144 bytes. Half as much again leaves room for one copy and some
    // extras, but not for two.
    EXPECT_LT(allocations.HeldBytes(), pictureBytes * 3 / 2);

    const Surface& shown = *LastPresentedPicture();
    EXPECT_EQ(shown.ColorAt({0, 0}), kOpaque | kGreen);
    EXPECT_EQ(shown.ColorAt({10, 20}), kOpaque | kRed);
    EXPECT_GT(allocations.HeldBytes(), pictureBytes * 3 / 2);
}

// A hunt presents only pictures that the device drew: the copies kept for one from memory go.
TEST_F(Frame, APictureFromTheDeviceLeavesNoCopyInMemory)
{
    if (!AllocationCounter::IsCounting())
        GTEST_SKIP() << "allocations are not counted in this build";
    const size_t pictureBytes = size_t{kSide} * kSide * 4;
    const AllocationCounter allocations;
    // The picture from memory comes last, so its copies are the ones held when the loop ends.
    for (const bool drawn : {true, false}) {
        target.Fill(kGreen);
        if (drawn)
            Draw(FullQuad(kRed));
        ASSERT_TRUE(Present(target));
    }
    // Asking for the picture makes the second copy, so this must come before the bytes are noted.
    EXPECT_EQ(LastPresentedPicture()->ColorAt({0, 0}), kOpaque | kGreen);
    const size_t withCopies = allocations.HeldBytes(); // of the bytes shown, and of the picture asked for

    Draw(FullQuad(kRed));
    ASSERT_TRUE(Present(target));
    // At least one picture of 1,024 bytes must be gone. This is measured before the picture is
    // asked for again, which could make a new copy.
    EXPECT_LE(allocations.HeldBytes() + pictureBytes, withCopies);
    EXPECT_EQ(LastPresentedPicture()->ColorAt({0, 0}), kOpaque | kRed);
}

TEST_F(Frame, ADepthBufferComesAndGoes)
{
    EXPECT_FALSE(target.AttachDepthBuffer({24, 8}));
    ASSERT_TRUE(target.AttachDepthBuffer({16, 0}));
    Draw(FullQuad(kRed, 0.2f));
    Draw(FullQuad(kGreen, 0.8f));
    EXPECT_EQ(Centre(), kRed);
    target.DetachDepthBuffer();
    // The same quad that lost to the red one now shows, as there is no depth left to compare with.
    Draw(FullQuad(kGreen, 0.8f));
    EXPECT_EQ(Centre(), kGreen);
}

TEST_F(Frame, ANewDeviceReusesTheShadersAndLeavesTheOtherAlone)
{
    // This draw builds the shaders that the counter must not see built again.
    Draw(FullQuad(kRed));
    ResetGpuCounters();
    {
        BackSurface second({4, 4});
        const auto other = Device::Create(second);
        other->SetRenderState(RenderState::Lighting, false);
        // Moves the quad left by 1, so that it covers x from -2 to 0, the left half of the target.
        // Pixel (1, 1) lies inside it.
        other->SetTransform(Transform::World, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1});
        other->DrawPrimitive(Primitive::TriangleStrip, FullQuad(kBlue));
        EXPECT_EQ(second.ColorAt({1, 1}), kOpaque | kBlue);
    }
    Draw(FullQuad(kGreen));
    // The last pixel lies in the right half, so it would not turn green if the other device's
    // shift had reached this one.
    EXPECT_EQ(At(15, 15), kGreen);
    EXPECT_EQ(GetGpuCounters().shadersBuilt, 0u);
}

TEST(DisplayDriver, OffersOneDeviceAndTheUsualModesInBothDepths)
{
    const std::vector<DisplayDriver> drivers = EnumerateDisplayDrivers();
    // Stops the test here if the list is empty, since the checks below read its first entry.
    ASSERT_EQ(drivers.size(), 1u);
    EXPECT_FALSE(drivers[0].guid);
    EXPECT_EQ(drivers[0].devices.size(), 1u);
    // A count of exactly 1 rules out a mode that is listed twice as well as one that is missing.
    for (const DisplayMode mode : {DisplayMode{640, 480, 16}, {800, 600, 32}, {1024, 768, 16}})
        EXPECT_EQ(std::ranges::count(drivers[0].modes, mode), 1);
}

} // namespace
} // namespace platform
