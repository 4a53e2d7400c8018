/*
 * Loads textures from files and from memory into SD3D6Lock objects and checks what comes of them:
 * format and texels of the surface, state block, hit mask, tags and regions. The fixture holds a
 * device, three preset state blocks and a setup that points to them all; a test changes presets,
 * setup or tags before it loads, since the load takes its choices from these. Tests without the
 * fixture cover the choice among stored formats and the conversion of texels, which need no
 * device.
 */
#include "world/textures/texture_object.h"

#include "platform/files/file.h"
#include "platform/gpu/back_surface.h"
#include "platform/gpu/device.h"
#include "platform/gpu/diagnostics.h"
#include "platform/surface/pixel_format.h"
#include "sample/authoring/texture_writer.h"
#include "tests/support/temp_folder.h"
#include "world/device/state_cache.h"
#include "world/textures/texture_upload.h"

#include <gtest/gtest.h>

using namespace authoring;
using namespace platform;

namespace {

// In Rgb565 this colour is 0xF800 | 0x20 << 5 = 0xFC00, the value that the tests below expect.
const Picture kSolid(16, 16, Rgba{0xFF, 0x80, 0x00});

// Upright stripes, two texels wide, whose alpha runs from 126 to 133.
const Picture kStripes(16, 16, [](int x, int) { return Rgba{0xFF, 0x00, 0x00, uint8_t(126 + x / 2)}; });

class TextureObject : public testing::Test {
protected:
    void SetUp() override
    {
        // The setup hands this pointer to each load; a fatal failure in SetUp keeps the test body
        // from running without a device.
        ASSERT_TRUE(device);
        for (SD3DStateBlock* preset : {&opaque, &alpha, &tree})
            SetTexturePresets(*preset);
    }

    // By way of a file, as the renderer does it. Null when the load fails.
    std::unique_ptr<SD3D6Lock> Load(const Picture& picture, const TextureOptions& options = {}) const
    {
        WriteTexture("t.stx", picture, options);
        // File and texture are gone when this returns, so the result can only rely on what it has
        // taken over from them.
        File file("t.stx");
        STexture2 texture;
        auto lock = std::make_unique<SD3D6Lock>(setup);
        // The file goes on to LoadProperties after the texture is read from it, so it must stay
        // open until both are done.
        return texture.Read(file, false) && lock->LoadProperties(&texture, &file) ? std::move(lock) : nullptr;
    }

    TempFolder folder;
    // The order of these members matters: the device is made from the target, and the setup takes
    // the addresses of the device and of the presets. Each is therefore built before what uses it
    // and destroyed after it.
    BackSurface target{{8, 8}};
    std::unique_ptr<Device> device = Device::Create(target);
    SD3DStateBlock opaque, alpha, tree;
    // The four formats are, in order, for textures with alpha, for opaque and colour-keyed ones,
    // for trees, and for those tagged TXT-UseBackPF.
    STextureSetup setup{
        device.get(),         &opaque, &alpha, &tree, PixelFormat::Argb8888, PixelFormat::Rgb565, PixelFormat::Argb4444,
        PixelFormat::Xrgb8888};
};

TEST(TextureFormatChoice, PrefersTheNearestThatLosesNothing)
{
    constexpr std::string_view kPalette = "Palette 1 0 1 0 0 0 0 0 0 0 0 0 0 0 0";
    // For a device with six green bits 888 beats 555, which would lose one of them. A key needs
    // alpha, so 1555 then beats the exact 555. For Xrgb8888, where each choice loses something,
    // 565 beats 4444 even with a key. A palette alone gives -1, even on a device with 8-bit
    // indices.
    const struct {
        std::vector<std::string_view> formats;
        PixelFormat device;
        bool keyed;
        int chosen;
    } cases[] = {
        {{kFormatArgb4444, kFormatRgb888, kFormatRgb565}, PixelFormat::Rgb565, false, 2},
        {{kFormatRgb555, kFormatRgb888}, PixelFormat::Rgb565, false, 1},
        {{kFormatRgb555, kFormatArgb1555}, PixelFormat::Rgb555, false, 0},
        {{kFormatRgb555, kFormatArgb1555}, PixelFormat::Rgb555, true, 1},
        {{kPalette, kFormatArgb4444, kFormatRgb565}, PixelFormat::Xrgb8888, true, 2},
        {{kPalette, "Other 8 0 1 0 0 0 0 0 0 0 0 0 0 0 0"}, PixelFormat::Rgb565, false, 1},
        {{kPalette}, PixelFormat::Indexed8, false, -1},
    };
    SImageRecord image;
    image.Allocate(4, 4, 8);
    for (const auto& c : cases) {
        STexture2 texture;
        // The import makes format 0 and each AddFormat appends one, so a place in the list is also
        // the index that is chosen.
        ASSERT_TRUE(texture.ImportImage(image, ParseTexFormat(c.formats[0])));
        for (const std::string_view definition : std::span(c.formats).subspan(1))
            ASSERT_TRUE(texture.AddFormat(ParseTexFormat(definition)));
        EXPECT_EQ(ChooseTextureFormat(texture, c.device, c.keyed), c.chosen) << &c - cases;
    }
}

TEST_F(TextureObject, TheClassDecidesThePixelFormatOfEveryLevel)
{
    // 0x90 is 144, above the 128 up to which the key removes texels, so the keyed case keeps its
    // colour.
    const Picture veil(16, 16, Rgba{0xFF, 0x80, 0x00, 0x90});
    const struct {
        const Picture& picture;
        TextureTags tags;
        // Argb4444 keeps the upper half of each channel, so 0x90FF8000 becomes 0x9F80.
        uint32_t texel;
        // The alpha of the picture gives the mask, even where the surface has no alpha bits, as in
        // the keyed case. On the back format there is no mask.
        bool hasMask;
    } cases[] = {
        {kSolid, {}, 0xFC00, false},
        {veil, {}, 0x90FF8000, true},
        {veil, {{"TXT-RSColorKey", "Yes"}}, 0xFC00, true},
        {veil, {{"TXT-IsTree", "Yes"}}, 0x9F80, true},
        {kSolid, {{"TXT-IsTree", "Yes"}}, 0xFF80, false},
        {veil, {{"TXT-IsTree", "Yes"}, {"TXT-UseBackPF", "Yes"}}, 0xFF8000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto lock = Load(c.picture, {.tags = c.tags});
        ASSERT_TRUE(lock);
        ASSERT_EQ(lock->GetSurface()->LevelCount(), 3);
        // The picture has a single colour, so the smaller levels must show it too; (3, 3) is the
        // last texel of the 4 x 4 level.
        for (int level = 0; level < 3; ++level)
            EXPECT_EQ(lock->GetSurface()->Level(level).PixelAt({3, 3}), c.texel);
        EXPECT_EQ(!lock->GetHitMask().IsEmpty(), c.hasMask);
    }
}

// Each texel as the colour, alpha and key give it, one at a time: for every format a texture can have, a
// row of odd length, and alpha on both sides of what the key removes.
TEST(TextureUpload, WritesEachTexelAsItsColourAlphaAndKeyGiveIt)
{
    TempFolder folder;
    // The colours wrap at a byte, but alpha does not: it runs from 120 at (0, 0) to 120 + 36 + 30
    // = 186 at (12, 6), across the limit of 128.
    const Picture picture(13, 7, [](int x, int y) {
        return Rgba{uint8_t(37 * x + 11 * y), uint8_t(5 * x + 91 * y), uint8_t(x * y + x + 3 * y),
                    uint8_t(120 + 3 * x + 5 * y)};
    });
    WriteTexture("t.stx", picture, {});
    File file("t.stx");
    STexture2 texture;
    ASSERT_TRUE(texture.Read(file, true));
    const STexFormat& format = *texture.GetFormat(0);
    ASSERT_TRUE(format.HasAlpha());
    for (const PixelFormat pixelFormat : {PixelFormat::Rgb555, PixelFormat::Rgb565, PixelFormat::Argb1555,
                                          PixelFormat::Argb4444, PixelFormat::Xrgb8888, PixelFormat::Argb8888}) {
        for (const bool keyed : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(pixelFormat) << (keyed ? " keyed" : ""));
            const auto surface = Texture::Create(13, 7, pixelFormat, format.GetMIPCount());
            ASSERT_TRUE(surface);
            UploadTexture(format, keyed, *surface);
            const PixelLayout layout = LayoutOf(pixelFormat);
            // All the bits that the format uses, which is also its colour key: 0xFFFF for Rgb565,
            // 0x7FFF for Rgb555.
            const uint32_t key = layout.redMask | layout.greenMask | layout.blueMask | layout.alphaMask;
            // Without alpha bits a texel counts as opaque, unless a key has to know which texels
            // to remove.
            const bool useAlpha = keyed || layout.alphaMask != 0;
            for (int level = 0; level < surface->LevelCount(); ++level) {
                const std::vector<uint32_t> colours = format.ReadColours(level);
                const std::vector<uint8_t> alpha = format.ReadAlpha(level);
                const Surface& texels = surface->Level(level);
                for (int y = 0; y < texels.Height(); ++y) {
                    for (int x = 0; x < texels.Width(); ++x) {
                        const size_t index = size_t(y * texels.Width() + x);
                        const uint32_t opacity = useAlpha ? alpha[index] : 0xFF;
                        // Masking with the key drops the bits that the format does not use, such
                        // as the top byte of Xrgb8888.
                        const uint32_t expected =
                            keyed && opacity <= 128 ? key : FromArgb(opacity << 24 | colours[index], pixelFormat) & key;
                        ASSERT_EQ(texels.PixelAt({x, y}), expected) << level << " " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(TextureObject, TheKeyRemovesAlpha128WhichTheMaskCountsAsSolid)
{
    // Set in the preset, so the key applies although the texture has no tag for it.
    alpha.renderStates.colorKeyEnable = true;
    const auto lock = Load(kStripes);
    ASSERT_TRUE(lock);
    const Texture& surface = *lock->GetSurface();
    EXPECT_EQ(surface.ColorKey(), 0xFFFFu);
    const STextureHitMask& mask = lock->GetHitMask();
    // Half the width of the picture, so one column of the mask covers one stripe.
    EXPECT_EQ(mask.GetWidth(), 8);
    for (int x = 0; x < 8; ++x) {
        const int opacity = 126 + x;
        EXPECT_EQ(surface.Level(0).PixelAt({2 * x, 9}), opacity <= 128 ? 0xFFFFu : 0xF800u) << opacity;
        // For x = 2 the sample is at 2.9 / 8, still inside column 2, where alpha is 128: the
        // surface shows the key there, while the mask says solid.
        EXPECT_EQ(mask.IsSolidAt((float(x) + 0.9f) / 8, 0.99f), opacity >= 128) << opacity;
    }
    // Column 7 is solid, so it is the coordinate 1.0 that lies outside the mask.
    EXPECT_FALSE(mask.IsSolidAt(0.9f, 1.0f));
    EXPECT_EQ(Load(kStripes, {.tags = {{"TXT-TSMIPLevels", "0"}}})->GetHitMask().GetWidth(), 16);
}

TEST_F(TextureObject, TheColourKeyOverridesBlendingAndFiltersForThatTextureOnly)
{
    alpha.FirstStage().minFilter = MinFilter::Linear;
    TextureTags tags = {{"TXT-SortType", "Alpha"},
                        {"TXT-RSAlphaBlend", "Yes"},
                        {"TXT-RSAlphaTest", "Yes"},
                        {"TXT-RSZWrite", "No"},
                        {"TXT-RSColorKey", "Yes"}};
    // The keyed load comes first: if its overrides were written into the shared preset, the second
    // load would come out with point filters.
    for (const bool keyed : {true, false}) {
        // Relies on the colour key being the last tag of the list.
        tags.back().second = keyed ? "Yes" : "No";
        const auto lock = Load(kStripes, {.tags = tags});
        const SD3DStateBlock& block = lock->GetStateBlock();
        EXPECT_EQ(lock->GetSortClass(), keyed ? TextureSortClass::Opaque : TextureSortClass::Alpha);
        EXPECT_EQ(block.renderStates.colorKeyEnable, keyed);
        EXPECT_EQ(block.renderStates.alphaBlendEnable, !keyed);
        EXPECT_EQ(block.renderStates.alphaTestEnable, !keyed);
        // A keyed texture is drawn among the opaque ones and has to write depth, although its tag
        // says no.
        EXPECT_EQ(block.renderStates.depthWriteEnable, keyed);
        // Filtering would mix the key colour into the texels beside it, so all three filters go
        // down to point.
        EXPECT_EQ(block.FirstStage().magFilter, keyed ? MagFilter::Point : MagFilter::Anisotropic);
        EXPECT_EQ(block.FirstStage().minFilter, keyed ? MinFilter::Point : MinFilter::Linear);
        EXPECT_EQ(block.FirstStage().mipFilter, keyed ? MipFilter::Point : MipFilter::Linear);
    }
}

TEST_F(TextureObject, DetailLevelLimitsAndKeysShapeTheSurface)
{
    setup.detailLevel = 2;
    const auto quartered = Load(kSolid, {.tags = {{"TXT-TSMIPLevels", "99"}}});
    EXPECT_EQ(quartered->GetSurface()->Width(), 4);
    // Detail level 2 skips two of the three levels, and the 99 asked for cannot add one.
    EXPECT_EQ(quartered->GetSurface()->LevelCount(), 1);
    EXPECT_EQ(quartered->GetAuthoredHeight(), 16.0f);
    EXPECT_TRUE(quartered->IsManaged());

    const TextureOptions frozen{.tags = {{"TXT-FreezeSize", "Yes"}, {"TXT-NoManage", "Yes"}}};
    // Keeps its 16 pixels although the detail level is still 2.
    EXPECT_EQ(Load(kSolid, frozen)->GetWidth(), 16);
    EXPECT_FALSE(Load(kSolid, frozen)->IsManaged());

    // The limits win over the frozen size: the width is stretched to 64 while the height stays 16.
    // In the same way the next line wins over TXT-NoManage.
    setup.minWidth = setup.maxWidth = 64;
    setup.allowUnmanaged = false;
    const auto stretched = Load(kSolid, frozen);
    EXPECT_EQ(stretched->GetSurface()->Level(0).PixelAt({63, 15}), 0xFC00u);
    EXPECT_TRUE(stretched->IsManaged());
}

TEST_F(TextureObject, KeepsTagsAndRegionsOfATextureInMemoryAndTheTexturesTagsWin)
{
    const auto texture = MakeTexture(kSolid, {.tags = {{"TXT-RSZBias", "2"}, {"TXT-TSIndex", "1"}},
                                              .regions = {{"Path", {{0, 0}, {1, 0}, {0, 1}}, {{"Material", "Mud"}}}}});
    // The same key as on the texture, in other letters. The texture's 2 wins over this 7, while
    // the alpha reference, which only the format has, is still used.
    texture->GetFormat(0)->SetTag("txt-rszbias", "7");
    texture->GetFormat(0)->SetTag("TXT-RSAlphaRef", "9");
    SD3D6Lock lock(setup);
    ASSERT_TRUE(lock.Load(texture.get()));
    // Emptied before the checks, so the lock must hold tags and regions of its own.
    texture->Clear();

    EXPECT_EQ(lock.GetStateBlock().renderStates.depthBias, 2);
    EXPECT_EQ(lock.GetStateBlock().renderStates.alphaReference, 9);
    // Inside the triangle, as 0.2 + 0.2 is less than 1.
    EXPECT_TRUE(lock.HitTestRegions(0.2f, 0.2f));
    EXPECT_EQ(lock.GetRegion(0)->GetTagString("Material"), "Mud");
    EXPECT_EQ(lock.GetStateBlock().textures[1], lock.GetSurface());
    lock.Unload();
    // The block must not go on pointing to a surface that has been given up.
    EXPECT_EQ(lock.GetStateBlock().textures[1], nullptr);
}

TEST_F(TextureObject, RefusesWhatTheDeviceCannotTake)
{
    EXPECT_FALSE(SD3D6Lock(setup).Load(nullptr));
    EXPECT_FALSE(Load(kSolid, {.tags = {{"TXT-TSIndex", "4"}}}));
    setup.opaqueFormat = PixelFormat::Indexed8;
    EXPECT_FALSE(Load(kSolid));
    // The stripes have alpha and are not tagged as a tree, yet a setup without the tree preset is
    // refused for them too.
    setup.treeTemplate = nullptr;
    EXPECT_FALSE(Load(kStripes));
}

TEST_F(TextureObject, ItsTagsReachTheDeviceOnce)
{
    setup.defaultMaterialPower = 5.0f;
    const auto lock = Load(kStripes, {.tags = {{"TXT-RSAlphaBlend", "Yes"},
                                               {"TXT-RSSrcBlend", "SrcAlpha"},
                                               {"TXT-TSAddress", "Mirror"},
                                               {"MAT-DiffuseG", "0.5"}}});
    SRenderStateCache cache(*device);
    cache.ApplyStateBlock(lock->GetStateBlock());
    EXPECT_EQ(device->GetRenderState(RenderState::AlphaBlendEnable), StateValue(true));
    EXPECT_EQ(device->GetRenderState(RenderState::SourceBlend), StateValue(Blend::SourceAlpha));
    EXPECT_EQ(device->GetRenderState(RenderState::SpecularEnable), StateValue(true));
    EXPECT_EQ(device->GetStageState(0, StageState::Address), StateValue(TextureAddress::Mirror));
    EXPECT_EQ(device->GetTexture(0), lock->GetSurface());
    // MAT-DiffuseG changes the green part alone; the power is the 5 from the setup, as no tag
    // gives one.
    EXPECT_EQ(device->GetMaterial(), (Material{{1, 0.5f, 1, 1}, {}, {0.2f, 0.2f, 0.2f, 0}, {}, 5.0f}));

    ResetGpuCounters();
    cache.ApplyStateBlock(lock->GetStateBlock());
    // The cache knows what the device already holds, so applying the same block again sends
    // nothing.
    EXPECT_EQ(GetGpuCounters().stateChanges, 0u);
}

TEST_F(TextureObject, BecomesANormalMapOnceUnlessItIsOneAlready)
{
    const auto texelAfterTwoCalls = [&](const TextureTags& tags) {
        const auto lock = Load(Picture(8, 8, Rgba::FromArgb(0x11223344)), {.tags = tags});
        // The second call must change nothing: reading 0x44112233 once more as red, green, blue,
        // alpha would give 0x33441122.
        lock->GenerateNormalMap();
        lock->GenerateNormalMap();
        return lock->GetSurface()->Level(0).PixelAt({0, 0});
    };
    EXPECT_EQ(texelAfterTwoCalls({{"NMap-TexDim", "0.5"}}), 0x3F8080FFu);
    EXPECT_EQ(texelAfterTwoCalls({{"NMap-Method", "10"}, {"NMap-PFmt", "2"}}), 0x44112233u);
    EXPECT_EQ(texelAfterTwoCalls({{"TXT-IsNMap", "1"}}), 0x11223344u);
}

} // namespace
