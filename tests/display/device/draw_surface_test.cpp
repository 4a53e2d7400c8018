/*
 * Exercises surfaces from creation to presentation: colour keys, alpha blits, clipping, recovery
 * after loss, palettes, and the primary surface in a window and in full screen. Tests that need
 * windowed behaviour switch m_Display to CooperativeMode::Normal before they create the palette or
 * primary surface concerned. Results are read back as pixels, mostly as sketches with one letter a
 * pixel.
 */
#include "display/device/clipper.h"
#include "display/device/display_loss.h"
#include "display/device/palette.h"
#include "display/images/image_resource.h"
#include "platform/gpu/back_surface.h"
#include "platform/gpu/device.h"
#include "platform/gpu/diagnostics.h"
#include "platform/gpu/present.h"
#include "tests/support/display_test.h"

using DrawSurface = DisplayTest;
using platform::PixelFormat;

TEST_F(DrawSurface, KeysFollowTheFormatAndClearFillsWithThem)
{
    // Colours come as 0xBBGGRR and are cut to the format's bits: magenta in Rgb565 is 31 << 11 |
    // 31, or 0xF81F, and in Argb4444 the alpha nibble stays 0, giving 0x0F0F. Xrgb8888 takes the
    // number unchanged, so 0x0000FF stays 0xFF.
    const struct {
        PixelFormat format;
        uint32_t color, key;
    } cases[] = {
        {PixelFormat::Rgb565, 0xFF00FF, 0xF81F},   {PixelFormat::Rgb555, 0xFF00FF, 0x7C1F},
        {PixelFormat::Argb4444, 0xFF00FF, 0x0F0F}, {PixelFormat::Rgb565, 0x0000FF, 0xF800},
        {PixelFormat::Xrgb8888, 0x0000FF, 0xFF},   {PixelFormat::Indexed8, 0xFF00FF, 0},
    };
    for (const auto& c : cases) {
        SDXSurface surface;
        ASSERT_TRUE(surface.CreateSurface(&m_Display, 2, 1, 0, nullptr, true, c.format));
        const SRect second{1, 0, 2, 1};
        // Clear without a colour fills with the key just set. A colour passed to it is a raw pixel
        // value, so 0x10 reads back the same in all these formats.
        EXPECT_TRUE(surface.SetTransparentColor(c.color) && surface.Clear() && surface.Clear(&second, 0x10));
        EXPECT_EQ(surface.GetPixels()->PixelAt({0, 0}), c.key);
        EXPECT_EQ(surface.GetPixels()->PixelAt({1, 0}), 0x10u);
    }
}

TEST_F(DrawSurface, BlendsOnlyAlphaSourcesAndOnlyAtPlacesThatAreNotNegative)
{
    SDXSurface glass;
    ASSERT_TRUE(glass.CreateAlphaSource(&m_Display, 2, 1));
    glass.GetPixels()->Fill({1, 0, 2, 1}, 0xFFFF0000);
    const auto target = MakeSurface("GGG");
    EXPECT_FALSE(target->AlphaBlt(&glass, -1, 0));
    // A source without alpha counts as success but draws nothing; otherwise the first pixel would
    // end up B.
    EXPECT_TRUE(target->AlphaBlt(MakeSurface("B").get(), 0, 0));
    EXPECT_TRUE(target->AlphaBlt(&glass, 1, 0));
    EXPECT_EQ(Sketch(*target), "GGR");
}

TEST_F(DrawSurface, ExplainsItsFailures)
{
    SDXSurface surface("Primary");
    EXPECT_FALSE(surface.Clear());
    EXPECT_FALSE(surface.CreateSurface(&m_Display, 0, 5));
    EXPECT_FALSE(surface.CreateSurface(&m_Display, 30000, 30000));
    EXPECT_FALSE(surface.CreatePrimarySurface(&m_Display, 3));

    ASSERT_TRUE(surface.CreateSurface(&m_Display, 4, 2));
    EXPECT_FALSE(surface.Flip());
    EXPECT_FALSE(surface.Unlock());
    platform::PixelView pixels;
    ASSERT_TRUE(surface.Lock(pixels));
    // While the pixels are locked no device context is handed out. The error text carries the
    // surface's size, the failing call and the name given to the constructor.
    EXPECT_EQ(surface.GetDC(), nullptr);
    EXPECT_EQ(surface.GetLastErrorText(), "[SDXSurface ( 4 x 2 )::GetDC] { Primary }:DDERR_SURFACEBUSY\n");
}

TEST_F(DrawSurface, FollowsItsClipper)
{
    const auto target = MakeSurface(4, 1);
    SDXClipper clipper;
    EXPECT_FALSE(clipper.SetClipList(target.get()));
    ASSERT_TRUE(clipper.CreateClipper(&m_Display) && clipper.SetClipList(target.get()) && target->SetClipper(clipper));
    target->Clear(0x0000FF);

    // The two source pixels stretch to RRGG over four, and the clip list lets through only the
    // first and last column, so the middle stays blue.
    const SRect ends[] = {{0, 0, 1, 1}, {3, 0, 4, 1}};
    ASSERT_TRUE(clipper.SetClipRects(target.get(), ends));
    target->Blt(MakeSurface("RG").get(), nullptr, nullptr);
    // An empty list clips everything away, unlike having no clipper, so this Clear leaves the
    // pixels as they were.
    ASSERT_TRUE(clipper.SetClipRects(target.get(), {}));
    target->Clear(0xFFFFFF);
    EXPECT_EQ(Sketch(*target), "RBBG");

    EXPECT_TRUE(target->RemoveClipper() && target->Clear(0xFFFFFF));
    EXPECT_EQ(Sketch(*target), "WWWW");
}

TEST_F(DrawSurface, ABlitRestoresLostSurfacesFromTheirResource)
{
    WriteSketchBmp("flag.bmp", "RGB", true);
    SDIB image;
    ASSERT_TRUE(image.LoadFile("flag.bmp"));
    for (const bool modeChanges : {false, true}) {
        SDXSurface source;
        ASSERT_TRUE(source.CreateFromResource(&image, &m_Display, true, true));
        const auto target = MakeSurface(3, 1);
        SDisplayLoss(m_Display).LoseAllSurfaces();
        if (modeChanges) {
            ASSERT_TRUE(m_Display.SetDisplayMode(800, 600, 32));
            EXPECT_FALSE(source.Restore(nullptr));
            EXPECT_EQ(source.GetLastResult(), kDrawWrongMode);
        }
        // Clear reports the loss and does not repair it. Blt repairs both its target and its
        // source, and the source shows the image again, even after a mode change for which Restore
        // alone was refused.
        EXPECT_FALSE(target->Clear());
        EXPECT_EQ(target->GetLastResult(), kDrawSurfaceLost);
        EXPECT_TRUE(target->Blt(&source, nullptr, nullptr));
        EXPECT_EQ(Sketch(*target), "RGB");
    }
}

TEST_F(DrawSurface, APaletteInAWindowLeavesBothEndsToTheSystem)
{
    const SDIB greys;
    SDXPalette palette;
    m_Display.SetMode(CooperativeMode::Normal, nullptr);
    ASSERT_TRUE(palette.CreatePalette(&greys, &m_Display));
    // An explicit entry carries an index in place of a colour, so this one refers to the system's
    // own entry 5. Entry 10 lies past the reserved low end and holds its grey.
    EXPECT_EQ(palette.GetEntries()[5], (SPaletteEntry{5, 0, 0, kPaletteExplicit}));
    EXPECT_EQ(palette.GetEntries()[10], (SPaletteEntry{10, 10, 10, kPaletteNoCollapse}));

    SDXSurface swatches;
    ASSERT_TRUE(swatches.CreateSurface(&m_Display, 256, 256, 0, &palette));
    ASSERT_TRUE(palette.DrawSwatches(&swatches));
    // Swatches are 16 x 16 pixels in rows of 16: column 3 of row 2 is entry 2 * 16 + 3 = 35, grey
    // 0x23. Column 9 of row 15 is entry 249, in the reserved high end, which shows the system's
    // red.
    EXPECT_EQ(swatches.GetPixels()->ColorAt({3 * 16 + 15, 2 * 16}), 0xFF232323);
    EXPECT_EQ(swatches.GetPixels()->ColorAt({9 * 16, 255}), 0xFFFF0000);
    EXPECT_FALSE(palette.DrawSwatches(MakeSurface(256, 256).get()));
}

TEST_F(DrawSurface, AWindowedFrameIsPresentedWithoutBeingReadBack)
{
    m_Display.SetMode(CooperativeMode::Normal, nullptr);
    SDXSurface primary;
    SDXSurface back;
    ASSERT_TRUE(primary.CreatePrimarySurface(&m_Display, 1, kCaps3DDevice));
    ASSERT_TRUE(back.CreateSurface(&m_Display, 640, 480, kCaps3DDevice | kCapsVideoMemory));
    const auto device = platform::Device::Create(*back.GetRenderTarget());
    ASSERT_TRUE(device);
    device->Clear({.color = 0x0000FF});

    platform::ResetGpuCounters();
    const SRect onDesktop = SRect::At({300, 200}, {640, 480});
    EXPECT_TRUE(primary.Blt(&back, &onDesktop, nullptr));
    EXPECT_EQ(platform::GetGpuCounters().presents, 1u);
    EXPECT_EQ(platform::GetGpuCounters().readBacks, 0u);

    // The primary surface keeps that frame, and drawing on it shows at once.
    back.Clear(0x00FF00);
    EXPECT_EQ(Sketch(*primary.GetPixels(), {0, 0, 3, 1}), "BBB");
    primary.BltAt(MakeSurface("R").get(), {1, 0});
    EXPECT_EQ(Sketch(*platform::LastPresentedPicture(), {0, 0, 3, 1}), "BRB");
}

TEST_F(DrawSurface, OnlyAFullScreenChainFlips)
{
    SDXSurface primary;
    SDXSurface back;
    ASSERT_TRUE(primary.CreatePrimarySurface(&m_Display, 2, kCaps3DDevice) && primary.GetBackBuffer(back));
    EXPECT_NE(back.GetRenderTarget(), nullptr);
    EXPECT_TRUE(back.Clear(0xFFFF00) && primary.Flip());
    EXPECT_EQ(Sketch(*platform::LastPresentedPicture(), {638, 479, 640, 480}), "YY");

    m_Display.SetMode(CooperativeMode::Normal, nullptr);
    ASSERT_TRUE(primary.CreatePrimarySurface(&m_Display, 2));
    EXPECT_FALSE(primary.Flip());
    ASSERT_TRUE(primary.CreatePrimarySurface(&m_Display, 1));
    // The variable still held a buffer of the earlier chain; the failed call leaves it without a
    // surface.
    EXPECT_FALSE(primary.GetBackBuffer(back));
    EXPECT_FALSE(back.IsCreated());
}
