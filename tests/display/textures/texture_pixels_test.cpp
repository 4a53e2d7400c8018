/*
 * Checks how a format packs colours into its levels and reads them back, pixel by pixel or a level
 * at a time. A level keeps colour and alpha in separate layers, each with its own lock, and colour
 * rows may be padded. Whole levels go in as raw bytes: 32-bit colours for colour formats, one
 * index a pixel for palette formats. Later cases build levels from others by the generation flags.
 */
#include "tests/display/textures/texture_fixtures.h"

using namespace authoring;

namespace {

// The span points into the vector and copies nothing. Passing a temporary is fine as long as the
// call ends within the same expression.
template <class T>
std::span<const std::byte> Bytes(const std::vector<T>& values)
{
    return std::as_bytes(std::span(values));
}

// Packing keeps the top bits of each channel. In RGB565, 0x345678 becomes 6, 21 and 15, thus 6 <<
// 11 | 21 << 5 | 15 = 0x32AF, stored low byte first. Reading scales back to the full range: 6 *
// 255 / 31 gives 0x31. In "Reversed", blue 0xA0 keeps three bits, 5, and comes back as 5 * 255 / 7
// = 0xB6.
TEST(TexturePixels, PacksAndWidensEachLayout)
{
    const struct {
        std::string_view definition;
        uint32_t colour;
        // The whole colour layer, including the bytes that pad its row to four.
        std::vector<uint8_t> stored;
        uint32_t readBack;
        uint8_t alpha;
    } cases[] = {
        {kFormatRgb565, 0x12345678, {0xAF, 0x32, 0, 0}, 0x31557B, 0},
        {kFormatRgb565, 0x00FF00FF, {0x1F, 0xF8, 0, 0}, 0xFF00FF, 0},
        {kFormatArgb4444, 0xC8F08010, {0x81, 0x0F, 0, 0}, 0xFF8811, 0xCC},
        {kFormatArgb1555, 0x80FF0000, {0x00, 0x7C, 0, 0}, 0xFF0000, 0xFF},
        {kFormatArgb8888, 0x12345678, {0x78, 0x56, 0x34, 0}, 0x345678, 0x12},
        {"Reversed 32 0 4 8 8 3 0 8 16 29 0 255 255 7 0", 0x123456A0, {0, 0x34, 0x56, 0xA0}, 0x3456B6, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.definition);
        const auto format = BlankFormat(c.definition, 1, 1);
        ASSERT_TRUE(format->SetRGBAlphaMIP(0, Bytes(std::vector{c.colour})));
        EXPECT_EQ(format->GetMIP(0)->colour, c.stored);
        EXPECT_EQ(format->ReadColours(0), std::vector{c.readBack});
        EXPECT_EQ(format->GetPixel(0, 0, 0), c.readBack);
        // A format without alpha bits reports 0 here, not 255.
        EXPECT_EQ(format->GetAlphaPixel(0, 0, 0), c.alpha);
    }
}

// A whole level read at once gives what reading each pixel gives, also where rows are padded.
TEST(TexturePixels, ALevelReadsAsItsPixels)
{
    const auto colour = [](int x, int y) { return uint32_t(0x9E3779B9u * uint32_t(7 * y + x + 1)) >> 8; };
    for (const std::string_view definition : std::initializer_list<std::string_view>{
             kFormatRgb888, kFormatArgb8888, "BGR888 24 0 3 8 8 8 0 0 8 16 0 255 255 255 0", kFormatRgb565,
             kFormatArgb4444, "Reversed 32 0 4 8 8 3 0 8 16 29 0 255 255 7 0",
             "XRGB8888 32 0 4 8 8 8 0 16 8 0 0 255 255 255 0"}) {
        SCOPED_TRACE(definition);
        const auto format = BlankFormat(definition, 5, 3);
        STexMIP& level = *format->GetMIP(0);
        // Filled before the pixels are set, so that a reader which takes padding for pixels gets
        // visibly wrong values. Five pixels of three bytes leave one such byte in each row.
        std::ranges::fill(level.colour, uint8_t(0xA5)); // the rows' padding
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                format->SetPixel(0, x, y, colour(x, y));
                if (definition.starts_with("XRGB")) // a byte that means nothing
                    level.colour[size_t(y * level.pitch + x * 4 + 3)] = 0xA5;
            }
        }
        std::vector<uint32_t> expected;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x)
                expected.push_back(format->GetPixel(0, x, y));
        }
        EXPECT_EQ(format->ReadColours(0), expected);
    }
    // The loop compares two readers with each other, and a mistake they share would pass. This
    // checks the last pixel against a fixed value.
    const auto plain = BlankFormat(kFormatRgb888, 5, 3);
    plain->SetPixel(0, 4, 2, 0x123456);
    EXPECT_EQ(plain->ReadColours(0).back(), 0x123456u);
}

TEST(TexturePixels, APaletteFormatExchangesIndicesAndKeysItsAlpha)
{
    const auto format = BlankFormat(kFormatPalette, 2, 2);
    // In a palette format the key is an index. Storing indices then writes the alpha too: 0 for
    // the key and 15, the four-bit maximum, for the others.
    format->SetColourKey(5);
    format->SetPalette({0, 0, 0, 0, 0, 0xFF112233, 0xFF445566});
    const std::vector<uint8_t> indices = {5, 6, 6, 5};
    ASSERT_TRUE(format->SetRGBAlphaMIP(0, Bytes(indices)));
    EXPECT_EQ(format->GetMIP(0)->alpha, (std::vector<uint8_t>{0, 15, 15, 0}));
    EXPECT_EQ(format->ReadColours(0), (std::vector<uint32_t>{0x112233, 0x445566, 0x445566, 0x112233}));

    // An empty buffer asks for the size: four pixels of four bytes as colours, or four bytes as
    // indices, without row padding. A filled buffer returns 0, and one that is too small, as the
    // last call's four bytes are for 16, returns -1.
    EXPECT_EQ(format->GetRGBMIP(0, {}, true), 16);
    std::vector<uint8_t> read(size_t(format->GetRGBMIP(0, {}, false)));
    EXPECT_EQ(format->GetRGBMIP(0, std::as_writable_bytes(std::span(read)), false), 0);
    EXPECT_EQ(read, indices);
    EXPECT_EQ(format->GetRGBMIP(0, std::as_writable_bytes(std::span(read)), true), -1);
}

TEST(TexturePixels, LocksShieldTheirOwnLayer)
{
    const auto format = BlankFormat(kFormatArgb8888, 1, 1);
    const auto store = [&](uint32_t colour) { return format->SetRGBAlphaMIP(0, Bytes(std::vector{colour})); };
    const auto pixel = [&] { return uint32_t(format->GetAlphaPixel(0, 0, 0)) << 24 | format->GetPixel(0, 0, 0); };

    format->SetLockAlpha(0, 1);
    // One unlocked layer is enough for success: the colour changes and the locked alpha keeps its
    // initial 255. The call fails when both layers are locked.
    EXPECT_TRUE(store(0x11111111));
    EXPECT_FALSE(format->SetAlphaMIP(0, std::vector<uint8_t>{0}));
    EXPECT_EQ(pixel(), 0xFF111111);

    format->SetLockRGB(0, 1);
    EXPECT_FALSE(store(0x22222222));
    EXPECT_EQ(format->GetErrorText(), "RGB and Alpha Buffers Locked");

    format->SetLockAlpha(0, 0);
    EXPECT_TRUE(store(0x33333333));
    EXPECT_FALSE(format->StoreColours(0, std::vector<uint32_t>{0}));
    EXPECT_EQ(format->GetErrorText(), "RGB Buffer is Locked");
    // Alpha is from the third store, colour still from the first.
    EXPECT_EQ(pixel(), 0x33111111u);
}

TEST(TexturePixels, TheColourKeyClearsAlphaInUnlockedLevels)
{
    const auto format = BlankFormat(kFormatArgb1555, 2, 2, 2);
    format->SetColourKey(0xFF00FF);
    format->SetPixel(0, 1, 0, 0xFF00FF);
    // Rows are four bytes here, so an unchecked write to x = 2 would land on (0, 1) and make that
    // pixel match the key.
    format->SetPixel(0, 2, 0, 0xFF00FF); // outside
    // This pixel does not have the key colour, so its alpha is expected to return to 255.
    format->SetAlphaPixel(0, 0, 1, 0);
    format->SetPixel(1, 0, 0, 0xFF00FF);
    format->SetLockAlpha(1, 1);
    ASSERT_TRUE(format->AlphaFromColourKey());
    EXPECT_EQ(format->ReadAlpha(0), (std::vector<uint8_t>{255, 0, 255, 255}));
    EXPECT_EQ(format->GetAlphaPixel(1, 0, 0), 255);
}

TEST(TextureLevels, AreGeneratedFromTheNearestSourceAndAroundLocks)
{
    const auto format = BlankFormat(kFormatArgb8888, 32, 32, 6);
    const auto paint = [&](int level, uint32_t colour) {
        // Painting comes before the locks are set, since a locked layer would keep its old values.
        format->SetRGBAlphaMIP(level, Bytes(std::vector(format->GetMIP(level)->PixelCount(), colour)));
    };
    paint(1, 0x11111111);
    paint(2, 0x22222222);
    paint(4, 0x44444444);
    format->SetGenRGB(1, 1);
    format->SetLockRGB(2, 1);
    format->SetGenRGB(4, 1);
    format->SetGenAlpha(2, 1);
    ASSERT_TRUE(format->GenerateRGBMIPs("Catrom", "Box"));
    ASSERT_TRUE(format->GenerateAlphaMIPs("Catrom", "Box"));

    // Levels flagged for generation are the sources. Levels 0 and 3 come from level 1, and level 5
    // from level 4. Level 2 is locked, so it keeps its colour and serves no other level. For
    // alpha, level 2 is the one source, and its colour lock does not matter.
    const uint32_t expected[] = {0x111111, 0x111111, 0x222222, 0x111111, 0x444444, 0x444444};
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(format->GetPixel(level, 0, 0), expected[level]) << level;
        EXPECT_EQ(format->GetAlphaPixel(level, 0, 0), 0x22) << level;
    }

    // Level 0 is not a source, but its missing colour layer still stops the generation.
    format->GetMIP(0)->colour.clear();
    EXPECT_FALSE(format->GenerateRGBMIPs("Box", "Box"));
    EXPECT_EQ(format->GetErrorText(), "Missing Layer RGB Data");
}

TEST(TextureLevels, IndexedLevelsAreMatchedToThePaletteAtTheirPitch)
{
    // Depth 1 and depth 8 both mean indices.
    for (const auto definition : {kFormatPalette, std::string_view("Eight 8 0 1 0 0 0 0 0 0 0 0 0 0 0 0")}) {
        const auto format = BlankFormat(definition, 6, 4, 2);
        format->StoreColours(0, GetImageColours(GreyRows(6, 4).ToImage()));
        ASSERT_TRUE(format->GenerateRGBMIPs("Point", "Box"));
        // Rows of 0, 20, 40 and 60 average in pairs to 10 and 50, and without a palette being set
        // these shades equal their indices. Each row has three pixels and one byte of padding.
        EXPECT_EQ(format->GetMIP(1)->colour, (std::vector<uint8_t>{10, 10, 10, 0, 50, 50, 50, 0})) << definition;
    }
}

} // namespace
