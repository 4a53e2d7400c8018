/*
 * Checks the path from sky keys and scene lights to what the device is told. The Tracks tests work
 * on SCelestialTracks alone: keys go in, Evaluate blends them for a time of day into the key at
 * index -1, and the moon also gets its picture and angle. The Lights tests start a model view or a
 * hunt, change lights or settings, run the update step and then read the device's lights. Until
 * that step has run, the device still holds the earlier values.
 */
#include "platform/gpu/device.h"
#include "tests/support/test_world.h"
#include "world/renderer/renderer_parts.h"

#include <gtest/gtest.h>

#include <numeric>

using platform::ColorValue;

namespace {

class Tracks : public testing::Test {
protected:
    // Track -1 appends a new track; another index adds the key to the track that is there.
    void Add(int track, const SParserTrackKey& key) { tracks.AddKey(track, &key); }

    // Its textures are numbered from 100.
    void AddMoon(uint8_t frameCount)
    {
        // This list is gone when AddMoon returns, yet later calls to Evaluate still find the
        // numbers, so the track has to hold its own.
        std::vector<int16_t> frames(frameCount);
        std::iota(frames.begin(), frames.end(), 100);
        Add(-1, {.direction = {1, 0, 0},
                 .frameCount = frameCount,
                 .frameTextures = frames.data(),
                 .flags = SParserTrackKey::Moon});
    }

    TestRendererContext context;
    SCelestialTracks tracks{context};
};

class Lights : public testing::Test, protected TestWorld {
protected:
    platform::Device& Gpu() { return *renderer->GetRaster()->GetDevice(); }

    void UpdateHuntLights()
    {
        SRendererParts& parts = renderer->GetParts();
        parts.lights.Hunt_UpdateLights(context, parts.tracks, parts.grid);
    }
};

} // namespace

TEST_F(Tracks, KeysAreBlendedByTimeAndHoldAtBothEnds)
{
    // The keys go in out of order and must still be used by time. The third shares its minute with
    // the second and has no effect: 360 gives 10, not 99.
    Add(-1, {.time = 1080, .direction = {0, 0, 2}, .lightColor = {1, 0, 0}, .flareAngle = 30});
    Add(0, {.time = 360, .direction = {2, 0, 0}, .lightColor = {0, 0, 1}, .flareAngle = 10});
    Add(0, {.time = 360, .flareAngle = 99});

    // Keys count minutes and Evaluate takes seconds. 32400 s is minute 540, a quarter of the way
    // from 360 to 1080, so 10 + 0.25 * 20 = 15. The halfway time comes last because the checks
    // below still read its result.
    for (const auto& [seconds, flareAngle] :
         {std::pair(10000, 10), {21600, 10}, {32400, 15}, {80000, 30}, {43200, 20}}) {
        tracks.Evaluate(0, seconds, nullptr);
        EXPECT_EQ(tracks.GetKey(0, -1)->flareAngle, flareAngle) << seconds;
    }

    SParserTrackKey apart;
    // A key passed in receives the result in place of the track's own, which keeps the halfway
    // blend. Its time is in seconds and wraps at 16 bits: 70000 - 65536 = 4464.
    tracks.Evaluate(0, 70000, &apart);
    EXPECT_EQ(apart.time, 4464);
    EXPECT_EQ(tracks.GetKey(0, -1)->lightColor, (SRgb{0.5f, 0, 0.5f}));
    EXPECT_EQ(tracks.GetKey(0, -1)->direction, (SVector{1, 0, 1}.Normalized()));
}

TEST_F(Tracks, EditingAnswersWithCounts)
{
    AddMoon(3);
    const SParserTrackKey second{.time = 2}, third{.time = 3};
    EXPECT_EQ(tracks.AddKey(0, &second), 2);
    EXPECT_EQ(tracks.AddKey(0, &third), 3);
    // A new track answers with the number of tracks, while a key added to an existing one answers
    // with that track's number of keys.
    EXPECT_EQ(tracks.AddKey(-1, &third), 2);
    for (int refused : {tracks.AddKey(2, &third), tracks.AddKey(-2, &third), tracks.AddKey(0, nullptr),
                        tracks.DeleteKey(1, 1), tracks.DeleteKey(5, 0), tracks.Delete(2), tracks.GetKeyCount(-1)})
        EXPECT_EQ(refused, -1);
    EXPECT_FALSE(tracks.GetKey(0, 3) || tracks.GetKey(0, -2) || tracks.GetKey(2, -1));
    // The moon's three pictures belong to the track, so the stored key counts none.
    EXPECT_EQ(tracks.GetKey(0, 0)->frameCount, 0);

    EXPECT_EQ(tracks.DeleteKey(0, 1), 2);
    EXPECT_EQ(tracks.GetKey(0, 1)->time, 3);
    // Removing a track's last key removes the track too, which the -2 tells the caller. That is
    // why deleting track 0 next leaves 0 tracks.
    EXPECT_EQ(tracks.DeleteKey(1, 0), -2);
    EXPECT_EQ(tracks.Delete(0), 0);
}

TEST_F(Tracks, TheMoonShowsThePhaseOfTheDateAndFacesTheSun)
{
    const int16_t sunTexture = 1;
    Add(-1, {.direction = {0, -3, 0}, .frameCount = 1, .frameTextures = &sunTexture});
    tracks.Find(0)->lightNumber = 1;
    // The shortened constants are part of the expected value: EXPECT_FLOAT_EQ allows a few units
    // in the last place, and a more exact pi would miss by more.
    const float facing = std::atan2(1.0f, 1.0f) + 1.57075f;
    const struct {
        platform::LocalTime date;
        uint8_t frameCount;
        int frame;
        float angle;
    } cases[] = {{{2010, 1, 1}, 30, 17, facing + 3.14159f},
                 {{2010, 1, 13}, 8, 7, facing},
                 {{1999, 8, 11}, 30, 29, facing + 3.14159f}};
    for (const auto& c : cases) {
        context.gameTime = c.date;
        AddMoon(c.frameCount);
        tracks.Evaluate(1, 0, nullptr);
        EXPECT_EQ(tracks.Find(1)->currentTexture, 100 + c.frame) << c.date.year;
        EXPECT_FLOAT_EQ(tracks.GetKey(1, -1)->billboardAngle, c.angle);
        // The moon has to go before the next round, so that the one added then is track 1 again.
        tracks.Delete(1);
    }
    EXPECT_EQ(tracks.GetSunTrack(), 0);

    // With the sun's track gone the moon moves down to index 0. It doesn't count as the sun, so
    // the light falls back to straight down.
    tracks.Delete(0);
    AddMoon(2);
    tracks.Evaluate(0, 0, nullptr);
    EXPECT_EQ(std::pair(tracks.GetSunTrack(), tracks.GetLightDirection()), std::pair(-1, SVector{0, -1, 0}));
}

TEST_F(Lights, TheScenesOwnLightsReachTheDeviceWithTheNextFrame)
{
    ASSERT_TRUE(StartModelView());
    renderer->SetLightCount(3);
    renderer->GetEnvironment()->ambientLevel = 0.25f;
    renderer->SetLight(2, {.type = SLightDesc::Point, .range = 9, .color = {1, 0, 0}, .position = {1, 2, 3}});
    // Three lights have the numbers 0 to 2, so this call changes nothing and light 3 stays null.
    renderer->SetLight(3, {});
    EXPECT_EQ(Gpu().GetLight(2)->range, 10000);

    renderer->GetParts().lights.QFMV_SetLights();
    const platform::Light expected{.type = platform::LightType::Point,
                                   .diffuse = {1, 0, 0, 1},
                                   .specular = {1, 1, 1, 1},
                                   .ambient = {0.25f, 0.25f, 0.25f, 0},
                                   .position = {1, 2, 3},
                                   .direction = {0, -1, 0},
                                   .range = 9};
    EXPECT_EQ(*Gpu().GetLight(2), expected);
    EXPECT_EQ(renderer->GetLight(2)->range, 9);
    EXPECT_EQ(renderer->GetLight(3), nullptr);

    // Lowering the count switches the device's lights off at once, without another QFMV_SetLights.
    renderer->SetLightCount(0);
    EXPECT_FALSE(Gpu().IsLightEnabled(0) || Gpu().IsLightEnabled(2));
}

TEST_F(Lights, SunAndMoonFollowTheScenesOwnLights)
{
    settings.sunSpecular = {255, 0, 0, 255};
    settings.sunDist = 10;
    ASSERT_TRUE(StartHunt());
    renderer->GetEnvironment()->lightScale = {0.5f, 0, 0};
    // Light 7 belongs to nothing in the scene; it is switched on by hand to show that the update
    // turns off what it doesn't use.
    Gpu().EnableLight(7, true);
    UpdateHuntLights();

    const platform::Light &moon = *Gpu().GetLight(1), &sun = *Gpu().GetLight(2);
    EXPECT_EQ(moon.specular, ColorValue{});
    EXPECT_EQ(std::tuple(sun.type, sun.diffuse, sun.specular),
              std::tuple(platform::LightType::Point, ColorValue{0.5f, 0, 0, 1}, ColorValue{1, 0, 0, 1}));
    // The sun stands against the direction its light travels, (0, -1, -0.8), at 10000 units from
    // (1024, 0, 1024); the setting of 10 counts thousands.
    const SVector position = SVector{1024, 0, 1024} + SVector{0, 1, 0.8f}.Normalized() * 10000;
    EXPECT_LT(position.Distance({sun.position.x, sun.position.y, sun.position.z}), 0.1f);
    EXPECT_TRUE(Gpu().IsLightEnabled(2) && !Gpu().IsLightEnabled(7));

    settings.lightsType = 0;
    ASSERT_TRUE(StartHunt());
    // Starting a hunt leaves the sun's light off until the next update, which then makes it
    // directional for type 0.
    EXPECT_FALSE(Gpu().IsLightEnabled(2));
    UpdateHuntLights();
    EXPECT_EQ(Gpu().GetLight(2)->type, platform::LightType::Directional);
}
