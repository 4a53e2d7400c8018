/*
 * Checks LoadImageFile against BMP, TGA and JPEG files made by other programs, by the authoring
 * writers and by hand. A test puts a file in the fixture's folder, loads it by its bare name and
 * compares colours, exactly for lossless files and within a tolerance for JPEG. Refusals show as a
 * null result and, where the wording matters, in captured log lines. The last tests turn to
 * WriteTGAFile and ResizeImage. The convert program, and for one test Python with Pillow, must be
 * installed.
 */
#include "display/images/image_file.h"

#include "core/archive/archive.h"
#include "sample/authoring/image_writer.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

using namespace authoring;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Colours are 0xAARRGGBB. A full channel is 0xF8, whose low three bits are clear, so the same
// constants also fit 16-bit pixels: the 5-bit value 31 becomes 31 << 3 = 248 = 0xF8.
constexpr uint32_t kRed = 0xFFF80000;
constexpr uint32_t kGreen = 0xFF00F800;
constexpr uint32_t kBlue = 0xFF0000F8;

// An 8 x 8 JPEG of one ink. Programs that write the Adobe marker store the inks inverted.
void WriteCmykJpeg(const char* name, std::array<uint8_t, 4> ink, bool adobe)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg reports failures through this handler, even those of jpeg_create_compress, so it has
    // to be in place first.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    FILE* file = std::fopen(name, "wb");
    ASSERT_TRUE(file);
    jpeg_stdio_dest(&info, file);
    info.image_width = info.image_height = 8;
    info.input_components = 4;
    // jpeg_set_defaults derives the file's colour space from this field, so it must be set before
    // that call.
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // jpeg_set_defaults turns the marker on for CMYK by itself. Setting the flag any earlier would
    // be overwritten, and the case without a marker would not be tested.
    info.write_Adobe_marker = adobe;
    jpeg_start_compress(&info, TRUE);
    if (adobe) {
        for (uint8_t& value : ink)
            value = uint8_t(255 - value);
    }
    std::vector<JSAMPLE> row;
    for (int x = 0; x < 8; ++x)
        row.insert(row.end(), ink.begin(), ink.end());
    // The picture has one ink, so the same row is written eight times. jpeg_write_scanlines
    // advances next_scanline, which ends the loop.
    for (JSAMPROW line = row.data(); info.next_scanline < info.image_height;)
        jpeg_write_scanlines(&info, &line, 1);
    // Finishing writes out what libjpeg still buffers, so the file may be closed only afterwards.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

class ImageFile : public testing::Test {
protected:
    // Has ImageMagick write 33 x 32 pixels: red top left, blue top right, green below. The odd width
    // needs row padding.
    static void Convert(const std::string& options)
    {
        // Rectangle corners are inclusive: red fills columns 0 to 15 and blue 16 to 32 of rows 0
        // to 15, which leaves rows 16 to 31 green. Without antialiasing the edges hold no mixed
        // colours. The options come last because they end with the output's format and name.
        const std::string command =
            "convert -size 33x32 xc:'#00F800' +antialias -fill '#F80000' "
            "-draw 'rectangle 0,0 15,15' -fill '#0000F8' -draw 'rectangle 16,0 32,15' -depth 8 ";
        ASSERT_EQ(std::system((command + options).c_str()), 0) << options;
    }

    // Compares the four channels one by one, so a small error in one byte can't carry into the
    // next. EXPECT_NEAR works on doubles, so a channel that is too low gives no unsigned
    // wrap-around.
    static void ExpectColour(uint32_t actual, uint32_t expected, int tolerance)
    {
        for (const int shift : {0, 8, 16, 24})
            EXPECT_NEAR(actual >> shift & 0xFF, expected >> shift & 0xFF, tolerance) << "at bit " << shift;
    }

    // Goes through a real file because the ending of the name picks the format. The name must
    // therefore end as the bytes demand, even when they are damaged.
    std::unique_ptr<SImageRecord> LoadBytes(const char* name, std::string_view bytes) const
    {
        folder.Write(name, bytes);
        return LoadImageFile(name);
    }

    // The tests use bare names for this folder's files, in shell commands and fopen as well as in
    // LoadImageFile.
    TempFolder folder;
};

TEST_F(ImageFile, ReadsAnotherProgramsFilesInEitherRowOrder)
{
    // keptBits is the depth expected when kImageKeep24Bits is given. The TGA rows expect 32 even
    // for a picture without alpha, and the indexed BMP stays at 8 with or without the flag. The
    // mixed case of the endings is part of the test.
    const struct {
        const char* options;
        const char* name;
        int keptBits;
        int tolerance;
    } cases[] = {
        {"-type TrueColor BMP3:", "a.bmp", 24, 0},
        {"-type TrueColor BMP:", "long_header.BMP", 24, 0},
        {"-type TrueColorAlpha BMP:", "bit_fields.bmp", 32, 0},
        // A spread of greys keeps the palette from shrinking to four bits.
        {"'(' -size 1x20 gradient: ')' -geometry +8+6 -composite "
         "-type Palette -compress none BMP3:",
         "indexed.bmp", 8, 0},
        {"-type TrueColor -compress none -orient TopLeft TGA:", "top.tga", 32, 0},
        {"-type TrueColorAlpha -compress RLE -flip -orient BottomLeft TGA:", "runs.tga", 32, 0},
        {"-quality 100 JPEG:", "a.jpg", 24, 4},
        {"-quality 100 -interlace Plane JPEG:", "progressive.JPEG", 24, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Convert(c.options + std::string(c.name));
        const auto plain = LoadImageFile(c.name);
        const auto asked = LoadImageFile(c.name, kImageBottomUp | kImageKeep24Bits);
        ASSERT_TRUE(plain && asked);
        // Without the flag, 24-bit pixels are widened to 32, but indices are not turned into
        // colours.
        EXPECT_EQ(plain->bitCount, c.keptBits == 8 ? 8 : 32);
        EXPECT_EQ(asked->bitCount, c.keptBits);
        ASSERT_EQ(plain->width, 33);
        ASSERT_EQ(plain->height, 32);
        ExpectColour(plain->ColourAt(0, 0), kRed, c.tolerance);
        ExpectColour(plain->ColourAt(32, 1), kBlue, c.tolerance);
        ExpectColour(plain->ColourAt(32, 31), kGreen, c.tolerance);
        // The second image was loaded with its bottom row first. After the flip both must agree in
        // every pixel, whatever their depths, since GetImageColours compares colours and not
        // stored bytes.
        FlipImageRows(*asked);
        EXPECT_EQ(GetImageColours(*asked), GetImageColours(*plain));
    }
}

// Whatever a file holds in its rows' padding, a picture's padding is zero; and a file may end without the
// padding of its last row.
TEST_F(ImageFile, ABmpsRowPaddingIsNotRead)
{
    authoring::WriteBmp("a.bmp", authoring::Picture(33, 32, [](int x, int y) {
                            return authoring::Rgba{uint8_t(x), uint8_t(y), 9};
                        }));
    const auto plain = LoadImageFile("a.bmp", kImageBottomUp | kImageKeep24Bits);
    ASSERT_TRUE(plain);
    // A row of 33 pixels takes 99 bytes and is padded to a multiple of four, 100, so each row ends
    // in exactly one padding byte.
    constexpr size_t kRowBytes = 33 * 3, kPitch = 100;
    std::string bytes = folder.Read("a.bmp");
    // Bytes 10 and 11 are the low half of the BMP field that says where the pixels start, low byte
    // first. The next assertion would fail if the upper half mattered.
    const size_t offset = uint8_t(bytes[10]) | uint8_t(bytes[11]) << 8;
    ASSERT_EQ(bytes.size(), offset + 32 * kPitch);
    // Puts a non-zero value in byte 99 of each row, the padding.
    for (size_t row = 0; row < 32; ++row)
        bytes[offset + row * kPitch + kRowBytes] = '\x5A';
    // A cut of 1 drops only the padding byte of the last stored row, so all pixels are still
    // there.
    for (const size_t cut : {0, 1}) {
        SCOPED_TRACE(cut);
        folder.Write("padded.bmp", std::string_view(bytes).substr(0, bytes.size() - cut));
        const auto padded = LoadImageFile("padded.bmp", kImageBottomUp | kImageKeep24Bits);
        ASSERT_TRUE(padded);
        // Compares the raw data, padding included, so a reader that copied the 0x5A bytes would
        // fail here although the colours were right.
        EXPECT_EQ(padded->data, plain->data);
    }
}

TEST_F(ImageFile, AGreyJpegIsItsOwnAlpha)
{
    Convert("-fill 'gray(100)' -colorize 100 -type Grayscale JPEG:grey.jif");
    const auto image = LoadImageFile("grey.jif", kImageKeep24Bits);
    ASSERT_TRUE(image);
    // gray(100) is 0x64, and the alpha byte is expected to hold the same value.
    ExpectColour(image->ColourAt(3, 3), 0x64646464, 1);

    // The bytes are the same as above, so the refusal comes from the missing flag and not from the
    // picture or its other ending.
    folder.Write("grey.jpe", folder.Read("grey.jif"));
    EXPECT_FALSE(LoadImageFile("grey.jpe"));
}

TEST_F(ImageFile, ACmykJpegShowsItsColoursOpaque)
{
    Convert("-colorspace CMYK -quality 100 JPEG:inks.jpg");
    const auto inks = LoadImageFile("inks.jpg", kImageKeep24Bits);
    ASSERT_TRUE(inks);
    ExpectColour(inks->ColourAt(0, 0), kRed, 4);
    ExpectColour(inks->ColourAt(32, 1), kBlue, 4);
    ExpectColour(inks->ColourAt(32, 31), kGreen, 4);

    // Cyan 0, magenta and yellow 200, black 100 of 255 is dark red.
    for (const bool adobe : {false, true}) {
        WriteCmykJpeg("ink.jpg", {0, 200, 200, 100}, adobe);
        const auto ink = LoadImageFile("ink.jpg");
        ASSERT_TRUE(ink) << adobe;
        // Each channel is (255 - ink) * (255 - black) / 255. Red is 255 * 155 / 255 = 155 = 0x9B,
        // green and blue are 55 * 155 / 255 = 33 = 0x21. Both files must give this, so the reader
        // has to undo the inversion only where the marker is present.
        ExpectColour(ink->ColourAt(3, 3), 0xFF9B2121, 3);
    }
}

TEST_F(ImageFile, ReadsTgaPacketsOf16BitsBehindAnIdentifierAndAColourMap)
{
    // The s suffix keeps the zero bytes, at which a plain literal would end. The identifier takes
    // 2 bytes and the map 4, and both must be skipped before the first packet.
    const std::string header = "\2\1\12\0\0\2\0\20\0\0\0\0\3\0\2\0\20\40"s + "id" + "map!";
    // One literal pixel, a run of four across the row's end, and a run longer than what is left.
    const auto image = LoadBytes("a.tga", header + "\x00\x00\x7C"s + "\x83\x1F\x00"s + "\xFF\xE0\x03"s);
    ASSERT_TRUE(image);
    // The picture has 3 x 2 = 6 pixels. The first packet gives one, 0x83 repeats its pixel 3 + 1 =
    // 4 times, and 0xFF would repeat 128 times but only one pixel is left, so the run is cut
    // there.
    EXPECT_EQ(GetImageColours(*image), (std::vector{kRed, kBlue, kBlue, kBlue, kBlue, kGreen}));
}

TEST_F(ImageFile, RefusesHeadersThatItCannotHonour)
{
    WriteBmp("good.bmp", Picture(5, 5), BmpDepth::Indexed);
    WriteTga("good.tga", Picture(5, 5));
    // Each case overwrites bytes of a sound file at the offset. Numbers are stored low byte first,
    // so "\xFB\xFF\xFF\xFF" is -5, the height 5 negated. A replacement with zero bytes needs the s
    // suffix, or it would be cut short or empty.
    const struct {
        const char* what;
        const char* good;
        size_t offset;
        std::string bytes;
    } cases[] = {
        {"signature", "good.bmp", 0, "XX"},
        {"pixels beyond the file", "good.bmp", 10, "\xFF\xFF\xFF\x7F"},
        {"zero width", "good.bmp", 18, "\0"s},
        {"huge size", "good.bmp", 18, "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F"},
        {"negative height", "good.bmp", 22, "\xFB\xFF\xFF\xFF"},
        {"16 bits", "good.bmp", 28, "\20"},
        {"run-length compression", "good.bmp", 30, "\1"},
        {"colour-mapped type", "good.tga", 2, "\1"},
        {"huge size", "good.tga", 12, "\xFF\xFF\xFF\xFF"},
        {"huge size in runs", "good.tga", 2, "\12\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF"s},
        {"8 bits", "good.tga", 16, "\10"},
    };
    for (const auto& c : cases) {
        // The new name keeps the ending, so the same reader is asked, and leaves the good file
        // untouched for the next case.
        const std::string name = "not "s + c.good;
        EXPECT_FALSE(LoadBytes(name.c_str(), folder.Read(c.good).replace(c.offset, c.bytes.size(), c.bytes))) << c.what;
    }
    EXPECT_FALSE(LoadImageFile("missing.bmp"));

    // Whole and well-formed: 16384 x 8192 pixels in runs of 128.
    const std::string vast = "\0\0\12\0\0\0\0\0\0\0\0\0\0\x40\0\x20\20\40"s + std::string(3 << 20, '\xFF');
    // Nothing is malformed, so only the size can be the reason: 2^27 pixels would take 512 MiB at
    // 32 bits, while 2^20 packets of 3 bytes make a file of only 3 MiB.
    EXPECT_FALSE(LoadBytes("vast.tga", vast));
}

TEST_F(ImageFile, AnotherProgramsFileOfAKindNotReadIsRefusedWithALine)
{
    Convert("-type TrueColor BMP3:bottom_up.bmp");
    // The same rows, declared as running from the top.
    std::string topDown = folder.Read("bottom_up.bmp");
    // The height field at offset 22 changes from 32 to -32, which is 0xFFFFFFE0, low byte first. A
    // negative height declares the top row as the first.
    topDown.replace(22, 4, "\xE0\xFF\xFF\xFF");
    folder.Write("top_down.bmp", topDown);
    // Null options mark a file that the test has written itself, so Convert is skipped for it.
    const struct {
        const char* options;
        const char* name;
        const char* reason;
    } cases[] = {
        {"-type Palette -compress RLE BMP3:", "runs.bmp", "run-length"},
        {"-monochrome BMP3:", "one.bmp", "1-bit"},
        {"-colors 16 -type Palette BMP3:", "four.bmp", "4-bit"},
        {"-type TrueColor -define bmp:subtype=RGB565 BMP:", "sixteen.bmp", "16-bit"},
        {nullptr, "top_down.bmp", "top"},
        {"-type Palette TGA:", "mapped.tga", "colour-mapped"},
        {"-type Palette -compress RLE TGA:", "mapped_runs.tga", "colour-mapped"},
        {"-type Grayscale TGA:", "grey.tga", "greyscale"},
        {"-type Grayscale -compress RLE TGA:", "grey_runs.tga", "greyscale"},
        {nullptr, "photo.png", "files ending in"},
    };
    folder.Write("photo.png", "not read");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.options)
            Convert(c.options + std::string(c.name));
        const auto lines = LogLinesOf([&] { EXPECT_FALSE(LoadImageFile(folder.Path(c.name))); });
        // ElementsAre with one matcher demands exactly one line, which names the file by its host
        // path and gives the reason.
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr(folder.HostPath(c.name)), HasSubstr(c.reason))));
    }
}

// A 32-bit BMP of one pixel, with colour masks (red, green, blue and, in a header that has room, alpha)
// in a header of that size. The pixel holds red 0x11, green 0x22, blue 0x33 and alpha 0x44 where the
// masks say, alpha in the byte that no mask takes.
std::string MaskedBmp(uint32_t infoSize, std::array<uint32_t, 4> masks)
{
    constexpr uint32_t kFileHeaderSize = 14, kShortHeader = 40, kBitFields = 3, kPixelSize = 4;
    // The 40-byte header has no room for masks, so three of them follow it and the pixel starts at
    // 14 + 40 + 12 = 66. Longer headers hold the masks themselves, so with 56 bytes it starts at
    // 70.
    const uint32_t masksAfter = infoSize == kShortHeader ? 12 : 0;
    const uint32_t pixelOffset = kFileHeaderSize + infoSize + masksAfter;
    // Isolates the lowest set bit of a mask. Multiplying by it moves a value into the mask's
    // place: 0xFF00 gives 0x100, and 0x22 * 0x100 = 0x2200.
    const auto lowest = [](uint32_t mask) { return mask & (~mask + 1); };
    // Without an alpha mask, alpha goes into the bits that the colours leave over. With the masks
    // 0xFF, 0xFF00 and 0xFF0000 that is the top byte, and the pixel becomes 0x44332211.
    const uint32_t alpha = masks[3] ? masks[3] : ~(masks[0] | masks[1] | masks[2]);
    const uint32_t pixel =
        0x11 * lowest(masks[0]) | 0x22 * lowest(masks[1]) | 0x33 * lowest(masks[2]) | 0x44 * lowest(alpha);

    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    // Each value is stored at the width of its type, so the casts fix the layout: 2 + 4 + 4 + 4 =
    // 14 bytes here.
    archive.Write(uint16_t('B' | 'M' << 8), pixelOffset + kPixelSize, uint32_t(0), pixelOffset);
    archive.Write(infoSize, int32_t(1), int32_t(1), uint16_t(1), uint16_t(32), kBitFields, kPixelSize);
    archive.Write(uint32_t(2835), uint32_t(2835), uint32_t(0), uint32_t(0), masks);
    // With all four masks, 70 bytes have been written. For the 40-byte header this cuts off the
    // fourth mask, for 56 it changes nothing, and for longer headers it fills the rest with zeros.
    bytes.resize(pixelOffset);
    const uint8_t* stored = reinterpret_cast<const uint8_t*>(&pixel);
    bytes.insert(bytes.end(), stored, stored + kPixelSize);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ImageFile, ColourMasksThatPickWholeBytesAreReadAndOthersRefusedWithALine)
{
    // Red at half alpha, as another program stores it: with masks in a long header.
    Convert("-alpha set -channel A -evaluate set 50% +channel -type TrueColorAlpha BMP:half.bmp");
    const auto half = LoadImageFile("half.bmp");
    ASSERT_TRUE(half);
    // Half of 255 may be rounded either way, hence the tolerance of 1.
    ExpectColour(half->ColourAt(0, 0), 0x80F80000, 1);
    // And as Pillow stores it: without masks, in the order that they would give.
    ASSERT_EQ(std::system("/usr/bin/python3 -c \"from PIL import Image; "
                          "Image.new('RGBA', (3, 2), (248, 0, 0, 128)).save('pillow.bmp')\""),
              0);
    const auto pillow = LoadImageFile("pillow.bmp");
    ASSERT_TRUE(pillow);
    EXPECT_EQ(pillow->ColourAt(2, 1), 0x80F80000u);

    constexpr uint32_t kColour = 0x44112233;
    // A null refusal means that the file must load and give kColour, whatever the order of its
    // bytes. In the refused cases a mask crosses byte borders, or two masks claim the same byte
    // although each is a whole byte by itself.
    const struct {
        const char* name;
        uint32_t infoSize;
        std::array<uint32_t, 4> masks;
        const char* refusal;
    } cases[] = {
        {"red_low.bmp", 40, {0xFF, 0xFF00, 0xFF0000, 0}, nullptr},
        {"alpha_low.bmp", 108, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}, nullptr},
        {"usual.bmp", 124, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, nullptr},
        {"no_alpha_mask.bmp", 56, {0xFF00, 0xFF0000, 0xFF000000, 0}, nullptr},
        {"ten_bits.bmp",
         56,
         {0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000},
         "a BMP with the colour masks 3FF00000 000FFC00 000003FF and alpha mask C0000000 is not read, only masks "
         "that each pick a whole byte"},
        {"shared_byte.bmp",
         40,
         {0xFF0000, 0xFF0000, 0xFF, 0},
         "a BMP with the colour masks 00FF0000 00FF0000 000000FF and alpha mask 00000000 is not read, only masks "
         "that each pick a whole byte"},
        {"alpha_in_blue.bmp",
         124,
         {0xFF0000, 0xFF00, 0xFF, 0xFF},
         "a BMP with the colour masks 00FF0000 0000FF00 000000FF and alpha mask 000000FF is not read, only masks "
         "that each pick a whole byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(c.name, MaskedBmp(c.infoSize, c.masks));
        std::unique_ptr<SImageRecord> image;
        const auto lines = LogLinesOf([&] { image = LoadImageFile(c.name); });
        if (c.refusal) {
            EXPECT_FALSE(image);
            // The whole line is compared, so the masks must be printed as eight hexadecimal digits
            // in the order red, green, blue, alpha.
            EXPECT_THAT(lines, ElementsAre(std::string(c.name) + " is not used: " + c.refusal));
            continue;
        }
        ASSERT_TRUE(image);
        EXPECT_EQ(image->ColourAt(0, 0), kColour);
        EXPECT_THAT(lines, testing::IsEmpty());
    }
}

TEST_F(ImageFile, ShortFilesAreRefusedAndDamagedOnesDoNoHarm)
{
    WriteBmp("a.bmp", Picture(4, 4, kKeyColour), BmpDepth::Indexed);
    // One run writes both files: -write stores the TGA, and the last name receives the JPEG.
    Convert("-compress RLE -write a.tga a.jpg");
    for (const char* name : {"a.bmp", "a.tga", "a.jpg"}) {
        const std::string good = folder.Read(name);
        // The last bytes of a JPEG only mark its end.
        for (size_t size = 0; size < good.size() - 3; ++size)
            EXPECT_FALSE(LoadBytes(name, good.substr(0, size))) << name << " cut to " << size;
        // Inverts one byte at a time. Some changes only alter a colour, so loading may succeed or
        // fail, but an image that is returned must have pixels.
        for (size_t at = 0; at < good.size(); ++at) {
            std::string damaged = good;
            damaged[at] = char(~damaged[at]);
            if (const auto image = LoadBytes(name, damaged)) {
                EXPECT_TRUE(image->HasPixels());
            }
        }
    }
}

TEST_F(ImageFile, WrittenFilesReadBackAndSuitAnotherProgram)
{
    // All 15 pixels differ, so a swapped row, column or colour channel would show, and they still
    // fit a palette.
    const Picture solid(5, 3, [](int x, int y) { return Rgba{uint8_t(50 * x), uint8_t(100 * y), 7}; });
    Picture clear = solid;
    clear.At(1, 0).a = 30;
    WriteBmp("8.bmp", solid, BmpDepth::Indexed);
    WriteBmp("24.bmp", solid);
    WriteBmp("32.bmp", clear, BmpDepth::ColourAndAlpha);
    WriteTga("32.tga", clear);
    // An 18-byte header and 4 bytes a pixel, with nothing after them.
    EXPECT_EQ(folder.Read("32.tga").size(), 18u + 5 * 3 * 4);
    EXPECT_EQ(Picture(*LoadImageFile("32.bmp")), clear);

    for (const std::string name : {"8.bmp", "24.bmp", "32.tga"}) {
        // Only the TGA in this list was written from the picture with a translucent pixel.
        const Picture& expected = name == "32.tga" ? clear : solid;
        EXPECT_EQ(Picture(*LoadImageFile(name)), expected) << name;
        // -auto-orient makes the other program apply the orientation that the file declares, so a
        // wrong declaration would turn the copy over.
        ASSERT_EQ(std::system(("convert " + name + " -auto-orient -type TrueColorAlpha copy.bmp").c_str()), 0);
        EXPECT_EQ(Picture(*LoadImageFile("copy.bmp")), expected) << name;
    }
}

TEST_F(ImageFile, TheTgaWriterRefusesOtherDepthsAndKeepsTheOldFile)
{
    folder.Write("a.tga", "old");
    SImageRecord image = Picture(4, 4).ToImage();
    EXPECT_FALSE(WriteTGAFile("nowhere\\a.tga", image));
    image.source = ImageSource::Unknown;
    EXPECT_FALSE(WriteTGAFile("a.tga", image));
    // With a known source again, only the depth can be the reason for the refusals below.
    image.source = ImageSource::Bmp;
    for (const int bits : {8, 24}) {
        image.Allocate(4, 4, bits);
        EXPECT_FALSE(WriteTGAFile("a.tga", image));
    }
    // A refused write must be turned down before the target is opened for writing, or the old
    // content would be lost.
    EXPECT_EQ(folder.Read("a.tga"), "old");
}

TEST_F(ImageFile, AResizedIndexedImageUsesOnlyTheGivenEntries)
{
    SImageRecord image;
    // A row of six indices is padded to eight bytes, so the last two values in data are not
    // pixels.
    image.Allocate(6, 1, 8);
    image.palette = {0x000000, 0xC8C8C8, 0x646464, 0x505050, 0x787878};
    image.data = {0, 0, 0, 1, 1, 1, 0, 0};
    EXPECT_FALSE(ResizeImage(image, 0, 2, "Box", "Box"));
    ASSERT_TRUE(ResizeImage(image, 3, 2, "Box", "Point", 3, 4));
    // The middle grey lies as near to entry 3 as to entry 4.
    EXPECT_EQ(image.data, (std::vector<uint8_t>{3, 3, 4, 0, 3, 3, 4, 0}));
}

} // namespace
