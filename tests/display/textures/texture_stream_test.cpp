/*
 * Pins down the stored form of a texture, using a stream built by hand and textures that are saved
 * and loaded again. Structure and pixels can be read apart: a first read may take the structure
 * alone, and the layers are fetched later through offsets in each level. Loading replaces a
 * texture when the whole stream is accepted, and a refused one leaves the old contents. Saving
 * likewise leaves an existing file alone when it fails.
 */
#include "tests/display/textures/texture_fixtures.h"

#include "platform/files/file.h"
#include "tests/support/archive_bytes.h"

using namespace authoring;
using namespace std::string_literals;

namespace {

// The argument types decide the layout: an int or float takes four bytes, a uint16_t two. A
// missing cast would shift all that follows.
template <class... Values>
std::string Raw(Values... values)
{
    const std::vector<uint8_t> bytes = StoreToBytes(values...);
    return {bytes.begin(), bytes.end()};
}

// A 16-bit length, then the characters without a closing zero.
std::string Text(const std::string& text)
{
    return Raw(uint16_t(text.size())) + text;
}

// The sum of all that precedes the descriptor: 4 + 36 bytes of header, 2 of name, 6 of tag, 23 of
// region and 4 of format name. Changing any of these texts means changing this number.
constexpr size_t kDescriptorAt = 75;
// The descriptor is 22 ints, the palette 1024 bytes, and the format's one tag with its count 8
// bytes.
constexpr size_t kLevelAt = kDescriptorAt + 88 + 1024 + 8;
// A level record is nine ints; the last two are the offsets of its colour and alpha layers.
constexpr int kPixelsAt = kLevelAt + 36;

// One 2 x 1 level of 4-5-6 colour with alpha, assembled by hand.
std::string HandMadeStream()
{
    // Channels are listed from blue to red: 6, 5 and 4 bits at shifts 0, 6 and 11. The first
    // pixel, 0x7800, is thus 15 << 11, full red, and 0x003F is full blue. Alpha 15 and 8 widen to
    // 255 and 136. The colour bytes need the s suffix, as a plain literal would end at its first
    // zero byte.
    return "STEX" + Raw(1, 0, 1, 2, 1, 1, 2, 1, 1) + "ab" + Text("K") + Text("V") +          // header, name, tag
           Text("R") + Raw(uint16_t(1), uint16_t(1), 0.5f, 2.0f) + Text("M") + Text("Mud") + // region
           Text("FF") + Raw(2, 1, 16, 4, 2, 1, 0) + Raw(6, 5, 4, 4) + Raw(0, 6, 11, 0) + Raw(63, 31, 15, 15) +
           Raw(-1, 3, 200) + std::string(1024, 'p') + Raw(uint16_t(1)) + Text("T") + Text("U") +  // format
           Raw(2, 1, 4, 1, 0, 0, 1, kPixelsAt, kPixelsAt + 4) + "\x00\x78\x3F\x00"s + "\x0F\x08"; // level, layers
}

class TextureStream : public TextureTest {
protected:
    bool LoadBytes(std::string_view bytes)
    {
        folder.Write("t.stx", bytes);
        return texture.Load("t.stx", true);
    }

    // Both formats have two levels, 18 x 8 and 9 x 4. The pointer is const but the texture is not,
    // and tests change it; each test has its own.
    const std::unique_ptr<STexture2> twoFormats =
        MakeTexture(Speckles(18, 8), {.formats = {kFormatRgb565, kFormatArgb8888}});
};

TEST_F(TextureStream, ReadsAndWritesTheLayoutByteForByte)
{
    ASSERT_TRUE(LoadBytes(HandMadeStream())) << texture.GetErrorText();
    EXPECT_EQ(texture.GetName(), "ab");
    EXPECT_EQ(texture.GetPath(), folder.Path("t.stx"));
    EXPECT_EQ(texture.GetTagString("k"), "V");
    EXPECT_EQ(texture.GetRegion(0)->GetTagString("M"), "Mud");
    EXPECT_EQ(texture.GetRegion(0)->GetPoints()[0].y, 2.0f);
    EXPECT_EQ(Format().ReadColours(0), (std::vector<uint32_t>{0xFF0000, 0x0000FF}));
    EXPECT_EQ(Format().ReadAlpha(0), (std::vector<uint8_t>{255, 136}));
    EXPECT_EQ(Format().GetGenRGB(0), 1);
    EXPECT_EQ(Format().GetLockAlpha(0), 1);
    EXPECT_EQ(Format().GetDescriptor().paletteLast, 200);

    ASSERT_TRUE(texture.Save("copy.stx"));
    EXPECT_EQ(folder.Read("copy.stx"), HandMadeStream());
}

TEST_F(TextureStream, StructureAndALaterLoadEqualAFullReadAnywhereInAFile)
{
    platform::File file("t.stx", platform::File::Mode::Create);
    file.Write("before");
    ASSERT_TRUE(twoFormats->Write(file));
    for (const bool pixels : {true, false}) {
        // Skips the six bytes of "before", so the stream does not begin at the start of the file.
        file.Seek(6);
        ASSERT_TRUE(texture.Read(file, pixels));
        ASSERT_EQ(texture.GetFormatCount(), 2);
        EXPECT_EQ(Format(1).HasAllLayers(), pixels);
        if (!pixels) {
            // The second call gets no file, so the texture has to find its pixels from what Read
            // remembered.
            ASSERT_TRUE(texture.LoadFormatPixels(0, &file) && texture.LoadFormatPixels(1, nullptr));
        }
        ExpectSamePixels(Format(0), *twoFormats->GetFormat(0));
        ExpectSamePixels(Format(1), *twoFormats->GetFormat(1));
    }
}

TEST_F(TextureStream, OnlyCompleteFormatsAreSavedAndTheyMoveToTheNewFile)
{
    ASSERT_TRUE(twoFormats->Save("both.stx"));
    // Without its pixels format 0 is left out of the next save but stays in the texture.
    twoFormats->FreeFormatPixels(0);
    ASSERT_TRUE(twoFormats->Save("one.stx"));
    ASSERT_TRUE(texture.Load("one.stx", true));
    ASSERT_EQ(texture.GetFormatCount(), 1);

    // Loading succeeds for both, yet format 0 stays empty: the texture now reads from "one.stx",
    // which does not hold it.
    ASSERT_TRUE(twoFormats->LoadFormatPixels(0, nullptr) && twoFormats->LoadFormatPixels(1, nullptr));
    EXPECT_TRUE(twoFormats->GetFormat(0)->ReadColours(0).empty());
    ExpectSamePixels(*twoFormats->GetFormat(1), Format());
}

TEST_F(TextureStream, AFailedSaveLeavesTheOldFile)
{
    folder.Write("t.stx", "old");
    EXPECT_FALSE(texture.Save("t.stx"));
    EXPECT_EQ(texture.GetErrorText(), "Texture has no formats");
    EXPECT_FALSE(twoFormats->Save("nowhere\\t.stx"));
    EXPECT_EQ(twoFormats->GetErrorText(), "Unable to create Filename");
    {
        // Running out of space throws, unlike the refusals around it that return false. In either
        // case "old" must survive, so the target cannot be overwritten before the new stream is
        // complete.
        const platform::ScopedFullDisk full(2000);
        EXPECT_THROW(twoFormats->Save("t.stx"), platform::FileError);
    }
    twoFormats->SetTag("Long", std::string(8192, 'x'));
    EXPECT_FALSE(twoFormats->Save("t.stx"));
    EXPECT_EQ(folder.Read("t.stx"), "old");
    // The path follows a successful save, and none of these succeeded.
    EXPECT_EQ(twoFormats->GetPath(), "");
}

// Each case overwrites one int of a valid stream. Three levels are too many for 2 x 1, which
// halves once, to 1 x 1. A pitch of 3 is less than two pixels of two bytes. An alpha layer of two
// bytes at kPixelsAt + 5 ends one byte past the file.
TEST_F(TextureStream, ARefusedStreamLeavesTheContents)
{
    const char* damaged = "Filename is a damaged STexture2 stream";
    const struct {
        const char* what;
        size_t offset;
        int value;
        const char* message;
    } cases[] = {
        {"signature", 0, 0, "Filename is not an STexture2 stream"},
        {"version", 4, 2, "Filename is not supported STexture2 version"},
        {"revision", 8, 1, "Filename is not supported STexture2 revision"},
        {"format count", 12, -1, damaged},
        {"negative width", 16, -5, damaged},
        {"width beyond 16 bits", 16, 40000, damaged},
        {"no height", 20, 0, damaged},
        {"no levels", 24, 0, damaged},
        {"more levels than halvings", 24, 3, damaged},
        {"depth of the largest count", 24, 32767, damaged},
        {"name length", 28, 0x7FFFFFFF, damaged},
        {"depth that means indices", kDescriptorAt + 8, 8, damaged},
        {"bytes a pixel", kDescriptorAt + 16, 5, damaged},
        {"no blue bits", kDescriptorAt + 28, 0, damaged},
        {"shift outside the pixel", kDescriptorAt + 44, 40, damaged},
        {"level wider than its format", kLevelAt, 3, damaged},
        {"pitch below a row", kLevelAt + 8, 3, damaged},
        {"layer beyond the file", kLevelAt + 32, kPixelsAt + 5, damaged},
    };
    // Gives the texture contents first, so that the checks after the loop can show that no refused
    // load touched them.
    ASSERT_TRUE(twoFormats->Save("good.stx") && texture.Load("good.stx", true));
    for (const auto& c : cases) {
        EXPECT_FALSE(LoadBytes(HandMadeStream().replace(c.offset, 4, Raw(c.value)))) << c.what;
        EXPECT_EQ(texture.GetErrorText(), c.message) << c.what;
    }
    EXPECT_FALSE(texture.Load("missing.stx", true));
    EXPECT_EQ(texture.GetErrorText(), "Unable to open Filename");
    EXPECT_EQ(Shape(), (std::array{18, 8, 2}));
    ExpectSamePixels(Format(1), *twoFormats->GetFormat(1));
}

TEST_F(TextureStream, ShortStreamsAreRefusedAndDamagedOnesDoNoHarm)
{
    const std::string good = HandMadeStream();
    for (size_t at = 0; at < good.size(); ++at) {
        // The cut is always shorter than the stream, so the complete one is not among those
        // expected to fail.
        EXPECT_FALSE(LoadBytes(good.substr(0, at))) << "cut to " << at;
        std::string damaged = good;
        damaged[at] = char(~damaged[at]);
        folder.Write("t.stx", damaged);
        float x = 1.0f, y = 1.0f;
        // Some flipped bytes, such as palette entries, still make a valid stream, so neither
        // result is checked. The aim is that loading, fitting and generating come through without
        // a crash or an exception.
        if (texture.Load("t.stx", false) && texture.LoadFitted(x, y, 4, 4, 16, 16, false, nullptr))
            Format().GenerateRGBMIPs("Box", "Box");
    }
}

TEST_F(TextureStream, AFormatOfAnotherSizeIsDroppedAndTheNextStillLoads)
{
    // Format 0 now starts at 9 x 4 while the texture is 18 x 8. Loading succeeds without it, and
    // the reader still finds the start of format 1.
    twoFormats->GetFormat(0)->DropLevels(1);
    ASSERT_TRUE(twoFormats->Save("t.stx") && texture.Load("t.stx", true));
    ASSERT_EQ(texture.GetFormatCount(), 1);
    ExpectSamePixels(Format(), *twoFormats->GetFormat(1));
}

} // namespace
