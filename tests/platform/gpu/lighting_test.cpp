// Lights, materials, vertex formats and fog.
#include "tests/platform/gpu/device_fixture.h"

namespace platform {
namespace {

using enum RenderState;

class VertexLighting : public DeviceFixture {
protected:
    void SetUp() override
    {
        DeviceFixture::SetUp();
        // Lighting is on from the start of each test here; the fog tests and the unlit format
        // checks turn it off themselves.
        Set(Lighting, true);
    }

    // A light stays on until EnableLight turns it off, and a second call with the same index
    // replaces its settings, as the loop over the point lights does.
    void Shine(int index, const Light& light)
    {
        device->SetLight(index, light);
        device->EnableLight(index, true);
    }

    // Every corner of this quad is at (3, 0, 4) from the camera, five units away, and yet it covers the
    // target: the world transform shrinks it to a speck there, and the projection blows that up again.
    uint32_t DrawnAtThreeFourFive(uint32_t color)
    {
        constexpr float kSmall = 1.0f / 1024;
        device->SetTransform(Transform::World, {kSmall, 0, 0, 0, 0, kSmall, 0, 0, 0, 0, 1, 0, 3, 0, 4, 1});
        // With w left at 1, x becomes 1024 * (3 ± 1/1024) - 3072, which is ±1 again, and z becomes
        // 0.1 * 4 = 0.4, inside the depth range. The world transform keeps the scale of z at 1, so
        // a normal along z keeps its length.
        device->SetTransform(Transform::Projection, {1024, 0, 0, 0, 0, 1024, 0, 0, 0, 0, 0.1f, 0, -3072, 0, 0, 1});
        return Drawn(FullQuad(color, 0.0f));
    }
};

TEST_F(VertexLighting, DirectionalLightsAddUpByTheirAngle)
{
    EXPECT_EQ(Drawn(FullQuad(0xFFFFFF)), 0u);
    Shine(0, {.diffuse = {1, 0.5f, 0}, .direction = {0, -4, 3}}); // a cosine of 0.6
    Shine(9, {.diffuse = {0, 0, 0.4f}, .direction = {0, 0, 1}});
    Shine(3, {.diffuse = {1, 1, 1}, .direction = {0, 0, -1}}); // from behind
    // Red is 0.6 * 1 (0x99), green 0.6 * 0.5 (0x4D) and blue the full 0.4 of light 9 (0x66). Light
    // 3 has a negative cosine, which counts as zero.
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0xFFFFFF)), 0x994D66));

    device->EnableLight(0, false);
    // Light 40 was never set; turning it off is allowed and changes nothing.
    device->EnableLight(40, false);
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0xFFFFFF)), 0x000066));
}

TEST_F(VertexLighting, OnlyEightLightsShine)
{
    for (int i = 0; i < 10; ++i)
        Shine(i, {.diffuse = {0.1f, 0, 0}});
    // Eight times 0.1 is 0.8, or 0xCC; all ten lights together would reach 0xFF.
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0xFFFFFF)), 0xCC0000));
}

TEST_F(VertexLighting, NormalsAreNotRenormalised)
{
    Shine(0, {.diffuse = {0.8f, 0.8f, 0.8f}});
    device->SetTransform(Transform::World, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1});
    // Stretching z by 2 halves the normal, which goes through the inverse of the transform, so 0.8
    // becomes 0.4 (0x66). A normal made a unit long again would give 0xCC. The depth of 0.25
    // doubles to 0.5 and stays in range.
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0xFFFFFF, 0.25f)), 0x666666));
}

TEST_F(VertexLighting, PointLightsFadeAndEndAtTheirRange)
{
    const struct {
        // The light is divided by constant + linear * d + quadratic * d * d. At d = 5 the second
        // case has 0.5 + 1 + 0.5 = 2, which halves 0.8 to 0.4 (0x66). Three zeros mean no fading,
        // not a division by zero, and a range of 4.9 ends just short of the quad.
        float range, constant, linear, quadratic;
        uint32_t expected;
    } cases[] = {
        {kMaxLightRange, 0, 0, 0, 0xCC0000}, // the cosine of 0.8 alone
        {10, 0.5f, 0.2f, 0.02f, 0x660000},
        {4.9f, 0, 0, 0, 0},
    };
    // The directional light comes second in the list, and is sent first.
    Shine(1, {.diffuse = {0, 0, 0.2f}});
    for (const auto& c : cases) {
        Shine(0, {.type = LightType::Point,
                  .diffuse = {1, 0, 0},
                  .range = c.range,
                  .attenuation0 = c.constant,
                  .attenuation1 = c.linear,
                  .attenuation2 = c.quadratic});
        // The directional light adds its blue of 0.2 (0x33) in each case, also where the point
        // light does not reach.
        EXPECT_TRUE(IsColor(DrawnAtThreeFourFive(0xFFFFFF), c.expected | 0x33)) << "case " << &c - cases;
    }
}

TEST_F(VertexLighting, ColoursComeFromTheChosenSources)
{
    const Material material{.diffuse = {0.4f, 0, 0, 1}, .ambient = {0, 0.5f, 0}, .emissive = {0, 0, 0.2f}};
    device->SetMaterial(&material);
    // A null material leaves the earlier one in force, as the ambient and emissive parts below
    // show.
    device->SetMaterial(nullptr);
    Shine(0, {.diffuse = {0.5f, 0, 0}, .ambient = {0, 0.2f, 0}});
    Set(Ambient, 0x003300);
    // Red is the vertex's 0.8 times the light's 0.5. Green is the light's ambient 0.2 plus the
    // global 0.2, times the material's 0.5. Blue is the emissive part, which needs no light.
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0xCCFF00)), 0x663333));

    Set(DiffuseMaterialSource, MaterialSource::Color2); // which these vertices lack
    Set(AmbientMaterialSource, MaterialSource::Color1);
    // Without a second colour, diffuse falls back to the material: 0.4 * 0.5 = 0.2. Ambient now
    // takes the vertex's full green: 1 * 0.4.
    EXPECT_TRUE(IsColor(Drawn(FullQuad(0xCCFF00)), 0x336633));
}

TEST_F(VertexLighting, HighlightsFollowTheViewerAndLieOverTheTexture)
{
    const Material material{.specular = {1, 0.5f, 0}, .power = 4};
    device->SetMaterial(&material);
    Shine(0, {.specular = {1, 1, 1}});
    // Black wipes out the lit diffuse colour, so whatever still shows was added after the texture.
    device->SetTexture(0, RowTexture({0xFF000000}).get());
    EXPECT_EQ(DrawnAtThreeFourFive(0xFFFFFF), 0u);

    Set(SpecularEnable, true);
    Set(LocalViewer, false);
    EXPECT_TRUE(IsColor(DrawnAtThreeFourFive(0xFFFFFF), 0xFF8000));
    // The half-way vector is (-0.6, 0, -1.8) made a unit long; its cosine squared is 0.9.
    Set(LocalViewer, true);
    // A power of 4 squares that 0.9 to 0.81: red is 0xCF, and green, at half the material's
    // specular, 0x67.
    EXPECT_TRUE(IsColor(DrawnAtThreeFourFive(0xFFFFFF), 0xCF6700));
}

TEST_F(VertexLighting, FogIsLinearInDepthOrRange)
{
    const struct {
        // The factor is (end - d) / (end - start), held between 0 and 1. At depth 4 it is (8 - 4)
        // / 5 = 0.8, and at range 5 it is 0.6. Table fog wins over vertex fog and ignores the
        // range flag. An equal start and end give full fog beyond them, and with both modes at
        // None nothing is fogged, although fog is enabled.
        FogMode table, vertex;
        bool range;
        float start, end;
        uint32_t expected;
    } cases[] = {
        {FogMode::Linear, FogMode::None, false, 3, 8, 0xCC0033},
        {FogMode::None, FogMode::Linear, false, 3, 8, 0xCC0033},
        {FogMode::None, FogMode::Linear, true, 3, 8, 0x990066},
        {FogMode::Linear, FogMode::Linear, true, 3, 8, 0xCC0033},
        {FogMode::Linear, FogMode::None, false, 6, 8, 0xFF0000},
        {FogMode::Linear, FogMode::None, false, 2, 2, 0x0000FF},
        {FogMode::None, FogMode::None, false, 0, 1, 0xFF0000},
    };
    Set(Lighting, false);
    Set(FogEnable, true);
    Set(FogColor, 0x0000FF);
    for (const auto& c : cases) {
        Set(FogTableMode, c.table);
        Set(FogVertexMode, c.vertex);
        Set(RangeFogEnable, c.range);
        Set(FogStart, c.start);
        Set(FogEnd, c.end);
        EXPECT_TRUE(IsColor(DrawnAtThreeFourFive(0xFF0000), c.expected)) << "case " << &c - cases;
    }
}

TEST_F(VertexLighting, TableFogIsWorkedOutForEachPixel)
{
    // The left edge lies far before the fog's start; the middle is still clear of it.
    Quad quad = FullQuad(0xFF0000, 0.0f);
    // These are the right-hand corners, which lie in full fog.
    quad[1].position.z = quad[3].position.z = 1.0f;
    Set(Lighting, false);
    Set(FogEnable, true);
    Set(FogStart, 0.5f);
    Set(FogVertexMode, FogMode::Linear);
    // Vertex fog is worked out at the corners, 1 on the left and 0 on the right, and then
    // interpolated, so the middle is half fogged although its own depth of 0.5 is only the start.
    EXPECT_TRUE(IsColor(Drawn(quad), 0x7F0000));
    Set(FogTableMode, FogMode::Linear);
    EXPECT_TRUE(IsColor(Drawn(quad), 0xFF0000));
}

// A triangle over the target, of any format: the words after the position are the same in each corner.
template <VertexFormat kVertexFormat>
struct RawVertex {
    static constexpr auto kFormat = kVertexFormat;

    Float3 position;
    // The position takes three words of the layout and this array the rest, so the struct is
    // exactly as large as the format. NormalColorTex1 has six here: three for the normal, one
    // colour and two coordinates.
    std::array<StateValue, VertexLayoutOf(kFormat).size / 4 - 3> words;
};

TEST_F(VertexLighting, EveryFormatIsReadByItsLayout)
{
    const auto drawn = [&]<VertexFormat kFormat>(RawVertex<kFormat> vertex) {
        // The corners at 3 reach far enough for this one triangle to cover the whole target.
        const decltype(vertex) triangle[] = {
            {{-1, -1, 0}, vertex.words}, {{3, -1, 0}, vertex.words}, {{-1, 3, 0}, vertex.words}};
        EXPECT_TRUE(device->DrawPrimitive(Primitive::TriangleList, triangle));
        return Centre();
    };
    using enum VertexFormat;
    // A u of 0.75 picks the second texel, which removes red. A coordinate read from the wrong word
    // would show as a wrong red.
    device->SetTexture(0, RowTexture({0xFFFFFFFF, 0xFF00FFFF}).get());
    Shine(0, {});
    EXPECT_EQ(drawn(RawVertex<NormalColorTex1>{{}, {0.0f, 0.0f, -1.0f, 0x112233, 0.75f, 0.0f}}), 0x002233u);

    Set(Lighting, false);
    Set(SpecularEnable, true);
    // This format has no coordinates, so the first, white texel is used and the colour comes out
    // unchanged.
    EXPECT_EQ(drawn(RawVertex<Color>{{}, {0x445566}}), 0x445566u);
    EXPECT_EQ(drawn(RawVertex<ColorTex1>{{}, {0x778899, 0.75f, 0.0f}}), 0x008899u);
    // The word of ones after the position must be skipped. The texture turns 0x112233 into
    // 0x002233, and the specular 0x010101 is added after that.
    EXPECT_EQ(drawn(RawVertex<ReservedColorSpecularTex1>{{}, {-1, 0x112233, 0x010101, 0.75f, 0.0f}}), 0x012334u);
}

} // namespace
} // namespace platform
