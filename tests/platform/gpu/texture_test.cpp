// Textures, and the stages that combine them.
#include "tests/platform/gpu/device_fixture.h"

namespace platform {
namespace {

using enum StageState;
using Argument = TextureArgument;
using Operation = TextureOperation;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

class Texturing : public DeviceFixture {
protected:
    // Sets the colour side of a stage only; tests that need the alpha side set it themselves. What
    // is not set again stays from the call before.
    void Combine(int stage, Operation operation, Argument first, Argument second = Argument::Current)
    {
        Set(stage, ColorOperation, operation);
        Set(stage, ColorArgument1, first);
        Set(stage, ColorArgument2, second);
    }

    // All four corners get the same coordinates, so the whole quad samples one point and the
    // texture counts as magnified. The quad is white and leaves the texel's colour as it is;
    // 0x123456 as the result means that the pixel was discarded.
    uint32_t SampledAt(float u, float u2 = 0)
    {
        Quad quad = FullQuad(0xFFFFFFFF);
        for (TestVertex& vertex : quad)
            vertex = {vertex.position, vertex.normal, vertex.color, u, 0.5f, u2, 0.5f};
        return Drawn(quad, 0x123456);
    }
};

TEST_F(Texturing, EveryOperationWorksOnColourAndOnAlpha)
{
    // The texture is (0.8, 0.4, 0.2) with alpha 0.6, the diffuse colour (0.2, 0.6, 0.4) with alpha 0.2,
    // and the factor's alpha is 0.8.
    using enum TextureOperation;
    const struct {
        Operation operation;
        // Worked for red with a = 0.8 and b = 0.2: AddSmooth is a + b - a * b = 0.84 (0xD6),
        // AddSigned is a + b - 0.5 = 0.5 (0x7F), and ModulateAlphaAddColor is a + 0.6 * b = 0.92
        // (0xEB). Results are held between 0 and 1, so Subtract gives 0 for green. In the first
        // stage the current colour is the diffuse one, so BlendCurrentAlpha equals
        // BlendDiffuseAlpha.
        uint32_t color, alpha;
    } cases[] = {
        {SelectArg1, 0xCC6633, 0x99},
        {SelectArg2, 0x339966, 0x33},
        {Modulate, 0x293D14, 0x1F},
        {Modulate2X, 0x527A29, 0x3D},
        {Modulate4X, 0xA3F552, 0x7A},
        {Add, 0xFFFF99, 0xCC},
        {AddSigned, 0x7F7F19, 0x4C},
        {AddSigned2X, 0xFFFF33, 0x99},
        {Subtract, 0x990000, 0x66},
        {AddSmooth, 0xD6C285, 0xAD},
        {BlendDiffuseAlpha, 0x528F5C, 0x47},
        {BlendTextureAlpha, 0x8F7A47, 0x70},
        {BlendFactorAlpha, 0xAD703D, 0x85},
        {BlendTextureAlphaPremultiplied, 0xE0A35C, 0xAD},
        {BlendCurrentAlpha, 0x528F5C, 0x47},
        {Premodulate, 0xCC6633, 0x99},
        {ModulateAlphaAddColor, 0xEBC270, 0xB8},
        {ModulateColorAddAlpha, 0xC2D6AD, 0xB8},
        {ModulateInvAlphaAddColor, 0xE0A35C, 0xAD},
        {ModulateInvColorAddAlpha, 0xA3F5EB, 0xAD},
    };
    device->SetTexture(0, RowTexture({0x99CC6633}).get());
    Set(RenderState::TextureFactor, 0xCC000000);
    Set(0, AlphaArgument2, Argument::Diffuse);
    for (const auto& c : cases) {
        Combine(0, c.operation, Argument::Texture, Argument::Diffuse);
        Set(0, AlphaOperation, c.operation);
        // Stage 1 was left on by the case before and has to be off while the colour is read.
        Combine(1, Disable, Argument::Current);
        EXPECT_TRUE(IsColor(Drawn(FullQuad(0x33339966)), c.color)) << static_cast<int>(c.operation);
        // Alpha cannot be read from the target, so the second stage copies it into all three
        // colour channels; multiplying by 0x010101 does the same to the expected value.
        Combine(1, SelectArg1, Argument::Current | Argument::AlphaReplicate);
        EXPECT_TRUE(IsColor(Drawn(FullQuad(0x33339966)), c.alpha * 0x010101)) << static_cast<int>(c.operation);
    }
}

TEST_F(Texturing, DotProductComplementAndPremodulation)
{
    // (1, 0.2, -0.6) and (0.6, -0.2, 0.2) give 0.44.
    device->SetTexture(0, RowTexture({0x00FF9933}).get());
    Combine(0, Operation::DotProduct3, Argument::Texture, Argument::Diffuse);
    // Each channel c counts as 2c - 1, and the sum 0.6 - 0.04 - 0.12 = 0.44 goes to all three
    // channels as 0x70.
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0xCC6699)), 0x707070));

    Combine(0, Operation::SelectArg1, Argument::Texture | Argument::Complement);
    EXPECT_EQ(Drawn(FullQuad(0)), 0x0066CCu);
    Combine(0, Operation::SelectArg1, Argument::Diffuse | Argument::Complement | Argument::AlphaReplicate);
    // The vertex alpha 0x33 is complemented to 0xCC and then spread over the colour.
    EXPECT_EQ(Drawn(FullQuad(0x33123456)), 0xCCCCCCu);

    Combine(0, Operation::Premodulate, Argument::Texture);
    // This stage merely passes the current colour on, so the product with its texture can come
    // only from the Premodulate before it: 0xFF9933 times 0x66FF00 is 0x669900.
    Combine(1, Operation::SelectArg1, Argument::Current);
    device->SetTexture(1, RowTexture({0xFF66FF00}).get());
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0)), 0x669900));
}

TEST_F(Texturing, OnlyADisabledColourOperationEndsTheChain)
{
    for (int stage = 0; stage < kTextureStageCount; ++stage) {
        // Each stage adds a bit of its own, so the sum tells which stages ran: 0x01 + 0x10 + 0x20
        // + 0x40 + 0x80 = 0xF1.
        device->SetTexture(stage, RowTexture({0x10u << stage}).get());
        Combine(stage, Operation::Add, Argument::Texture);
        // A disabled alpha operation must not stop the colour of this stage or of those after it.
        Set(stage, AlphaOperation, Operation::Disable);
    }
    EXPECT_EQ(Drawn(FullQuad(0x01)), 0xF1u);

    device->SetTexture(1, nullptr);
    Combine(1, Operation::Modulate, Argument::Texture);
    // A stage without a texture reads white, so modulating by it keeps the current colour; just
    // its own 0x20 is gone from the sum.
    EXPECT_EQ(Drawn(FullQuad(0x01)), 0xD1u);

    Set(2, ColorOperation, Operation::Disable);
    // Stage 3 is still set to add its 0x80, but the chain stops at stage 2, which leaves 0x01 +
    // 0x10.
    EXPECT_EQ(Drawn(FullQuad(0x01)), 0x11u);
}

TEST_F(Texturing, TexelsLandOnTheirPixels)
{
    const auto texture = Texture::Create(kSide, kSide, PixelFormat::Xrgb8888, 1);
    // Each texel gets its own number as its colour, so a shift by even one texel or a swapped axis
    // is seen at once.
    for (int i = 0; i < kSide * kSide; ++i)
        texture->Level(0).Fill(Rect::At({i % kSide, i / kSide}, {1, 1}), i);
    device->SetTexture(0, texture.get());
    Draw(FullQuad(0xFFFFFFFF));
    for (int i = 0; i < kSide * kSide; ++i)
        ASSERT_EQ(At(i % kSide, i / kSide), static_cast<uint32_t>(i));
}

TEST_F(Texturing, AddressModesAndMagnification)
{
    device->SetTexture(0, RowTexture({kRed, kGreen, kBlue, 0}).get());
    // 1.375 wraps to 0.375, the second of four texels. Mirrored it is 2 - 1.375 = 0.625, the
    // third, and clamped it is the last, which is black.
    EXPECT_EQ(SampledAt(1.375f), kGreen);
    Set(0, Address, TextureAddress::Mirror);
    EXPECT_EQ(SampledAt(1.375f), kBlue);
    Set(0, Address, TextureAddress::Clamp);
    EXPECT_EQ(SampledAt(1.375f), 0u);

    Set(0, StageState::MagFilter, MagFilter::Anisotropic);
    // 0.25 is the border between the first two texels, so a filter that blends gives half of each.
    EXPECT_TRUE(IsColor(SampledAt(0.25f), 0x7F7F00));
}

TEST_F(Texturing, LevelsAreChosenByFilterBiasAndLimit)
{
    // The texture is twice as wide as the target, so level 1 fits the pixels exactly and is the
    // one chosen without a bias.
    const auto texture = Texture::Create(2 * kSide, 2 * kSide, PixelFormat::Xrgb8888, 3);
    for (int level = 0; const uint32_t color : {kRed, kGreen, kBlue})
        texture->Level(level++).Fill(color);
    device->SetTexture(0, texture.get());

    const struct {
        platform::MipFilter filter;
        float bias;
        // The finest level that may be used: 2 forces the last one. A bias of 9 is also held at
        // the last level, while a bias of 0.5 with Linear mixes levels 1 and 2 evenly.
        int largest;
        uint32_t expected;
    } cases[] = {
        {MipFilter::None, 0, 0, kRed},   {MipFilter::Point, 0, 0, kGreen}, {MipFilter::Point, -1, 0, kRed},
        {MipFilter::Point, 9, 0, kBlue}, {MipFilter::Point, 0, 2, kBlue},  {MipFilter::Linear, 0.5f, 0, 0x007F7F},
    };
    for (const auto& c : cases) {
        Set(0, StageState::MipFilter, c.filter);
        Set(0, MipBias, c.bias);
        Set(0, LargestMipLevel, c.largest);
        EXPECT_TRUE(IsColor(Drawn(FullQuad(0xFFFFFFFF)), c.expected)) << "case " << &c - cases;
    }
}

TEST_F(Texturing, CoordinatesComeFromEitherSetOrTheReflection)
{
    device->SetTexture(0, RowTexture({kRed, kGreen, kBlue, 0}).get());
    Set(0, CoordinateIndex, 1);
    // The second set's 0.3 lies in the second texel; the first set's 0.1 would give red.
    EXPECT_EQ(SampledAt(0.1f, 0.3f), kGreen);

    // A pair is moved by the third row, a reflection vector by the fourth.
    device->SetTextureTransform(0, {2, 0, 0, 0, 0, 1, 0, 0, 0.5f, 0, 1, 0, 0.875f, 0, 0, 1});
    EXPECT_EQ(SampledAt(0, 0.05f), kRed);
    Set(0, TransformFlags, TextureTransform::TwoCoordinates);
    // 0.05 * 2 + 0.5 = 0.6, the third texel. With the fourth row's 0.875 it would be 0.975, the
    // last and black one. Until the flags were set, the matrix had no effect.
    EXPECT_EQ(SampledAt(0, 0.05f), kBlue);

    Set(RenderState::LocalViewer, false);
    Set(0, CoordinateIndex, 1 | static_cast<int>(CoordinateSource::CameraSpaceReflection));
    // The third row gives -1 * 0.5 and the fourth adds 0.875, so u is 0.375, the second texel. The
    // coordinate set in the low bits plays no part here.
    EXPECT_EQ(SampledAt(0, 0.05f), kGreen); // the reflection is (0, 0, -1)
}

TEST_F(Texturing, KeyTexelsAreDiscardedInEveryFormat)
{
    for (const PixelFormat format : TextureFormats()) {
        SCOPED_TRACE(static_cast<int>(format));
        const uint32_t key = FromArgb(0xFFFFFFFF, format);
        // The red texel is written with an alpha of 0, so that formats with alpha hold a clear
        // texel beside the key.
        const auto texture = RowTexture({key, FromArgb(kRed, format)}, format);
        device->SetTexture(0, texture.get());
        Set(RenderState::ColorKeyEnable, true);
        // Enabling the key does nothing while the texture has none.
        EXPECT_EQ(SampledAt(0.25f), 0xFFFFFFu);

        // The texture was already drawn without a key; setting one now has to show in the next
        // draw.
        texture->SetColorKey(key);
        EXPECT_EQ(SampledAt(0.25f), 0x123456u);
        EXPECT_EQ(SampledAt(0.75f), kRed); // a clear texel is no key texel

        Set(RenderState::ColorKeyEnable, false);
        Combine(0, Operation::SelectArg1, Argument::Texture | Argument::AlphaReplicate);
        // With keying off, the key texel is an ordinary one again, with its full alpha.
        EXPECT_EQ(SampledAt(0.25f), 0xFFFFFFu);
        // Back to the texel's colour for the next format.
        Combine(0, Operation::SelectArg1, Argument::Texture);
    }
}

TEST_F(Texturing, FilteringTakesNoColourFromKeyTexels)
{
    Set(RenderState::ColorKeyEnable, true);
    Set(0, StageState::MagFilter, MagFilter::Linear);
    for (const PixelFormat format : TextureFormats()) {
        SCOPED_TRACE(static_cast<int>(format));
        const uint32_t key = FromArgb(0xFFFF00FF, format);
        const auto texture =
            RowTexture({key, FromArgb(0xFFFF0000, format), key, key, FromArgb(0xFF00FF00, format)}, format);
        texture->SetColorKey(key);
        device->SetTexture(0, texture.get());
        // A quarter of a key texel on either side, also across the wrapped edge, and then three quarters.
        const struct {
            float u;
            // At 0.25 the sample lies at texel position 1.25, three quarters red and one quarter
            // key, and stays pure red. At 0.95 the other quarter comes from the first texel round
            // the edge. At 0.05 the key has three quarters, and the pixel is discarded.
            uint32_t expected;
        } cases[] = {{0.25f, kRed}, {0.35f, kRed}, {0.85f, kGreen}, {0.95f, kGreen}, {0.05f, 0x123456}};
        for (const auto& c : cases)
            EXPECT_TRUE(IsColor(SampledAt(c.u), c.expected)) << c.u;
    }

    // Nor does it take alpha from them.
    const auto texture = RowTexture({0xFFFFFFFF, 0x80FF0000});
    texture->SetColorKey(0xFFFFFFFF);
    device->SetTexture(0, texture.get());
    Combine(0, Operation::SelectArg1, Argument::Texture | Argument::AlphaReplicate);
    // Three quarters of the sample is the red texel. Its alpha stays 0x80; mixing in a key texel
    // of alpha 0 would make it 0x60.
    EXPECT_TRUE(IsColor(SampledAt(0.625f), 0x808080));
}

TEST_F(Texturing, OnlyChangedLevelsAreSentAndEvictionLosesNothing)
{
    // A request for 99 levels is cut to the three that exist: 4x2, 2x1 and 1x1.
    const auto texture = Texture::Create(4, 2, PixelFormat::Rgb565, 99);
    const auto unmanaged = Texture::Create(1, 1, PixelFormat::Rgb565, 1, TexturePool::Unmanaged);
    // Counts the uploads caused by one use of both textures. PreLoad sends the unmanaged one
    // without drawing it.
    const auto uploadsOfUse = [&] {
        ResetGpuCounters();
        device->PreLoad(unmanaged.get());
        device->SetTexture(0, texture.get());
        Draw(FullQuad(0xFFFFFFFF));
        return GetGpuCounters().textureUploads;
    };
    EXPECT_EQ(uploadsOfUse(), 4u);
    // A read lock does not mark the level as changed, so nothing is sent again.
    texture->Level(1).Read();
    EXPECT_EQ(uploadsOfUse(), 0u);

    device->Clear({.color = kGreen});
    texture->Level(0).Blit(target, Point{});
    // Wipes the target after the copy, so the green seen below must come from the texture.
    device->Clear({.color = 0});
    EXPECT_EQ(uploadsOfUse(), 1u);
    EXPECT_EQ(Centre(), kGreen);

    device->EvictManagedTextures();
    // The three managed levels are sent again; the unmanaged one stayed on the device.
    EXPECT_EQ(uploadsOfUse(), 3u);
    EXPECT_EQ(Centre(), kGreen);
}

// A level whose copy on the device gives back its texels exactly needs no memory, and a lock reads it.
TEST_F(Texturing, ALevelOnTheDeviceLetsGoOfItsMemoryUnlessTheCopyLosesSomething)
{
    using enum PixelFormat;
    const uint16_t key565 = 0xFFFF, key4444 = 0xFFFF;
    const struct {
        PixelFormat format;
        std::vector<uint32_t> texels;
        std::optional<uint32_t> key;
        // Whether the draw frees the level's memory. If it does, the first look at a pixel costs
        // one read-back.
        bool letsGo;
    } cases[] = {
        {Argb8888, {0x80FF0000, 0, 0x12345678}, {}, true},
        {Xrgb8888, {0xFF0000, 0x123456}, {}, true},
        // Unused bits come back where every texel has the same, and otherwise keep the level in memory.
        {Xrgb8888, {0xFF123456, 0xFF000000}, {}, true},
        {Xrgb8888, {0x80123456, 0x123456}, {}, false},
        {Xrgb8888, {0xFFFF00FF, 0xFF000001}, 0x00FF00FF, true},
        {Rgb555, {0x7C00, 0x1234}, {}, true},
        {Rgb555, {0x8000, 0xFFFF}, {}, true},
        {Rgb555, {0x8000, 0x7FFF}, {}, false},
        {Rgb565, {key565, 0xF800}, key565, true},
        {Argb4444, {key4444, 0x0F00, 0x8F00}, key4444, true},
        {Argb8888, {0xFFFFFFFF, 0x80FF0000}, 0xFFFFFFFF, true},
        {Argb8888, {0xFFFFFFFF, 0x00FF0000}, 0xFFFFFFFF, false}, // a clear texel keeps a trace of alpha
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.format) << ' ' << std::hex << c.texels.back());
        auto texture = Texture::Create(static_cast<int>(c.texels.size()), 1, c.format, 1);
        for (int x = 0; const uint32_t texel : c.texels)
            texture->Level(0).Fill(Rect::At({x++, 0}, {1, 1}), texel);
        texture->SetColorKey(c.key);
        Set(RenderState::ColorKeyEnable, c.key.has_value());
        device->SetTexture(0, texture.get());
        Draw(FullQuad(0xFFFFFFFF));

        // What is kept is the whole level: two Xrgb8888 texels are 8 bytes.
        EXPECT_EQ(texture->BytesInMemory(), c.letsGo ? 0u : c.texels.size() * BytesPerPixel(c.format));
        ResetGpuCounters();
        for (int x = 0; const uint32_t texel : c.texels)
            EXPECT_EQ(texture->Level(0).PixelAt({x++, 0}), texel);
        // The first PixelAt brings back the whole level, so reading all the texels still makes one
        // read-back.
        EXPECT_EQ(GetGpuCounters().textureReadBacks, c.letsGo ? 1u : 0u);
        device->SetTexture(0, nullptr);
    }
}

TEST_F(Texturing, ATextureWrittenAgainKeepsItsMemoryAndEvictionOrANewKeyLosesNothing)
{
    const auto texture = RowTexture({kRed, kGreen, 0xFFFFFFFF, kBlue});
    device->SetTexture(0, texture.get());
    Draw(FullQuad(0xFFFFFFFF));
    ASSERT_EQ(texture->BytesInMemory(), 0u);

    // Writes to one texel of a level whose memory is gone, so the others must be fetched before
    // the write.
    texture->Level(0).Fill(Rect::At({3, 0}, {1, 1}), kRed);
    EXPECT_EQ(texture->Level(0).PixelAt({1, 0}), kGreen) << "the rest came back";
    EXPECT_EQ(SampledAt(0.875f), kRed);
    // Four texels of four bytes: after a second write the level stays in memory although it was
    // drawn again.
    EXPECT_EQ(texture->BytesInMemory(), 16u);

    const auto evicted = RowTexture({kRed, kGreen});
    device->SetTexture(0, evicted.get());
    Draw(FullQuad(0xFFFFFFFF));
    device->EvictManagedTextures();
    // The device held the only copy, so eviction has to bring the two texels back first.
    EXPECT_EQ(evicted->BytesInMemory(), 8u);
    EXPECT_EQ(SampledAt(0.75f), kGreen);

    // Only the key that made a keyed copy tells which of its texels were the key.
    const auto keyed = RowTexture({0xFFFFFFFF, kBlue | kOpaque});
    keyed->SetColorKey(0xFFFFFFFF);
    Set(RenderState::ColorKeyEnable, true);
    device->SetTexture(0, keyed.get());
    Draw(FullQuad(0xFFFFFFFF));
    ASSERT_EQ(keyed->BytesInMemory(), 0u);
    // The key is changed while the pixels exist only on the device; they must be read back under
    // the old key.
    keyed->SetColorKey(kBlue | kOpaque);
    EXPECT_EQ(keyed->Level(0).PixelAt({0, 0}), 0xFFFFFFFFu);
    EXPECT_EQ(SampledAt(0.25f), 0xFFFFFFu);
    // The new key applies to the next draw: now blue is discarded and white is drawn.
    EXPECT_EQ(SampledAt(0.75f), 0x123456u);
}

// A 32-bit texture that waits holds half its memory or less; whatever asks for its pixels gets them whole,
// and a write after that reaches the device.
TEST_F(Texturing, AWaitingTextureHoldsItsPixelsPackedUntilTheyAreAskedFor)
{
    const auto texture = Texture::Create(256, 4, PixelFormat::Xrgb8888, 2);
    for (int level = 0; level < texture->LevelCount(); ++level) {
        Surface& surface = texture->Level(level);
        // Two colours in columns, red where x divides by three. The 0xAB in the unused byte has to
        // survive the packing as well.
        for (int x = 0; x < surface.Width(); ++x)
            surface.Fill(Rect::At({x, 0}, {1, surface.Height()}), (x % 3 == 0 ? kRed : kBlue) | 0xAB000000u);
    }
    const size_t whole = texture->BytesInMemory();
    texture->PackLevels();
    // The levels have 1024 and 256 texels, 5120 bytes in all, so at most 2576 may remain; the
    // eight words leave room for the colour tables.
    EXPECT_LE(2 * texture->BytesInMemory(), whole + 8 * sizeof(uint32_t));

    EXPECT_EQ(texture->Level(1).PixelAt({3, 1}), kRed | 0xAB000000u);
    EXPECT_EQ(texture->Level(1).PixelAt({4, 1}), kBlue | 0xAB000000u);
    EXPECT_EQ(texture->Level(0).PixelAt({255, 3}), kRed | 0xAB000000u);
    // Both levels have been asked for by now, so both are whole again.
    EXPECT_EQ(texture->BytesInMemory(), whole);

    // Some thousand colours, each of them in the table.
    const auto shaded = Texture::Create(64, 64, PixelFormat::Argb8888, 1);
    // Gives 1500 distinct colours, more than one byte can number.
    const auto shade = [](int x, int y) { return static_cast<uint32_t>((x * 64 + y) % 1500 * 0x010203); };
    // Overwrite fits because the loops below write each texel of the level.
    const PixelView pixels = shaded->Level(0).Lock(Access::Overwrite);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            StorePixel(pixels.Row(y) + 4 * x, 4, shade(x, y));
    }
    shaded->PackLevels();
    ASSERT_LT(shaded->BytesInMemory(), 64u * 64 * 4);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(shaded->Level(0).PixelAt({x, y}), shade(x, y)) << x << ' ' << y;
    }

    texture->PackLevels();
    // Writes to a level that is packed at this moment.
    texture->Level(0).Fill(kGreen);
    device->SetTexture(0, texture.get());
    // Keeps the sample on level 0, as level 1 still has its old colours.
    Set(0, StageState::MipFilter, platform::MipFilter::None);
    EXPECT_EQ(SampledAt(0.5f), kGreen);
}

TEST_F(Texturing, ATextureOnTheDeviceOrOfManyColoursIsNotPacked)
{
    const auto drawn = RowTexture({kRed, kGreen});
    device->SetTexture(0, drawn.get());
    Draw(FullQuad(0xFFFFFFFF));
    drawn->Level(0).Fill(Rect::At({0, 0}, {1, 1}), kBlue); // written again, it keeps its pixels
    Draw(FullQuad(0xFFFFFFFF));
    ASSERT_EQ(drawn->BytesInMemory(), 8u);
    // This level has a copy on the device, so packing leaves it alone, although two colours would
    // need little room.
    drawn->PackLevels();
    EXPECT_EQ(drawn->BytesInMemory(), 8u);

    // As many colours as texels, or more than an index reaches.
    for (const int height : {1, 256}) {
        const auto colourful = Texture::Create(512, height, PixelFormat::Argb8888, 1);
        const PixelView pixels = colourful->Level(0).Lock(Access::Overwrite);
        for (int y = 0; y < pixels.size.height; ++y) {
            for (int x = 0; x < pixels.size.width; ++x)
                StorePixel(pixels.Row(y) + 4 * x, 4, static_cast<uint32_t>(y * pixels.size.width + x));
        }
        colourful->PackLevels();
        EXPECT_EQ(colourful->BytesInMemory(), 512u * height * 4);
        // The last texel holds the highest number, so the refused packing has left the pixels
        // unchanged.
        EXPECT_EQ(colourful->Level(0).PixelAt({511, height - 1}), 512u * height - 1);
    }
}

// A packed level is still in memory: the draw hash takes it as it is, also where hashing began after the packing.
TEST(Texture, APackedLevelIsHashedByItsPixels)
{
    // Builds the same pixels twice, so that packing is the one difference between the two
    // textures.
    const auto make = [] {
        auto texture = Texture::Create(64, 64, PixelFormat::Xrgb8888, 1);
        texture->Level(0).Fill(kRed);
        texture->Level(0).Fill(Rect::At({0, 0}, {7, 3}), kBlue);
        return texture;
    };
    const auto packed = make();
    const auto kept = make();
    packed->PackLevels();
    // Turned on after the pixels were written and packed, so the hash has to be made from the
    // packed form.
    SetDrawHashing(true);
    EXPECT_EQ(packed->ContentHash(), kept->ContentHash());
    SetDrawHashing(false);
    // The last texel inside the blue corner: hashing leaves the packed pixels readable.
    EXPECT_EQ(packed->Level(0).PixelAt({6, 2}), kBlue);
}

TEST(Texture, RefusesWhatTheDeviceCannotHold)
{
    // Refused are a paletted format, an empty size, a side one past the limit and a count of no
    // levels. Too many levels, in contrast, are merely cut down.
    EXPECT_FALSE(Texture::Create(4, 4, PixelFormat::Indexed8, 1));
    EXPECT_FALSE(Texture::Create(0, 4, PixelFormat::Argb8888, 1));
    EXPECT_FALSE(Texture::Create(4, Texture::kMaxSize + 1, PixelFormat::Argb8888, 1));
    EXPECT_FALSE(Texture::Create(4, 4, PixelFormat::Argb8888, 0));
}

} // namespace
} // namespace platform
