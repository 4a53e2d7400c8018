/*
 * Exercises a texture in memory: its tags, its kept error message, its regions, and the import of
 * pictures into formats. An import sets the size and number of levels that later formats share, so
 * it has to come before AddFormat. Failing calls return false, null or -1 and leave a message,
 * which the fixture makes readable by switching error reporting on.
 */
#include "tests/display/textures/texture_fixtures.h"

using namespace authoring;

namespace {

using TextureModel = TextureTest;

TEST_F(TextureModel, TagsIgnoreCaseAndKeepTheirOrder)
{
    texture.SetTag("MIPLevels", "abc");
    texture.SetTag("Scale", " 2.5e1x");
    EXPECT_EQ(texture.SetTag("Third", "3"), 3);
    // The default is for missing tags. A tag that is present but holds no number reads as 0, and a
    // number is read up to the first character that does not belong to it, so " 2.5e1x" is 25.
    EXPECT_EQ(texture.GetTagInt("MIPLEVELS", 10), 0);
    EXPECT_EQ(texture.GetTagInt("Missing", 10), 10);
    EXPECT_EQ(texture.GetTagFloat("scale"), 25.0f);

    // SetTag returns the number of tags, not an index: replacing tag 0 still gives 3. The old
    // spelling of the name stays.
    EXPECT_EQ(texture.SetTag("miplevels", "4"), 3);
    EXPECT_EQ(texture.GetTagName(0), "MIPLevels");
    EXPECT_TRUE(texture.RemoveTag(1));
    // Removing "Scale" moved "Third" down to index 1, and that is the tag renamed here.
    EXPECT_TRUE(texture.SetTagNameAt(1, "Renamed"));
    EXPECT_EQ(texture.FindTag("RENAMED"), 1);
    EXPECT_EQ(texture.FindTag("Third"), -1);
    // The level is one character counted from '0', so level 10 becomes ':', which follows '9'.
    EXPECT_EQ(tex_tags::ForLevel(tex_tags::kGenRGB, 10), "GenRGBMIP-:");
}

TEST_F(TextureModel, MessagesAreKeptOnlyWhileReportingIsOn)
{
    EXPECT_EQ(texture.GetTagAt(0), nullptr);
    EXPECT_EQ(texture.GetErrorText(), "Tag Index >= m_iNumTags");
    texture.SetErrorReporting(false);
    EXPECT_EQ(texture.GetFormat(-1), nullptr);
    EXPECT_EQ(texture.GetErrorText(), "");
    texture.SetErrorReporting(true);
    // Switching reporting off hides the earlier message without erasing it, and the failure in
    // between was not recorded.
    EXPECT_EQ(texture.GetErrorText(), "Tag Index >= m_iNumTags");
}

TEST_F(TextureModel, EveryRegionIsHitTestedByTheEvenOddRule)
{
    // At (5, 4) the edges of "Notched" to the right lie at x = 5.67 and x = 9. Two crossings are
    // even, so the point is in the notch and outside. At (8, 7) just the edge at x = 9 is left, so
    // it is inside. The two-point "Line" encloses nothing.
    const auto made = MakeTexture(Picture(4, 4), {.regions = {{"Triangle", {{0, 0}, {10, 0}, {0, 10}}},
                                                              {"Notched", {{0, 0}, {9, 0}, {9, 9}, {5, 3}, {0, 9}}},
                                                              {"Line", {{0, 0}, {9, 9}}}}});
    const struct {
        float x, y;
        bool triangle, notched;
    } cases[] = {
        {2, 2, true, true}, {8, 7, false, true}, {5, 4, true, false}, {5, 8, false, false}, {0, 2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // This call sets the flags that WasHit reads, so it comes first. The same regions serve
        // all cases, so it also has to clear earlier hits.
        EXPECT_EQ(made->HitTestRegions(c.x, c.y), c.triangle || c.notched);
        EXPECT_EQ(made->GetRegion(0)->WasHit(), c.triangle);
        EXPECT_EQ(made->GetRegion(made->FindRegion("NOTCHED"))->WasHit(), c.notched);
        EXPECT_FALSE(made->GetRegion(2)->WasHit());
    }
}

TEST_F(TextureModel, ImportShapesTheChainAndNamesItsImage)
{
    folder.Write("art/keep", "");
    WriteTga("art\\wide.tga", Speckles(642, 9));
    texture.SetTag("Old", "tag");
    ASSERT_TRUE(texture.ImportImage("art\\wide.tga", ParseTexFormat(kFormatArgb8888)));
    // The second level is 321 x 4. Halving again would give a height of 2, and the chain stops
    // before a side falls below 4.
    EXPECT_EQ(Shape(), (std::array{642, 9, 2}));
    EXPECT_EQ(texture.GetTagCount(), 0);
    // 642 pixels of three colour bytes are 1926, rounded up to a multiple of four. Alpha is kept
    // in a layer of its own.
    EXPECT_EQ(Format().GetMIP(0)->pitch, 1928);
    EXPECT_EQ(Format().GetTagString("ExternAlphaMIP-0"), "wide.tga");
    EXPECT_EQ(Format().GetTagString("GenAlphaMIP-0"), "1");
    const uint32_t last = Speckles(642, 9).At(641, 8).ToArgb();
    EXPECT_EQ(Format().GetPixel(0, 641, 8), last & 0xFFFFFF);
    EXPECT_EQ(Format().GetAlphaPixel(0, 641, 8), last >> 24);
}

TEST_F(TextureModel, IndexedImagesWithPaddedRowsDoNotShear)
{
    WriteBmp("rows.bmp", GreyRows(5, 6), BmpDepth::Indexed);
    for (const std::string_view definition : {kFormatPalette, kFormatArgb8888}) {
        ASSERT_TRUE(texture.ImportImage("rows.bmp", ParseTexFormat(definition)));
        const std::vector<uint32_t> colours = Format().ReadColours(0);
        // Five one-byte pixels are padded to eight in the bitmap. Reading the rows as if they were
        // packed would shift each one against the last; i / 5 is the row.
        for (uint32_t i = 0; i < 30; ++i)
            EXPECT_EQ(colours[i], i / 5 * 0x141414) << definition;
        EXPECT_EQ(Format().ReadAlpha(0), std::vector<uint8_t>(30, 255));
    }

    // As an alpha picture, its indices are the values.
    ASSERT_TRUE(Format().LoadExternAlphaMIP(0, "rows.bmp"));
    // Row 5 has shade 100 but index 5. The loop ended on kFormatArgb8888, whose eight alpha bits
    // hold 5 exactly.
    EXPECT_EQ(Format().GetAlphaPixel(0, 0, 5), 5);
}

TEST_F(TextureModel, RefusedImportsAndFormatsChangeNothing)
{
    const auto expectRefusal = [&](bool result, std::string_view message) {
        EXPECT_FALSE(result);
        EXPECT_EQ(texture.GetErrorText(), message);
    };
    const auto import = [&](int width, std::string_view definition) {
        return texture.ImportImage(Picture(width, 8).ToImage(), ParseTexFormat(definition));
    };
    expectRefusal(texture.AddFormat(ParseTexFormat(kFormatRgb565)), "Texture isn't initialized");
    ASSERT_TRUE(import(8, kFormatRgb565));

    expectRefusal(texture.ImportImage("none.bmp", ParseTexFormat(kFormatRgb565)), "Unable to load Filename");
    expectRefusal(import(3, kFormatRgb565), "Filename is too small");
    expectRefusal(import(8, kFormatPalette), "Format has Palette - Filename does not");
    // A row takes 11000 * 3 = 33000 bytes, more than a signed 16-bit number holds, though the
    // width alone would fit.
    expectRefusal(import(11000, kFormatRgb888), "Texture is too large for Format");
    expectRefusal(texture.AddFormat(nullptr), "Format is NULL");
    // Formats are compared by layout, so a new name does not make a new format.
    expectRefusal(texture.AddFormat(ParseTexFormat("Twin 16 0 2 5 6 5 0 11 5 0 0 31 63 31 0")),
                  "Format already exists");
    expectRefusal(texture.AddFormat(ParseTexFormat("NoGreen 16 0 2 5 0 5 0 11 5 0 0 31 63 31 0")),
                  "Format is not usable");
    expectRefusal(texture.AddFormat(ParseTexFormat("Short")), "Format is not usable");
    EXPECT_EQ(texture.GetFormatCount(), 1);
    EXPECT_EQ(Shape(), (std::array{8, 8, 2}));
}

} // namespace
