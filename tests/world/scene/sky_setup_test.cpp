/*
 * Checks what starting a hunt makes of a zone's sky: skyboxes, fog, the solid colour and the
 * tracks of celestial objects. Each test changes the zone, the catalog or the settings, calls
 * StartHunt, and then reads the renderer's SSky or the device's render states. The change has to
 * come before StartHunt, since that is where the sky is built. Several tests start more than one
 * hunt, so they also show that nothing is carried over.
 */
#include "platform/gpu/device.h"
#include "sample/authoring/world_catalog.h"
#include "tests/support/test_world.h"
#include "world/renderer/renderer_parts.h"

#include <gtest/gtest.h>

using namespace authoring;
using platform::RenderState;

namespace {

class SkySetUp : public testing::Test, protected TestWorld {
protected:
    const SSky& Sky() { return renderer->GetParts().sky; }

    template <class T>
    T State(RenderState state)
    {
        // The caller names the type the state is to be read as, such as float for FogStart and
        // uint32_t for FogColor.
        return renderer->GetRaster()->GetDevice()->GetRenderState(state).As<T>();
    }
};

} // namespace

TEST_F(SkySetUp, SkyboxesGetTheirFacesTimesAndFog)
{
    zone.AddSkybox("Day", 1200, 360);
    renderer->SetFogScale(0.5f);
    ASSERT_TRUE(StartHunt());

    ASSERT_EQ(Sky().skyboxes.size(), 4u);
    // The zone already has three skyboxes, so the added one is the fourth. It runs from minute
    // 1200 past midnight to 360, and its end is kept as 360 + 1440 = 1800 so that it stays above
    // the start.
    const SSkybox& day = Sky().skyboxes[3];
    EXPECT_EQ(std::tuple(day.startMinute, day.endMinute, day.fogColor, day.waterColor),
              std::tuple(1200, 1800, 0x96BEF0u, 0x2850AAu));
    // Loading the same file again must give the same texture object, which is why the pointers can
    // be compared.
    const int16_t left = renderer->LoadTexture("file;" + catalog.FindFile("Sky\\Day_left.stx"));
    EXPECT_EQ(day.faces[SSkybox::Left], renderer->GetTexture(left));

    EXPECT_TRUE(Sky().fogActive && State<bool>(RenderState::FogEnable));
    EXPECT_EQ(State<uint32_t>(RenderState::FogColor), 0x0A0A28u) << "the first skybox's";
    EXPECT_EQ(std::pair(State<float>(RenderState::FogStart), State<float>(RenderState::FogEnd)),
              std::pair(1000.0f, 5000.0f));
}

TEST_F(SkySetUp, FogSettingChoosesTheKindOfFog)
{
    const struct {
        SFogMode mode;
        bool transformAndLighting;
        bool table, vertex, range;
    } cases[] = {
        {SFogMode::Automatic, false, true, false, false},
        {SFogMode::Automatic, true, false, true, false},
        {SFogMode::Range, false, false, true, true},
        {SFogMode::Table, true, true, false, false},
    };
    for (const auto& c : cases) {
        device.tryTransformAndLighting = c.transformAndLighting;
        // The device is started anew in each round so that the changed transform and lighting
        // choice takes effect before the hunt picks its fog.
        ASSERT_TRUE(renderer->StartDevice(&device));
        settings.fog = static_cast<int>(c.mode);
        ASSERT_TRUE(StartHunt());
        EXPECT_EQ(std::tuple(State<bool>(RenderState::FogTableMode), State<bool>(RenderState::FogVertexMode),
                             State<bool>(RenderState::RangeFogEnable)),
                  std::tuple(c.table, c.vertex, c.range));
    }

    settings.fog = 0;
    ASSERT_TRUE(StartHunt());
    EXPECT_FALSE(Sky().fogActive || State<bool>(RenderState::FogEnable)) << "nothing is left of the last hunt's fog";
}

TEST_F(SkySetUp, ASkyWithoutItsFoggyTwinTurnsFogOff)
{
    std::vector<TextureVariant> faces;
    // Just the plain faces are written and listed. One sky without a foggy set is enough to turn
    // fog off for the scene, though all four skyboxes stay.
    for (const std::string& fileName : SkyFaceFileNames("Clear")) {
        WriteTexture(fileName, Picture(4, 4));
        faces.push_back({fileName});
    }
    AddTextureList(catalog, "SkyTextures", "Clear", faces);
    zone.AddSkybox("Clear", 0, 1);

    ASSERT_TRUE(StartHunt());
    EXPECT_EQ(Sky().skyboxes.size(), 4u);
    EXPECT_FALSE(Sky().fogActive || Sky().skyboxes[0].hasFog);
}

TEST_F(SkySetUp, OneMissingPieceLeavesASolidColour)
{
    AddSky(catalog, "Unwritten");
    catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::TextureList, "SkyTextures", "", "Hollow"));
    // The faults are a count of none, a count far beyond the entries there are, an unknown name, a
    // name too short to be a file, a sky whose pictures were not written, and a list with no
    // textures in it. One bad entry drops every skybox.
    const std::pair<const char*, const char*> faults[] = {
        {"MapBackgroundNum", "0"}, {"MapBackgroundNum", "2000000000"},   {"MapBackground01", "Unknown.stx"},
        {"MapBackground01", "x"},  {"MapBackground01", "Unwritten.stx"}, {"MapBackground01", "Hollow.stx"}};
    for (const auto& [tag, value] : faults) {
        // Checked at the start of each round, this shows that the first five faults report nothing
        // fatal; the error expected after the loop comes from the empty list.
        EXPECT_TRUE(context.fatalErrors.empty());
        zone = MakeZone(2, GetUsualHeight);
        zone.SetTag(tag, value);
        // Each part keeps its low byte, so 258 becomes 2 and the colour is 0x010203.
        zone.SetTag("SolidColorRGB", "1 258 3");
        ASSERT_TRUE(StartHunt());
        EXPECT_TRUE(Sky().skyboxes.empty() && !Sky().fogActive) << value;
        EXPECT_EQ(Sky().solidColor, 0x010203u);
    }
    EXPECT_EQ(context.fatalErrors["Error encountered while loading skyboxes."], 3);
}

TEST_F(SkySetUp, SkyboxesTurnedOffStillGiveTheirFog)
{
    settings.backgroundQuality = 0;
    ASSERT_TRUE(StartHunt());
    EXPECT_TRUE(Sky().skyboxes.empty() && Sky().fogActive);
    EXPECT_EQ(Sky().solidColor, 0x6497DAu);
}

TEST_F(SkySetUp, CelestialObjectsOfOneNumberMakeOneTrack)
{
    // The object's number 7 is used by no other, so it gets a third track, kept under 7 + 1 = 8.
    // It gives no light, hence -1, and its colour is scaled from 255 to 1.
    zone.Contents().celestialObjects.push_back(
        {.trackNumber = 7, .angles = {0, kHalfPi, kHalfPi}, .lightColor = {255, 0, 0}});
    ASSERT_TRUE(StartHunt());

    ASSERT_EQ(renderer->GetTrackCount(), 3);
    const SCelestialTracks& tracks = renderer->GetParts().tracks;
    const SParserTrack& sun = *tracks.Find(1);
    EXPECT_EQ(std::tuple(sun.keys.size(), sun.frameTextures.size(), sun.lightNumber), std::tuple(5u, 1u, 1));
    EXPECT_LT(sun.keys[2].direction.Distance(SVector{0, -1, -0.8f}.Normalized()), 1e-6f);

    const SParserTrack& star = *tracks.Find(2);
    EXPECT_EQ(std::tuple(star.number, star.lightNumber, star.keys[0].lightColor), std::tuple(8, -1, SRgb{1, 0, 0}));
    EXPECT_LT(star.keys[0].direction.Distance({0, 0, -1}), 1e-6f);
    EXPECT_NE(renderer->GetTexture(Sky().cloudPlanes.at(0).textureIndex), nullptr);
}
