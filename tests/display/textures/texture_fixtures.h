// Small pictures and textures for the texture tests.
#pragma once

#include "sample/authoring/image_writer.h"
#include "sample/authoring/texture_writer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

// Palette indices with a four-bit alpha layer.
constexpr std::string_view kFormatPalette = "Palette 1 4 1 8 8 8 4 0 0 0 0 255 255 255 15";

// No two neighbours are alike, in any channel.
inline authoring::Picture Speckles(int width, int height)
{
    return {width, height, [](int x, int y) {
                return authoring::Rgba{uint8_t(37 * x + 11 * y), uint8_t(5 * x + 91 * y), uint8_t(x * y + x + 3 * y),
                                       uint8_t(200 + 23 * x + 59 * y)};
            }};
}

// Grey rows of one shade each, from 0 in steps of 20.
inline authoring::Picture GreyRows(int width, int height)
{
    return {width, height, [](int, int y) { return authoring::Rgba::FromArgb(0xFF000000 + 0x141414 * uint32_t(y)); }};
}

// A format with blank levels that keeps its error messages.
inline std::unique_ptr<STexFormat> BlankFormat(std::string_view definition, int width, int height, int depth = 1)
{
    auto format = ParseTexFormat(definition);
    format->SetErrorReporting(true);
    format->CreateLevels(width, height, depth, STexFormat::RowPadding::FourBytes);
    return format;
}

inline void ExpectSamePixels(const STexFormat& actual, const STexFormat& expected, int skippedLevels = 0)
{
    ASSERT_EQ(actual.GetMIPCount(), expected.GetMIPCount() - skippedLevels);
    for (int level = 0; level < actual.GetMIPCount(); ++level) {
        EXPECT_FALSE(actual.ReadColours(level).empty());
        EXPECT_EQ(actual.ReadColours(level), expected.ReadColours(level + skippedLevels)) << "level " << level;
        EXPECT_EQ(actual.ReadAlpha(level), expected.ReadAlpha(level + skippedLevels)) << "level " << level;
    }
}

class TextureTest : public testing::Test {
protected:
    TextureTest() { texture.SetErrorReporting(true); }

    STexFormat& Format(int index = 0) { return *texture.GetFormat(index); }
    std::array<int, 3> Shape() const { return {texture.GetWidth(), texture.GetHeight(), texture.GetMIPDepth()}; }

    TempFolder folder;
    STexture2 texture;
};
