/*
 * Runs the renderer's texture loading on files and catalog entries made for each test, and checks
 * which file a name leads to and with what size, format and states. Write returns a name that
 * LoadTexture takes; the index from LoadTexture leads back to a name through NameOf or to the
 * texture object through Load, and a name that cannot be loaded gives -1. Where settings or map
 * contents change, a new StartHunt follows before the result is read.
 */
#include "platform/system/random.h"
#include "sample/authoring/world_catalog.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_world.h"
#include "world/renderer/renderer_parts.h"
#include "world/textures/texture_object.h"

#include <gmock/gmock.h>

using namespace authoring;
using platform::PixelFormat;
using testing::EndsWith;

namespace {

class RendererResources : public testing::Test, protected TestWorld {
protected:
    std::string Write(std::string_view fileName, const TextureTags& tags = {})
    {
        return WriteTexture(fileName, Picture(16, 16, Rgba{10, 20, 30, 200}), tags);
    }

    std::string NameOf(int texture)
    {
        // Zeroed because GetTextureName writes no terminator when it cuts a name to the size
        // given.
        char name[260] = {};
        renderer->GetTextureName(static_cast<int16_t>(texture), name, sizeof name);
        return name;
    }

    // Only for a name that loads, as the pointer is dereferenced at once.
    SD3D6Lock& Load(std::string_view name) { return *renderer->GetTexture(renderer->LoadTexture(name)); }
};

} // namespace

TEST(HashedName, IgnoresCaseInTheHashOnly)
{
    EXPECT_EQ(SHashedName("abc").hash, SHashedName("aBC").hash);
    // Names that differ in case meet under one hash, so the comparison has to keep them apart.
    EXPECT_NE(SHashedName("abc"), SHashedName("aBC"));
}

TEST_F(RendererResources, AFileIsFoundOnTheSearchPathsAndLoadedOnce)
{
    // The dot in the folder's name does not start an extension: Fur.bmp on the search path and
    // Art.v2\\Fur with no extension must both lead to Fur.stx.
    Write("Art.v2\\Fur.stx", {{"TREE-Oscillator1", "12"}});
    folder.Write("Art.v2/Broken.stx", "STEX");
    catalog.SearchPaths().push_back(folder.Path("Art.v2"));
    ASSERT_TRUE(StartModelView());

    const int16_t fur = renderer->LoadTexture("file;Fur.bmp");
    ASSERT_GE(fur, 0);
    EXPECT_EQ(renderer->LoadTexture("file;Fur.bmp"), fur);
    // The 12 in the file is held to 9, the highest value an oscillator takes.
    EXPECT_EQ(renderer->GetParts().textures.FindItem(fur)->tree.oscillator1, 9);
    // The same file under another name gets an index of its own, since loaded textures are told
    // apart by the name asked for.
    EXPECT_GT(renderer->LoadTexture("file;Art.v2\\Fur"), fur);
    for (const char* name : {"file;Missing.stx", "file;Broken.stx", "file;", "No-Such--24-0", ""})
        EXPECT_EQ(renderer->LoadTexture(name), -1) << name;

    char cut[] = "####";
    EXPECT_TRUE(renderer->GetTextureName(fur, cut, 3));
    // Three characters are written and nothing after them, so the last # stays.
    EXPECT_STREQ(cut, "fil#");
    EXPECT_FALSE(renderer->GetTextureName(99, cut, 3));
}

TEST_F(RendererResources, AFileStandsForItsParentOnlyWhenAskedAndWhenThatLoads)
{
    // Parent and child name each other, so a load takes one step to the parent and must not follow
    // the chain further.
    const std::string parent = Write("Parent.stx", {{"TXT-ParentClass", "file;Child.stx"}});
    const std::string child = Write("Child.stx", {{"TXT-ParentClass", parent}});
    const std::string orphan = Write("Orphan.stx", {{"TXT-ParentClass", "file;Gone.stx"}});

    EXPECT_EQ(NameOf(renderer->LoadTexture(child, 0, true)), parent);
    EXPECT_EQ(NameOf(renderer->LoadTexture(child, 0, false)), child);
    EXPECT_EQ(NameOf(renderer->LoadTexture(orphan, 0, true)), orphan);
}

TEST_F(RendererResources, VariantsInSeasonArePickedByWholeWeights)
{
    for (const char* name : {"Spring.stx", "Common.stx", "Rare.stx"})
        Write(name);
    // On day 200 Spring is out of season. The weight 2.7 counts as 2 and the default as 1, which
    // makes 3 in all: a draw of 0 or 1 picks Common, and 2 picks Rare.
    const std::string key = AddTextureList(catalog, "Leaves", "Mixed",
                                           {{"Spring.stx", 60, 150}, {"Common.stx", 1, 365, 2.7f}, {"Rare.stx"}});
    options.dayOfYear = 200;

    for (uint32_t seed = 0; seed < 8; ++seed) {
        platform::SeedRandom(seed);
        const bool rare = platform::Random() % 3 == 2;
        // The same seed again, so that the load draws the number just foretold. One more draw
        // before the choice would break this.
        platform::SeedRandom(seed);
        EXPECT_THAT(NameOf(renderer->LoadTexture(key)), EndsWith(rare ? "Rare.stx" : "Common.stx"));
    }
    // The list is held only while a variant is picked from it; a reference kept by the load would
    // show up here.
    EXPECT_EQ(catalog.FindItemByKey(key)->GetRefCount(), 0);

    renderer->SetDateRangeCallback(nullptr);
    EXPECT_EQ(renderer->LoadTexture(kGrass), -1);
}

TEST_F(RendererResources, TheGroundOfAMapWithoutWinterStaysGreen)
{
    Write("Green.stx");
    Write("Snow.stx");
    zone.Contents().materialNames[0] =
        AddTextureList(catalog, "Ground", "Field", {{"Green.stx", 1, 319}, {"Snow.stx", 320}});
    settings.dayOfYear = 350;
    const auto groundName = [this] { return NameOf(renderer->GetParts().grid.GetCells()[0].polygons[0].textureIndex); };

    ASSERT_TRUE(StartHunt());
    EXPECT_THAT(groundName(), EndsWith("Snow.stx"));
    // The day is still 350, so it is the tag that keeps the map from the variant starting on day
    // 320.
    zone.SetTag("NoWinter", "");
    ASSERT_TRUE(StartHunt());
    EXPECT_THAT(groundName(), EndsWith("Green.stx"));

    zone.Contents().materialNames[0] = "No-Such--24-0";
    ASSERT_TRUE(StartHunt());
    EXPECT_THAT(groundName(), EndsWith("Water1.stx")) << "a missing material shows as water";
}

TEST_F(RendererResources, WorkTexturesHaveTheSizeAskedFor)
{
    Write("Blank.stx");
    const int16_t work = renderer->LoadTexture("cmd;WORK;000;64;32;Blank.stx");
    ASSERT_GE(work, 0);
    const platform::Texture& surface = *renderer->GetTexture(work)->GetSurface();
    // The size comes from the name, not from the file, which is 16 x 16.
    EXPECT_EQ(std::tuple(surface.Width(), surface.Height(), surface.Format()),
              std::tuple(64, 32, PixelFormat::Argb4444));
    EXPECT_EQ(renderer->LoadTexture("cmd;WORK;000;64;32;Blank.stx"), work);

    // In turn: a second field other than 000, a width of 0, a height too large, no file name, and
    // no further fields.
    for (const char* bad : {"W;001;8;8;Blank.stx", "W;000;0;8;Blank.stx", "W;000;8;99999;Blank.stx", "W;000;8;8;", "W"})
        EXPECT_EQ(renderer->CreateWorkTexture(bad, 0, true), -1) << bad;
}

TEST_F(RendererResources, SettingsDecideSizeFormatAndColourKey)
{
    const std::string glass = Write("Glass.stx");
    const std::string tree = Write("Tree.stx", {{"TXT-IsTree", "Yes"}});
    const struct {
        int quality, colorKeying, softSprites;
        // The 16 pixels of the picture shrink to 16 >> (2 - quality), with the quality held to 0
        // to 2: -5 gives 4, 1 gives 8 and 9 gives 16.
        int width;
        // Colour keying applies to both textures, while switching soft sprites off keys the tree
        // alone.
        bool glassKeyed, treeKeyed;
    } cases[] = {{-5, 0, 1, 4, false, false}, {1, 1, 1, 8, true, true}, {9, 0, 0, 16, false, true}};
    for (const auto& c : cases) {
        settings.textureQuality = c.quality;
        settings.colorKeying = c.colorKeying;
        settings.softSprites = c.softSprites;
        ASSERT_TRUE(StartHunt());
        // Both textures are loaded before either is checked, so the first pointer has to outlast
        // the second load.
        for (const auto& [texture, keyed] :
             {std::pair(&Load(glass), c.glassKeyed), std::pair(&Load(tree), c.treeKeyed)}) {
            EXPECT_EQ(texture->GetWidth(), c.width);
            EXPECT_EQ(texture->GetStateBlock().renderStates.colorKeyEnable, keyed) << c.quality;
            EXPECT_EQ(texture->GetSurface()->Format(), keyed ? PixelFormat::Xrgb8888 : PixelFormat::Argb8888);
        }
    }
}

TEST_F(RendererResources, SurfacesAreCopiedIntoTexturesAndBack)
{
    const int16_t texture = renderer->LoadTexture(Write("Map.stx"));
    platform::Surface from({20, 20}), to({20, 20});
    from.Fill(0x123456);

    ASSERT_TRUE(renderer->CopySurfaceToTexture(&from, texture));
    ASSERT_TRUE(renderer->CopyTextureToSurface(texture, &to));
    EXPECT_EQ(to.ColorAt({15, 15}), 0xFF123456);
    // The surfaces are 20 pixels wide and the texture 16, and the copy neither stretches nor
    // repeats it: the rest stays black.
    EXPECT_EQ(to.ColorAt({16, 15}), 0xFF000000);
    EXPECT_FALSE(renderer->CopySurfaceToTexture(&from, -1));
    EXPECT_FALSE(renderer->CopyTextureToSurface(texture, nullptr));
}

TEST_F(RendererResources, ARefusedTextureOrModelOfTheHuntSaysWhyOnce)
{
    constexpr size_t kWidthAt = 16, kDepthAt = 24, kFirstFaceAt = 22;
    const auto patch = [this](const char* name, size_t offset, std::string bytes) {
        // Replaces as many bytes as it writes, so all that follows keeps its offset. The file must
        // reach to the offset, or replace throws.
        folder.Write(name, folder.Read(name).replace(offset, bytes.size(), bytes));
    };
    // Little-endian 0x9C40, the 40000 of the message below. The list of characters keeps the
    // zeros, where a string made from a literal would end at the first.
    patch("Trees/Pine.stx", kWidthAt, {'\x40', '\x9C', '\0', '\0'});
    patch("Sky/Moon.stx", kDepthAt, {'\0', '\0', '\0', '\0'});
    patch("Trees/Oak.qfm", kFirstFaceAt, {'\x30', '\x75'});

    const std::vector<std::string> lines = LogLinesOf([this] {
        // The second run meets the same damaged files, and the count of 1 below shows that it adds
        // no line about them.
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(StartHunt());
            DrawFrame();
        }
    });
    for (const char* line : {
             "Pine.stx is not used: a texture of 40000 x 64 pixels is not read, only one of 1 to 32767 pixels a side",
             "Moon.stx is not used: a texture of 32 x 32 pixels with 0 MIP levels is not read, only one with 1 to 6",
             "Oak.qfm is not used: The data are damaged: a face names a vertex that does not exist",
         })
        EXPECT_EQ(std::ranges::count_if(lines, [&](const std::string& told) { return told.ends_with(line); }), 1)
            << line;
}
