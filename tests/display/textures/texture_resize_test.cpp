#include "tests/display/textures/texture_fixtures.h"

#include "platform/files/file.h"
#include "platform/files/folder.h"

using namespace authoring;

namespace {

using TextureResize = TextureTest;

TEST_F(TextureResize, ToALevelDropsTheLargerOnesAndRenumbersTheFlags)
{
    // Resize discards the larger levels, so a second, equal texture is kept for comparison.
    const auto full = MakeTexture(Speckles(64, 64));
    texture = std::move(*MakeTexture(Speckles(64, 64)));
    Format().SetLockAlpha(3, 1);
    ASSERT_TRUE(texture.Resize(16, 16));
    EXPECT_EQ(Shape(), (std::array{16, 16, 3}));
    ExpectSamePixels(Format(), *full->GetFormat(0), 2);
    EXPECT_EQ(Format().GetGenRGB(0), 1);
    // Levels 64 and 32 are gone, so the flag of level 3 now belongs to level 3 - 2 = 1, and its
    // tag is renamed with it.
    EXPECT_EQ(Format().GetTagString("LockAlphaMIP-1"), "1");
}

TEST_F(TextureResize, ToAnotherSizeBuildsEachLevelFromTheSmallestThatIsLargeEnough)
{
    texture = std::move(*MakeTexture(Picture(64, 64), {.tags = {{"MIPLevels", "3"}}, .formats = {kFormatArgb8888}}));
    for (int level = 0; level < 5; ++level) {
        // Each level gets its own number as its colour, which shows later where a resampled level
        // came from. The vector is sized for the largest level.
        Format().StoreColours(level, std::vector<uint32_t>(64 * 64, uint32_t(level)));
        Format().SetAlphaMIP(level, std::vector<uint8_t>(64 * 64, uint8_t(level)));
    }
    Format().SetLockRGB(1, 1);
    ASSERT_TRUE(texture.Resize(50, 33));
    EXPECT_EQ(Shape(), (std::array{50, 33, 3}));
    for (int level = 0; level < 3; ++level) {
        // The new levels are 50 x 33, 25 x 16 and 12 x 8. The smallest old levels that cover them
        // are 64, 32 and 16 wide, which are levels 0, 1 and 2.
        EXPECT_EQ(Format().GetPixel(level, 11, 7), uint32_t(level));
        EXPECT_EQ(Format().GetAlphaPixel(level, 11, 7), level);
    }
    // Resampled rows are packed: 25 pixels of three bytes, without padding to four.
    EXPECT_EQ(Format().GetMIP(1)->pitch, 75);
    EXPECT_EQ(Format().GetLockRGB(1), 1);

    EXPECT_FALSE(texture.Resize(3, 100));
    texture.FreeFormatPixels(0);
    EXPECT_FALSE(texture.Resize(16, 16));
    EXPECT_EQ(Shape(), (std::array{50, 33, 3}));
}

// The factors go in as the wanted scale and come out as old size over new size. With a maximum of
// 40, width 64 becomes 40 and the factor 1.6. With 0.25 the height would be 8, but the minimum
// raises it to 16, giving 32 / 16 = 2. A square result takes the longer side. Limits of 2 leave
// the size alone.
TEST_F(TextureResize, FittedLoadingHonoursFactorsAndLimits)
{
    const auto full = MakeTexture(Speckles(64, 32));
    ASSERT_TRUE(full->Save("t.stx"));
    const struct {
        float factor;
        int minimum, maximum;
        bool square;
        std::array<int, 3> shape;
        float factorX, factorY;
        int skippedLevels; // -1 when resampled
    } cases[] = {
        {1.0f, 4, 2048, false, {64, 32, 4}, 1.0f, 1.0f, 0}, {0.5f, 4, 2048, false, {32, 16, 3}, 2.0f, 2.0f, 1},
        {1.0f, 4, 40, false, {40, 32, 4}, 1.6f, 1.0f, -1},  {0.25f, 16, 64, false, {16, 16, 3}, 4.0f, 2.0f, -1},
        {1.0f, 4, 2048, true, {64, 64, 5}, 1.0f, 0.5f, -1}, {1.0f, 2, 2, false, {64, 32, 4}, 1.0f, 1.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        platform::File file("t.stx");
        // Reads the structure alone; LoadFitted then fetches the pixels from the same open file.
        ASSERT_TRUE(texture.Read(file, false));
        float x = c.factor, y = c.factor;
        ASSERT_TRUE(texture.LoadFitted(x, y, c.minimum, c.minimum, c.maximum, c.maximum, c.square, &file));
        EXPECT_EQ(Shape(), c.shape);
        EXPECT_EQ(x, c.factorX);
        EXPECT_EQ(y, c.factorY);
        EXPECT_TRUE(Format().HasAllLayers());
        if (c.skippedLevels >= 0)
            ExpectSamePixels(Format(), *full->GetFormat(0), c.skippedLevels);
    }
}

TEST_F(TextureResize, FittedLoadingFailsWithoutItsPixelsOrWithTwoFormats)
{
    float x = 0.5f, y = 0.5f;
    const auto fit = [&] { return texture.LoadFitted(x, y, 4, 4, 64, 64, false, nullptr); };
    WriteTexture("t.stx", Speckles(16, 16), {.formats = {kFormatRgb565, kFormatRgb555}});
    ASSERT_TRUE(texture.Load("t.stx", false));
    EXPECT_FALSE(fit());
    EXPECT_EQ(texture.GetErrorText(), "There must be 1, and only 1 format!");

    texture.RemoveFormat(1);
    // The structure is already in memory, but the pixels are not, so fitting has to go back to the
    // changed file.
    folder.Write("t.stx", "cut short");
    EXPECT_FALSE(fit());
    platform::RemoveFile("t.stx");
    EXPECT_FALSE(fit());
    EXPECT_EQ(texture.GetErrorText(), "Unable to load from data source");
}

class ExternalTexture : public TextureTest {
protected:
    // Leaves "art\t.stx" with a 32 x 16 picture in "art\big.tga".
    void SetUp() override
    {
        platform::MakeFolder("art");
        WriteTga("art\\big.tga", Speckles(32, 16));
        ASSERT_TRUE(texture.ImportImage("art\\big.tga", ParseTexFormat(kFormatArgb8888)));
        // Set after the import, because importing removes the texture's tags.
        texture.SetTag("DownFilter", "Box");
        texture.SetPath("art\\t.stx");
        ASSERT_TRUE(texture.Externalize(true));
        ASSERT_EQ(Shape(), (std::array{4, 4, 1}));
    }

    // Replaces the texture in memory by what its file and external images give.
    void SaveAndLoad(bool pixels = true)
    {
        ASSERT_TRUE(texture.Save("art\\t.stx"));
        ASSERT_TRUE(texture.Load("art\\t.stx", pixels));
    }
};

TEST_F(ExternalTexture, ComesBackAtFullSizeHoweverItIsLoaded)
{
    const auto full = MakeTexture(Speckles(32, 16));
    SaveAndLoad();
    EXPECT_EQ(Shape(), (std::array{32, 16, 3}));
    ExpectSamePixels(Format(), *full->GetFormat(0));

    // Loaded without pixels, the texture must still be fitted from its full 32 x 16 size, not from
    // the stored 4 x 4. That gives 16 x 8 and a factor of 2.
    ASSERT_TRUE(texture.Load("art\\t.stx", false));
    float x = 0.5f, y = 0.5f;
    ASSERT_TRUE(texture.LoadFitted(x, y, 4, 4, 64, 64, false, nullptr));
    EXPECT_EQ(x, 2.0f);
    ExpectSamePixels(Format(), *full->GetFormat(0), 1);
}

TEST_F(ExternalTexture, LaterLevelsUseTheirOwnImagesWhenTheseFit)
{
    WriteBmp("art\\colour.bmp", Picture(16, 8, Rgba{1, 2, 3}));
    WriteTga("art\\alpha.tga", Picture(16, 8, Rgba{9, 9, 9, 77}));
    Format().SetTag("ExternRGBMIP-1", "colour.bmp");
    Format().SetTag("ExternAlphaMIP-1", "alpha.tga");
    Format().SetTag("GenAlphaMIP-1", "1");
    // The 32 x 16 image does not fit the 8 x 4 level 2, which therefore ends up with the colour
    // and alpha of level 1.
    Format().SetTag("ExternRGBMIP-2", "big.tga");
    Format().SetTag("ExternAlphaMIP-2", "big.tga");
    SaveAndLoad();
    for (const int level : {1, 2}) {
        EXPECT_EQ(Format().GetPixel(level, 3, 3), 0x010203u);
        EXPECT_EQ(Format().GetAlphaPixel(level, 3, 3), 77);
    }

    Format().SetLockRGB(1, 1);
    EXPECT_FALSE(LoadExternMIP(&texture, 0, 1, "art\\"));
}

TEST_F(ExternalTexture, KeepsItsStoredLevelsWhenTheFirstImagesAreUnusable)
{
    WriteTga("art\\small.tga", Picture(8, 8));
    // This picture exists and has the right size, so what rules it out is its place outside the
    // texture's folder.
    WriteTga("outside.tga", Picture(32, 16));
    const std::vector<uint32_t> stored = Format().ReadColours(0);
    for (const char* alphaName : {"missing.tga", "small.tga", "..\\outside.tga"}) {
        // The colour image remains usable. One unusable alpha image is enough to keep the stored
        // level for both layers.
        Format().SetTag("ExternAlphaMIP-0", alphaName);
        SaveAndLoad();
        EXPECT_EQ(Shape(), (std::array{4, 4, 1})) << alphaName;
        EXPECT_EQ(Format().ReadColours(0), stored) << alphaName;
    }
}

TEST_F(ExternalTexture, IsMadeOnlyWhenItsFilesExist)
{
    SaveAndLoad();
    texture.ClearExternTags(false);
    // This marks level 2 as a source, and no image file is named for it, so the texture cannot be
    // made external and stays at full size.
    Format().SetGenRGB(2, 1);
    EXPECT_FALSE(texture.Externalize(true));
    EXPECT_EQ(texture.GetErrorText(), "Format 0, MIP 2 : external image failure");
    EXPECT_FALSE(Format().IsExternal());
    EXPECT_EQ(texture.GetWidth(), 32);

    // This is the name tex_tags::ForLevel gives for level 10, beyond the three levels here.
    Format().SetTag("GenRGBMIP-:", "1");
    texture.ClearExternTags(true);
    EXPECT_EQ(Format().GetTagCount(), 1);
}

} // namespace
