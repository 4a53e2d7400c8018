/*
 * Checks the choice and blending of skyboxes, the moon's alpha, and the sky as drawn: box, fog,
 * sun, clouds and flare. The first two are plain function calls, while the rest start a hunt, aim
 * the camera and read pixels or device state. Light directions come from the renderer's track
 * keys, so a frame is drawn after a change of hour before the camera is aimed by them.
 */
#include "tests/world/passes/frame_fixture.h"

using platform::RenderState;

namespace {

constexpr int kHour = 3600;

class Sky : public FrameFixture {
protected:
    static constexpr SVector kEye{600, 100, 600};

    void LookAtTrack(int track)
    {
        world.DrawFrame();
        // The key's direction is the way the light travels, so the view goes against it, from the
        // eye toward the source.
        LookAt(kEye - renderer.GetTrackKey(track, -1)->direction, kEye);
    }
};

TEST(SkyboxChoice, OverlappingNeighboursAreBlended)
{
    // Minutes of the day, while the cases give seconds. At 11:00, minute 660, the overlap from 600
    // to 720 is half over, hence 0.5. At 20:00 two boxes merely touch, and the blend is 0. Minute
    // 30 is not wrapped round to 1470 in the last box; it falls back to the first.
    const SSkybox skyboxes[] = {{.startMinute = 60, .endMinute = 720},
                                {.startMinute = 600, .endMinute = 1200},
                                {.startMinute = 1200, .endMinute = 1500}};
    const struct {
        int seconds, first, second;
        float blend;
    } cases[] = {
        {9 * kHour, 0, 0, 0},  {11 * kHour, 0, 1, 0.5f}, {13 * kHour, 1, 1, 0},
        {20 * kHour, 1, 2, 0}, {23 * kHour, 2, 2, 0},    {kHour / 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const SSkyboxChoice choice = Hunt_PickSkyboxes(skyboxes, c.seconds);
        EXPECT_EQ(choice.first, &skyboxes[c.first]) << c.seconds;
        EXPECT_EQ(choice.second, &skyboxes[c.second]) << c.seconds;
        EXPECT_EQ(choice.blend, c.blend) << c.seconds;
    }
}

TEST(Moon, ShowsFromTheAfternoonToTheMorning)
{
    for (const auto& [hour, alpha] : {std::pair{0, 255}, {3, 127}, {9, 0}, {15, 127}, {20, 255}})
        EXPECT_EQ(GetMoonAlpha(hour * kHour), alpha) << hour;
}

// The textures ask for light, which would make them black: the sky has no normals.
TEST_F(Sky, HasNoHolesAndIsNeverLit)
{
    for (const std::string_view face : SSkybox::kFaceSuffixes)
        WritePlainTexture("Sky\\Day" + std::string(face) + ".stx", kDaySky, {{"TXT-RSZTest", "No"}});
    world.context.switches.skySprites = false;
    world.settings.fog = 0;
    ASSERT_TRUE(world.StartHunt());

    for (float yaw = 0.0f; yaw < kTwoPi; yaw += kPi / 4) {
        for (const float pitch : {0.5f, 0.62f, 1.4f}) {
            // The fill differs from the sky's colour, so a pixel the sky fails to cover is counted
            // as a hole.
            world.target.Fill(0xFF00FF);
            world.Look({1000, 400, 1000}, pitch, yaw);
            world.DrawFrame();
            int holes = 0;
            for (int pixel = 0; pixel < 320 * 240; ++pixel)
                holes += world.ColorAt({pixel % 320, pixel / 320}) != kDaySky;
            EXPECT_EQ(holes, 0) << pitch << " " << yaw;
        }
    }
    // Drawing the sky must leave the state cache with all its groups enabled again.
    EXPECT_EQ(parts.device.GetRaster()->GetStateCache().GetMask(), kAllStateGroups);
}

TEST_F(Sky, FadesIntoTheNextWithItsFog)
{
    ASSERT_TRUE(world.StartHunt());
    world.context.gameTime.hour = 19;
    parts.sky.skyboxes[2].fogNear = 1000;
    renderer.SetFogScale(0.5f);
    world.Look(kEye, 1.0f);

    const uint32_t color = DrawAndRead();
    EXPECT_NEAR(color >> 16, 80, 1);
    EXPECT_NEAR(color & 0xFF, 140, 1);
    // The fog has the blended colour of the sky, 0x50 being 80 and 0x8C being 140. With a scale of
    // 0.5, the distances below stand for 1500 and 5000 before scaling.
    EXPECT_EQ(GetState<uint32_t>(RenderState::FogColor), 0x50648Cu);
    EXPECT_EQ(GetState<float>(RenderState::FogStart), 750.0f);
    EXPECT_EQ(GetState<float>(RenderState::FogEnd), 2500.0f);
    EXPECT_TRUE(GetState<bool>(RenderState::FogEnable));
}

TEST_F(Sky, TheSunStandsWhereItsLightComesFrom)
{
    ASSERT_TRUE(world.StartHunt());
    for (const int hour : {8, 12, 17}) {
        world.context.gameTime.hour = hour;
        LookAtTrack(1);
        EXPECT_EQ(DrawAndRead() >> 16, 255u) << hour;
        EXPECT_EQ(world.ColorAt(kCentre + SPoint{10, 0}), kDaySky);
    }
    world.context.switches.skySprites = false;
    EXPECT_EQ(DrawAndRead(), kDaySky);

    // Without a background neither box nor sun is drawn, although the sprites' switch is back at
    // its default.
    world.settings.backgroundQuality = 0;
    world.context.switches = {};
    ASSERT_TRUE(world.StartHunt());
    EXPECT_EQ(DrawAndRead(), SSky::kDefaultColor);
}

TEST_F(Sky, CloudsAreWhiteThinTowardTheHorizonAndDriftByTheFrame)
{
    WritePlainTexture("Ground\\Thin.stx", kRed, {{"TXT-RSZTest", "No"}});
    world.context.switches = {.skySprites = false};
    ASSERT_TRUE(world.StartHunt());

    world.Look(kEye, kHalfPi);
    EXPECT_EQ(DrawAndRead(), 0xFFFFFFu);
    world.Look(kEye, std::atan2(0.2f, 0.5f));
    // Halfway between the sky's red of 0x96 and the white of the cloud: (150 + 255) / 2 is 202.
    EXPECT_NEAR(DrawAndRead() >> 16, (0x96 + 255) / 2, 2);
    // Two frames have been drawn, so the drift is 0.001 and 0.0015 a frame, whatever time has
    // passed.
    EXPECT_FLOAT_EQ(parts.sky.cloudPlanes[0].offsetU, 0.002f);
    EXPECT_FLOAT_EQ(parts.sky.cloudPlanes[0].offsetV, 0.003f);
}

TEST_F(Sky, TheFlareGrowsTowardTheSunUnlessSomethingHidesIt)
{
    for (CelestialObject& body : world.zone.Contents().celestialObjects) {
        body.flareIntensity = 1.0f;
        body.flareExponent = 2.0f;
        // A black flare darkens the sky, so its strength can be read as the loss of blue from 240.
        body.flareColor = {0, 0, 0};
    }
    world.context.switches.skySprites = false;
    ASSERT_TRUE(world.StartHunt());
    LookAtTrack(1);
    const SVector atSun = parts.camera.GetAngles();
    const auto skyShareAt = [&](float cosine) {
        world.Look(kEye, atSun.x + std::acos(cosine), atSun.y);
        return (DrawAndRead({2, 2}) & 0xFF) / 240.0f;
    };

    EXPECT_NEAR(skyShareAt(1.0f), 0.0f, 0.01f);
    EXPECT_NEAR(skyShareAt(0.95f), 0.2025f, 0.01f);
    EXPECT_EQ(skyShareAt(0.88f), 1.0f);
    // The flare must not leave the raster with a camera of its own.
    EXPECT_EQ(parts.device.GetRaster()->GetCamera().position, kEye);

    // Lowered by 8 so that the line to the sun meets the object's body and not its foot.
    Link(MakeObject(kEye - renderer.GetTrackKey(1, -1)->direction * 200 - SVector{0, 8, 0}));
    EXPECT_EQ(skyShareAt(1.0f), 1.0f);
}

} // namespace
