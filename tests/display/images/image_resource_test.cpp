/*
 * Tests SDIB, an image that lives either as bits in memory or as a surface of the display. Most
 * tests load or make an image, draw it to a small target and compare the result with a sketch, in
 * which letters are colours and a bar ends a row. Moving between bits and surface, cloning,
 * storing and a restarted display must not change what is shown. Other tests cover saving, clipped
 * copies and work on palette indices.
 */
#include "display/images/image_resource.h"

#include "display/device/palette.h"
#include "display/images/image_file.h"
#include "platform/files/file.h"
#include "sample/authoring/image_writer.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/display_test.h"

using platform::PixelFormat;

class Dib : public DisplayTest {
protected:
    std::string Shown(SDIB& image)
    {
        return Drawn(3, 2, [&](SDXSurface* target) { image.DrawToSurface(target, 0, 0); });
    }
};

TEST_F(Dib, DrawsTheSameFromItsBitsItsSurfaceAndAfterARestart)
{
    WriteSketchBmp("indexed.bmp", "RGB|WY.", true);
    WriteSketchBmp("colour.bmp", "RGB|WY.");
    authoring::WriteTga("alpha.tga", authoring::Picture(*LoadImageFile("colour.bmp")));
    // The top left pixel is red in all three files, but GetPixel gives it in a form that depends
    // on the depth: red is in the third byte for an indexed image and in the lowest byte for the
    // others, with alpha on top at 32 bits.
    const struct {
        const char* file;
        int bitCount;
        uint32_t topLeft;
    } cases[] = {{"indexed.bmp", 8, 0xFF0000}, {"colour.bmp", 24, 0x0000FF}, {"alpha.tga", 32, 0xFF0000FF}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SDIB image;
        ASSERT_TRUE(image.LoadFile(c.file));
        EXPECT_EQ(image.GetBitCount(), c.bitCount);
        EXPECT_EQ(image.GetPixel(0, 0), c.topLeft);
        EXPECT_EQ(Shown(image), "RGB|WY.");
        EXPECT_EQ(Shown(*CloneResource(image)), "RGB|WY.");

        // Creating the surface uses up the bits, so the second round has to bring the picture back
        // after both the surface and the bits are gone.
        for (int start = 0; start < 2; ++start) {
            image.ReleaseSurface();
            ASSERT_TRUE(m_Display.Create() && image.CreateSurface(&m_Display) && image.HasSurface());
            EXPECT_FALSE(image.HasBits());
            EXPECT_EQ(Shown(image), "RGB|WY.");
        }
        // At this point the image has a surface but no bits, so the clone must take its picture
        // some other way than by copying bits.
        const auto clone = CloneResource(image);
        EXPECT_EQ(Shown(*clone), "RGB|WY.");
        EXPECT_EQ(clone->GetSurface()->IsAlphaSource(), c.bitCount == 32);
    }
}

TEST_F(Dib, AnEmbeddedImageKeepsItsBitsAndItsFields)
{
    SDIB made;
    ASSERT_TRUE(made.CreateFromPixels(SurfaceFromSketch("RGB|WY.")->Read()));
    made.SetTransparentIndex(7);
    const std::vector<uint8_t> bytes = StoreToBytes(made);
    // Five 4-byte fields, then as much as a 3 x 2 TGA of 32 bits takes: 18 bytes and six pixels of
    // 4 bytes.
    EXPECT_EQ(bytes.size(), 5 * 4 + 18 + 6 * 4u);
    ExpectEveryTruncationFails<SDIB>(bytes);

    SDIB image;
    LoadFromBytes(bytes, image);
    // This image has no file to be read again, so its bits must outlive the first surface for the
    // second one to be filled.
    image.CreateSurface(&m_Display);
    image.ReleaseSurface();
    image.CreateSurface(&m_Display);
    EXPECT_TRUE(image.HasSurface());
    EXPECT_EQ(Shown(image), "RGB|WY.");
    EXPECT_EQ(StoreToBytes(image), bytes);

    // Loading an empty image over a full one has to clear it and not keep the old size.
    LoadFromBytes(StoreToBytes(SDIB()), image);
    EXPECT_EQ(image.GetWidth(), 0);
}

TEST_F(Dib, OnlyThirtyTwoBitsAreSaved)
{
    SDIB image;
    platform::File file("saved.tga", platform::File::Mode::Create);
    EXPECT_FALSE(image.SaveImage(file));
    // A refused save must not leave even a header behind.
    EXPECT_EQ(file.Length(), 0);
    image.CreateFromPixels(SurfaceFromSketch("RGB|WY.")->Read());
    EXPECT_TRUE(image.SaveImage(file));
    // The file object is still open, so what SaveImage wrote must already be readable by name.
    ASSERT_TRUE(image.LoadFile("saved.tga"));
    EXPECT_EQ(Shown(image), "RGB|WY.");

    m_Folder.Write("bad.bmp", "BM and no more");
    EXPECT_FALSE(image.LoadFile("bad.bmp"));
    // A failed load also drops the picture that the image held before.
    EXPECT_FALSE(image.HasBits());
}

TEST_F(Dib, CopiesAreClippedAndAFlipTurnsThePictureOver)
{
    SDIB image;
    image.CreateFromPixels(SurfaceFromSketch("RGB|WYG")->Read());
    const auto copiedTo = [&](int x, int y) {
        return Drawn(3, 2, [&](SDXSurface* target) { EXPECT_TRUE(image.DrawToSurfaceRop(target, x, y)); });
    };
    EXPECT_EQ(copiedTo(1, 1), "...|.RG");
    // Only the last pixel of the bottom row, G, lands on the target, at its top left corner.
    EXPECT_EQ(copiedTo(-2, -1), "G..|...");
    // Nothing is left after clipping, yet the call must still report success, as the lambda
    // expects.
    EXPECT_EQ(copiedTo(900, 0), "...|...");
    image.SetFlip(true);
    EXPECT_EQ(Shown(image), "WYG|RGB");
}

TEST_F(Dib, WorksOnIndices)
{
    WriteSketchBmp("indexed.bmp", "RGB|WY.", true);
    SDIB source;
    ASSERT_TRUE(source.LoadFile("indexed.bmp"));
    source.SetTransparentIndex(0);
    EXPECT_EQ(source.GetTransparentColor(), platform::Rgb(255, 0, 0));
    SPaletteEntry entries[2];
    // The second call asks for nine entries from 255, the last index, and has room for one, so the
    // range must be clipped.
    EXPECT_TRUE(source.GetPaletteEntries(2, 1, entries) && source.GetPaletteEntries(255, 9, entries + 1));
    EXPECT_EQ(entries[0], (SPaletteEntry{0, 0, 255, 0}));

    const auto target = CloneResource(source);
    // R has index 0, which this copy skips, so Y stays and only G is written at the end of the
    // row.
    source.CopyRect8(target.get(), 1, 1, 2, 1, 0, 0, 0);
    // This rectangle reaches one column past the right edge, and the sketch below shows that
    // nothing of it is copied.
    source.CopyRect8(target.get(), 2, 0, 2, 1, 0, 1);
    EXPECT_EQ(Shown(*target), "RGB|WYG");
    target->MapToPalette({0xFFFFFF, 0xFF0000, 0x0000FF, 0x00FF00});
    // Yellow differs from white, red and green in one full channel each. The first of them in the
    // palette, white, is expected.
    EXPECT_EQ(Shown(*target), "RGB|WWG");

    // The rows are stored from the bottom up and padded to four bytes. The 9s are padding and must
    // never be drawn.
    const std::vector<uint8_t> resource =
        StoreToBytes(40, SSize{3, 2}, uint16_t{1}, uint16_t{8}, std::array<int, 6>{},
                     platform::Palette{0xFF0000, 0x00FF00}, std::array<uint8_t, 8>{0, 0, 1, 9, 1, 2, 0, 9});
    // The missing byte is only padding, but a resource must be complete.
    EXPECT_FALSE(target->LoadBitmapResource(std::span(resource).first(resource.size() - 1)));
    EXPECT_TRUE(target->LoadBitmapResource(resource));
    EXPECT_EQ(Shown(*target), "G.R|RRG");
}
