/*
 * Checks how the levels of a texture are turned into normals, from the packing of one pixel up to
 * the whole chain. The tests fill a small texture, hand it with a set of keys to BuildNormalChain,
 * which rewrites it in place, and compare single pixels with values worked out by hand. Most
 * expectations are packed pixels, so they rest on the packing that the first test pins down.
 */
#include "world/textures/normal_map.h"

#include "platform/gpu/texture.h"
#include "world/textures/normal_maths.h"

#include <gtest/gtest.h>

#include <limits>

using platform::PixelFormat;

namespace {

// The normal (0, 0, 1) at magnitude 1: a component c packs as 128 + 127c, so 0 gives 0x80 and 1
// gives 0xFF.
constexpr uint32_t kFlatNormal = 0xFF8080FF;

std::shared_ptr<platform::Texture> Filled(int side, uint32_t pixel, PixelFormat format = PixelFormat::Argb8888)
{
    auto texture = platform::Texture::Create(side, side, format, 8);
    // Every level is filled, so a level that the code under test leaves alone still shows this
    // pixel.
    for (int level = 0; level < texture->LevelCount(); ++level)
        texture->Level(level).Fill(pixel);
    return texture;
}

// Each channel truncates and then stays within a byte; one that is not a number gives 0.
TEST(NormalMap, PackingKeepsEachChannelWithinItsByte)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float alpha, red, green, blue;
        uint32_t packed;
    } cases[] = {
        {255.0f, 254.99f, 0.99f, 0.0f, 0xFFFE0000},
        {1e30f, -1.0f, nan, 128.5f, 0xFF000080},
        {-1e30f, 300.0f, 1.0f, std::numeric_limits<float>::infinity(), 0x00FF01FF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackBytes(c.alpha, c.red, c.green, c.blue), c.packed) << std::hex << c.packed;
    EXPECT_EQ(PackNormal({-1.0f, 0.0f, 1.0f}, 0.5f), 0x7F0180FFu);
}

TEST(NormalMap, HeightMethodsGoByTheirNumbers)
{
    // The pixel below reads as alpha 0.8, red 0.2, green 0.4 and blue 0.6. Number 0 is 0.3 * 0.2 +
    // 0.59 * 0.4 + 0.11 * 0.6 = 0.362, number 8 is 1 - 0.8 * 0.6 * 0.4 = 0.808, and -1 marks 7 and
    // 9, for which Find gives nothing.
    const float expected[] = {0.362f, 0.4f, 0.8f, 0.2f, 0.6f, 0.4f, 0.6f, -1.0f, 0.808f, -1.0f};
    for (int number = 0; number < 10; ++number) {
        const auto method = cNMapCalcMethods::Find(number);
        EXPECT_NEAR(method ? method(0xCC336699) : -1.0f, expected[number], 1e-5f) << number;
    }
}

TEST(NormalMap, AFlatPictureBecomesWhatItsKeysSay)
{
    using enum NormalMapByteOrder;
    // A spacing of 0.5 leaves the normal flat but lowers its magnitude to 0.25, and 63.75 is cut
    // to 0x3F. Method 10 only reorders the bytes: read as red, green, blue, alpha, 0x11223344
    // becomes 0x44112233.
    const struct {
        SNormalMapKeys keys;
        uint32_t pixel;
    } cases[] = {
        {{}, kFlatNormal},
        {{.spacing = 0.5f}, 0x3F8080FF},
        {{.method = 10, .byteOrder = Rgba}, 0x44112233},
        {{.method = 10, .byteOrder = Bgra}, 0x44332211},
        {{.method = 11}, 0xFF0000FF},
        {{.method = 12}, 0x11223344},
    };
    for (const auto& c : cases) {
        const auto texture = Filled(4, 0x11223344);
        BuildNormalChain(*texture, c.keys);
        EXPECT_EQ(texture->Level(0).PixelAt({3, 3}), c.pixel) << &c - cases;
        EXPECT_EQ(texture->Level(1).PixelAt({1, 1}), c.pixel) << &c - cases;
    }
}

TEST(NormalMap, NormalsLeanAwayFromAPeakAcrossTheEdges)
{
    const auto texture = Filled(4, 0);
    platform::Surface& top = texture->Level(0);
    top.Fill({0, 0, 1, 1}, 0x00FF0000);
    BuildNormalChain(*texture, {.method = 3});
    // A normal comes from the pixel minus its right and its lower neighbour: here (1, 1, 1) /
    // sqrt(3), and 128 + 127 * 0.577 is cut to 201 = 0xC9.
    EXPECT_EQ(top.PixelAt({0, 0}), 0xFFC9C9C9);
    // The right neighbour of the last column is the first one, so the difference is 0 - 1 and red
    // becomes 128 - 127 * 0.707, cut to 38 = 0x26.
    EXPECT_EQ(top.PixelAt({3, 0}), 0xFF2680D9);
    EXPECT_EQ(top.PixelAt({0, 3}), 0xFF8026D9);
    EXPECT_EQ(top.PixelAt({1, 1}), kFlatNormal);
}

TEST(NormalMap, LaterLevelsAverageTheNormalsByMagnitude)
{
    // An odd side must not write beyond the half-size level.
    const auto texture = Filled(5, PackNormal({0, 1, 0}, 0.0f));
    texture->Level(0).Fill({1, 1, 2, 2}, PackNormal({1, 0, 0}, 1.0f));
    BuildNormalChain(*texture, {.method = 10, .minimumMagnitude = 0.125f, .lastHeightLevel = 0});
    // One normal of magnitude 1 and three of magnitude 0 give a mean of 0.25, and the three have
    // no say in the direction.
    EXPECT_EQ(texture->Level(1).PixelAt({0, 0}), 0x3FFF8080u);
    // Four normals without magnitude add up to (0, 0, 0), and the minimum of 0.125 sets the alpha:
    // 31.875 is cut to 0x1F.
    EXPECT_EQ(texture->Level(1).PixelAt({1, 1}), 0x1F808080u);
}

TEST(NormalMap, OtherDepthsAndMissingMethodsAreLeftAlone)
{
    for (const auto& [format, method] : {std::pair(PixelFormat::Rgb565, 0),
                                         {PixelFormat::Argb8888, 7},
                                         {PixelFormat::Argb8888, 9},
                                         {PixelFormat::Argb8888, -1}}) {
        const auto texture = Filled(4, 0x1234, format);
        BuildNormalChain(*texture, {.method = method});
        for (int level = 0; level < texture->LevelCount(); ++level)
            EXPECT_EQ(texture->Level(level).PixelAt({0, 0}), 0x1234u) << method;
    }
}

TEST(NormalMap, TheTangentBasisFollowsTheTextureCoordinates)
{
    SVector tangent, binormal, normal;
    TangentBasis({0, 1, 0}, {{0, 0, 0}, 0, 0}, {{4, 0, 0}, 1, 0}, {{0, 0, 2}, 0, 1}, tangent, binormal, normal);
    EXPECT_EQ(tangent, (SVector{1, 0, 0}));
    EXPECT_EQ(binormal, (SVector{0, 0, -1}));
    EXPECT_EQ(normal, (SVector{0, 1, 0}));
}

} // namespace
