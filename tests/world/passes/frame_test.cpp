/*
 * Draws whole frames of hunts and model views and judges them by pixels, by the draw lists and by
 * the state, counters and hashes of the device. Much of it concerns the water's mirror image: when
 * it appears, what may cover it, and that it leaves no state behind. The rest covers view models,
 * drawing over the screen or into a texture, the widened view of a map shot, and frames that
 * follow one another. Settings in world are set before a session starts; a test that changes a
 * running hunt goes through parts.settings.
 */
#include "platform/gpu/diagnostics.h"
#include "tests/support/allocation_counter.h"
#include "tests/world/passes/frame_fixture.h"
#include "world/textures/texture_object.h"

#include <algorithm>
#include <tuple>
#include <vector>

using platform::RenderState;

namespace {

class Frame : public FrameFixture {
protected:
    static constexpr SVector kShore{1536, 100, 200};
    static constexpr SVector kAboveLake = kLake + SVector{0, 30, 0};

    // The red in the water, where a crate that hangs over the lake is mirrored.
    int GetRedOfReflection()
    {
        // The crate hangs 30 above the water and its middle is 8 above its position, so the middle
        // of its mirror image lies 38 below the surface.
        LookAt({kLake.x, kWater - 38, kLake.z}, kShore);
        return static_cast<int>(DrawAndRead() >> 16);
    }

    // Green, so that a texel the picture did not reach can be told. The file is named by width
    // alone, so canvases of one width share it.
    int16_t LoadCanvas(SSize size)
    {
        return renderer.LoadTexture(world.WriteTexture(FormatText("Canvas%d.stx", size.width),
                                                       {size.width, size.height, authoring::Rgba{0, 255, 0}}));
    }

    uint32_t TexelAt(int16_t texture, SPoint at) const
    {
        // Drops the alpha, to compare with plain colours.
        return renderer.GetTexture(texture)->GetSurface()->Level(0).ColorAt(at) & platform::kColorBits;
    }
};

TEST_F(Frame, TheWaterMirrorsWhatStandsAboveIt)
{
    // The mirror needs both the setting and a stencil buffer; a plain background does not take it
    // away.
    const struct {
        int reflection, stencilBits, backgroundQuality;
        bool mirrors;
    } cases[] = {{1, 8, 2, true}, {1, 8, 0, true}, {0, 8, 2, false}, {1, 0, 2, false}};

    for (const auto& c : cases) {
        // The stencil depth is handed over with the device, so the session ends and the device is
        // started again for each case.
        renderer.EndRunningSession();
        world.device.stencilBits = c.stencilBits;
        ASSERT_TRUE(renderer.StartDevice(&world.device));
        world.settings.reflection = c.reflection;
        world.settings.backgroundQuality = c.backgroundQuality;
        ASSERT_TRUE(world.StartHunt());
        Link(MakeObject(kAboveLake));
        // The difference of the two addresses is the number of the case.
        EXPECT_EQ(GetRedOfReflection() >= 200, c.mirrors) << &c - cases;

        // The mirrored pass must put back what it changed, or the next frame's world would be
        // clipped or moved.
        EXPECT_FALSE(GetState<bool>(RenderState::ClipPlaneEnable));
        EXPECT_EQ(parts.device.GetDevice()->GetTransform(platform::Transform::World), platform::kIdentityMatrix);
        // The crate itself is seen in each case, so a missing mirror image does not come from a
        // missing crate.
        LookAt(kAboveLake + SVector{0, 8, 0}, kShore);
        EXPECT_EQ(DrawAndRead(), kRed);
    }
}

TEST_F(Frame, TheReflectionShowsOnlyOnOpenWater)
{
    WritePlainTexture("Trees\\Pine.stx", 0x00FF00, kTranslucent);
    // Stands between the shore and the middle of the lake. Its texture is pure green at full
    // alpha, so red left in that pixel would be the mirror image painted over the tree.
    world.zone.AddTree({96, 17}, {.kind = TestWorld::kPine});
    ASSERT_TRUE(world.StartHunt());
    Link(MakeObject(kAboveLake));
    EXPECT_EQ(GetRedOfReflection(), 0) << "behind a tree";

    // This one's mirror image lies in the meadow beside the lake.
    Link(MakeObject({1000, kWater + 30, kLake.z}));
    LookAt({1000, kWater - 38, kLake.z}, {900, 150, 200});
    EXPECT_LT(DrawAndRead() >> 16, 150u);
    // Water was drawn in this frame, so the mirror image is absent because of where it would lie
    // and not because there was no water.
    EXPECT_TRUE(lists.waterLevel);
}

// Far off, the fog turns a thing into haze above the water; its mirror image must not stand out on the
// nearer, clearer water below.
TEST_F(Frame, WhatTheFogHidesIsNotMirrored)
{
    ASSERT_TRUE(world.StartHunt());
    const SVector eye = kShore + SVector{0, -20, 0};
    // The crate's position mirrored in the surface: from 30 above, down by 60, to 30 below.
    const SVector reflected = kAboveLake + SVector{0, 2 * (kWater - kAboveLake.y), 0};
    const auto readWater = [&] {
        LookAt(reflected, eye);
        return DrawAndRead();
    };
    const auto red = [](uint32_t color) { return static_cast<int>(color >> 16 & 0xFF); };

    const uint32_t bare = readWater();
    ActorDesc& crate = Link(MakeObject(kAboveLake));
    EXPECT_GE(red(readWater()), red(bare) + 60) << "a clear day mirrors the crate";

    // The fog is complete at 0.95 of this distance, so the crate is lost in it, while the water on
    // the way to its mirror image is nearer.
    const float crateDepth = kAboveLake.Distance(eye);
    // Set on all the skyboxes, so that it does not matter which of them the frame takes its fog
    // from.
    for (SSkybox& sky : parts.sky.skyboxes)
        sky.fogNear = 0.6f * crateDepth, sky.fogFar = 0.95f * crateDepth;
    renderer.UnlinkObject(&crate, crate.position.x, crate.position.z);
    // Water without the crate has to be measured again, as the new fog changes its colour too.
    const uint32_t hazyBare = readWater();
    Link(crate);
    EXPECT_NEAR(red(readWater()), red(hazyBare), 2);
    LookAt(kAboveLake, eye);
    EXPECT_NE(DrawAndRead(), kRed) << "above the water, the crate is in the haze";
}

// The mirrored ground's colours fade by the distance from the eye, so what one frame worked out must not
// colour the next: after a move the draws are those of a renderer that starts there afresh.
TEST_F(Frame, TheMirroredGroundOfAFrameDependsOnThatFrameAlone)
{
    const SVector water{kLake.x, kWater - 38, kLake.z};
    const SVector otherShore = kShore + SVector{-300, 40, 150};
    const auto start = [&] {
        ASSERT_TRUE(world.StartHunt());
        // Goes through world.renderer and not the fixture's parts, because this also runs for the
        // second renderer, when those references are void.
        for (SSkybox& sky : world.renderer->GetParts().sky.skyboxes)
            sky.fogNear = 100.0f, sky.fogFar = 1500.0f;
    };
    // Draws the view twice and hashes the second frame only, so the frame right after a move stays
    // out of the hash.
    const auto hashFrom = [&](const SVector& eye) {
        LookAt(water, eye);
        world.DrawFrame();
        platform::ResetDrawHash();
        world.DrawFrame();
        return platform::GetDrawHash();
    };
    platform::SetDrawHashing(true);
    start();
    const uint64_t first = hashFrom(kShore);
    const uint64_t moved = hashFrom(otherShore);
    EXPECT_NE(moved, first);
    // The one before goes first, so that the device serves one renderer at a time; the fixture's own names
    // for it are not used after this.
    world.renderer.reset();
    world.renderer = world.MakeRenderer();
    // The views now come in the opposite order, so each hash is compared with one that had a
    // different past.
    start();
    EXPECT_EQ(hashFrom(otherShore), moved);
    EXPECT_EQ(hashFrom(kShore), first);
    platform::SetDrawHashing(false);
}

TEST_F(Frame, TranslucentThingsAreMirroredOnlyNearby)
{
    WritePlainTexture("Models\\Crate.stx", kRed, kTranslucent);
    ASSERT_TRUE(world.StartHunt());
    Link(MakeObject(kAboveLake));
    parts.settings.hunt.alphaMirrorPerc = 200;
    const int without = GetRedOfReflection();
    parts.settings.hunt.reflection = 4;
    // Red at 0x6F of 255 over the water as it was: from 40 it would rise by 215 * 111 / 255, which
    // is 93, to 133.
    EXPECT_NEAR(GetRedOfReflection(), without + (255 - without) * 0x6F / 255, 2);
}

// The mirrored world is drawn only over the part of the picture where the water was drawn.
TEST_F(Frame, TheReflectionCostsNothingWhereNoWaterShows)
{
    ASSERT_TRUE(world.StartHunt());
    Link(MakeObject(kAboveLake));
    const auto drawsOfFrame = [&](int reflection) {
        parts.settings.hunt.reflection = reflection;
        platform::ResetGpuCounters();
        world.DrawFrame();
        return platform::GetGpuCounters().draws;
    };

    // Stands at z 100 and looks towards 0, while the lake lies at 512 behind it.
    const SVector meadowSide = kShore - SVector{0, 0, 100};
    LookAt(meadowSide - SVector{0, 30, 100}, meadowSide);
    const uint64_t without = drawsOfFrame(0);
    const uint32_t meadow = world.ColorAt(kCentre);
    // The same number of draws shows that the mirrored world was left out altogether, not drawn
    // and then hidden.
    EXPECT_EQ(drawsOfFrame(1), without) << "facing away from the lake";
    EXPECT_TRUE(lists.waterLevel) << "whose water is drawn all the same";
    EXPECT_EQ(world.ColorAt(kCentre), meadow);

    LookAt({kLake.x, kWater - 38, kLake.z}, kShore);
    // The two calls may run in either order; each sets the reflection it needs before it draws.
    EXPECT_GT(drawsOfFrame(1), drawsOfFrame(0));
    EXPECT_FALSE(parts.device.GetDevice()->Scissor()) << "the scissor goes with the reflection";
}

TEST_F(Frame, TheWaterTakesOnTheSkysColour)
{
    ASSERT_TRUE(world.StartHunt());
    renderer.SetLightCount(0);
    // From 800 above the lake, almost straight down.
    LookAt(kLake, kLake + SVector{0, 800, -10});
    const uint32_t byDay = DrawAndRead();
    world.context.gameTime.hour = 23;
    EXPECT_LT(DrawAndRead() & 0xFF, (byDay & 0xFF) / 4);
    // It is still night, so blue above 150 shows that without this setting the water no longer
    // follows the sky.
    parts.settings.hunt.waterEnvMap = 0;
    renderer.SetLightCount(1);
    EXPECT_GT(DrawAndRead() & 0xFF, 150u);
}

TEST_F(Frame, ViewModelsStayBeforeTheEyeAndOverTheWorld)
{
    // The callback is a lambda without captures, so it finds the object through a static.
    static ActorDesc* held;
    ASSERT_TRUE(world.StartHunt());
    // The position enters twice, and all is ten times as large: the crate is 160 wide and 2000 away.
    held = &MakeObject({0, -4, 100});
    renderer.SetActorEnumCallback([](int* cursor) {
        // The first call returns null but leaves the cursor at 1, and the object comes with the
        // second. A null alone must not end the walk; here the cursor of -1 does.
        const bool first = *cursor == 0;
        *cursor = first ? 1 : -1;
        return first ? nullptr : held;
    });
    renderer.SetProjection(20, 60, 1, 3000);
    // A far place and a steep look: the crate's position is given from the eye, so it must stay in
    // front all the same.
    world.Look({500, 100, 500}, -1.0f, 2.0f);

    EXPECT_EQ(DrawAndRead(), kRed);
    // Half the crate is 80 at a distance of 2000. With the 60 degree field in a picture 320 wide
    // that is 80 / 2000 * 277, about 11 pixels, so 10 is inside and 13 outside. At the world's 20
    // degrees it would reach about 36.
    EXPECT_EQ(world.ColorAt(kCentre + SPoint{10, 0}), kRed);
    EXPECT_NE(world.ColorAt(kCentre + SPoint{13, 0}), kRed);
    // The world's view and the fog must be back once the view model is drawn.
    EXPECT_EQ(parts.device.GetRaster()->GetCamera().fieldOfView, 20.0f);
    EXPECT_EQ(parts.device.GetRaster()->GetCamera().angles.y, 2.0f);
    EXPECT_TRUE(GetState<bool>(RenderState::FogEnable));

    world.context.cameraOffset = {0, 0, 0.002f};
    EXPECT_NE(DrawAndRead(), kRed);
}

TEST_F(Frame, TheModelViewDrawsOverTheScreenUnlessItClears)
{
    world.modelViewSettings.clearSwitch = 0;
    ASSERT_TRUE(world.StartModelView());
    Link(MakeObject());
    world.Look({0, 8, -100});
    // Filled after the session starts and before the frame, to stand for what is already on the
    // screen.
    world.target.Fill(0x123456);
    EXPECT_EQ(DrawAndRead(), kRed);
    EXPECT_EQ(world.ColorAt({5, 5}), 0x123456u);
}

// Over the screen's picture the models keep the rasteriser and the read-back to the part that they cover,
// and look as they do over a clear of the whole view in the screen's colour.
TEST_F(Frame, TheModelViewOverTheScreenFetchesOnlyWhatItCovers)
{
    constexpr uint32_t kScreen = 0x203040;
    world.modelViewSettings.clearColor = kScreen;
    ASSERT_TRUE(world.StartModelView());
    Link(MakeObject());
    Link(MakeObject({3, 2, 0}));
    const auto picture = [&](int clearSwitch) {
        world.modelViewSettings.clearSwitch = clearSwitch;
        // Hands the changed switch to the running session, so both pictures show the same objects.
        renderer.UpdateSession(&world.modelViewSettings);
        world.target.Fill(kScreen);
        platform::ResetGpuCounters();
        world.DrawFrame();
        std::vector<uint32_t> pixels;
        for (int y = 0; y < world.target.Height(); ++y)
            for (int x = 0; x < world.target.Width(); ++x)
                pixels.push_back(world.ColorAt({x, y}));
        return pixels;
    };
    const int viewPixels = world.target.Width() * world.target.Height();
    for (const auto& [eye, pitch, yaw] : {std::tuple{SVector{0, 8, -100}, 0.0f, 0.0f}, {{-40, 30, -50}, -0.3f, 0.6f}}) {
        world.Look(eye, pitch, yaw);
        const std::vector<uint32_t> cleared = picture(1);
        // Without any red, two empty pictures would match and prove nothing.
        ASSERT_GT(std::ranges::count(cleared, kRed), 0) << eye.x;
        // Must come last, as the counters read below are those of the latest frame. Of 320 by 240
        // pixels fewer than 19200 may be read back.
        const std::vector<uint32_t> over = picture(0);
        EXPECT_EQ(over, cleared) << eye.x;
        EXPECT_LT(platform::GetGpuCounters().readBackPixels, static_cast<uint64_t>(viewPixels / 4)) << eye.x;
    }
}

TEST_F(Frame, BothSessionsDrawIntoATexture)
{
    for (const bool hunt : {true, false}) {
        ASSERT_TRUE(hunt ? world.StartHunt() : world.StartModelView());
        // With its middle 8 above its position, the crate is level with the eye at 300 and
        // straight ahead.
        Link(MakeObject({500, 292, 600}));
        world.Look({500, 300, 500});
        world.DrawFrame();
        const uint32_t background = world.ColorAt({2, 2});

        const int16_t small = LoadCanvas({128, 64});
        // Reaches past the texture, so it is cut to the right half: texels from 64 on hold the
        // picture, and 63 keeps the canvas's green.
        STextureArea area{0.5f, -0.5f, 2.0f, 1.0f};
        EXPECT_EQ(renderer.RenderToTexture(small, 30, 30, area), 0);
        EXPECT_EQ(std::pair(area.top, area.right), std::pair(0.0f, 1.0f));
        EXPECT_EQ(TexelAt(small, {96, 32}), kRed);
        EXPECT_EQ(TexelAt(small, {64, 0}), background);
        EXPECT_EQ(TexelAt(small, {63, 0}), 0x00FF00u);

        const int16_t large = LoadCanvas({512, 512});
        area = {};
        EXPECT_EQ(renderer.RenderToTexture(large, 30, 30, area), 1);
        // The texture is larger than the view. The crate is looked for at the middle of a 320 by
        // 240 picture, not at the texture's own middle of 256.
        EXPECT_EQ(TexelAt(large, kCentre), kRed);

        platform::ResetGpuCounters();
        // An unknown texture, and below it an area whose right edge lies left of its left one,
        // return 0 as a drawn picture may, so the count of draws has to tell them apart.
        EXPECT_EQ(renderer.RenderToTexture(999, 30, 30, area), 0);
        area = {0.7f, 0, 0.2f, 1};
        EXPECT_EQ(renderer.RenderToTexture(small, 30, 30, area), 0);
        EXPECT_EQ(platform::GetGpuCounters().draws, 0u);

        // The screen's viewport and the field of 60 degrees return after the 30 used for the
        // texture.
        EXPECT_EQ(parts.device.GetDevice()->Viewport(), world.target.Bounds());
        EXPECT_EQ(parts.camera.GetProjection().fov, 60.0f);
    }
}

TEST_F(Frame, AMapShotWidensTheViewUntilItIsLeft)
{
    ASSERT_TRUE(world.StartHunt());
    renderer.SetShotView(200, 1000.9f, 2500, 20000);
    world.Look({1000, 100, 100});
    world.DrawFrame();
    EXPECT_EQ(parts.camera.GetProjection().farPlane, 22809.0f);
    // The eye goes up from 100 by 1000; the fraction of 1000.9 is dropped.
    EXPECT_EQ(parts.device.GetRaster()->GetCamera().position.y, 1100.0f);
    EXPECT_EQ(GetState<float>(RenderState::FogStart), 2500.0f);
    EXPECT_EQ(GetState<float>(RenderState::FogEnd), 20000.0f);
    EXPECT_EQ(lists.sprites.GetCapacity(), 65536u);

    // The smallest count and the largest int, where integer arithmetic on the cells could
    // overflow: the far plane must still lie beyond 1.
    for (const int cells : {1, INT32_MAX}) {
        renderer.SetShotView(cells, 0, 1, 2);
        world.DrawFrame();
        EXPECT_GT(parts.camera.GetProjection().farPlane, 1.0f);
    }

    // Leaving a second time, when there is no shot to leave, must give the same values.
    for (int leaving = 0; leaving < 2; ++leaving) {
        // No cells means leaving. The other arguments then have no effect: the fog ends at 5000
        // and not at 2, and this holds without drawing a frame.
        renderer.SetShotView(0, 500, 1, 2);
        EXPECT_EQ(parts.settings.viewRange, 50);
        EXPECT_EQ(parts.camera.GetProjection().farPlane, 5760.0f);
        EXPECT_EQ(GetState<float>(RenderState::FogEnd), 5000.0f);
        EXPECT_EQ(lists.sprites.GetCapacity(), 16384u);
    }
}

TEST_F(Frame, AMapShotIsRaisedUnderASkyOfOneColourToo)
{
    world.settings.backgroundQuality = 0;
    ASSERT_TRUE(world.StartHunt());
    // The crate's middle is at 1092 + 8 = 1100, level with an eye at 100 that the shot raises by
    // 1000.
    Link(MakeObject({1000, 1092, 200}));
    renderer.SetShotView(200, 1000, 2500, 20000);
    world.Look({1000, 100, 100});
    EXPECT_EQ(DrawAndRead(), kRed);
}

TEST_F(Frame, AHuntLooksTheSameAfterAModelView)
{
    world.zone.AddTree({100, 50}, {.kind = TestWorld::kPine});
    world.zone.AddTree({90, 50}, {.kind = TestWorld::kOak});
    world.settings.treeLod = 100;
    world.settings.shadowTolvaren = 1;
    const auto hunt = [&] {
        EXPECT_TRUE(world.StartHunt());
        Link(MakeObject(kAboveLake));
        world.Look(kShore);
        world.DrawFrame();
        world.DrawFrame();
        // Read after two frames, so both hunts are compared at the same point.
        std::vector<uint32_t> picture;
        for (int pixel = 0; pixel < 320 * 240; ++pixel)
            picture.push_back(world.ColorAt({pixel % 320, pixel / 320}));
        return picture;
    };

    const auto before = hunt();
    ASSERT_TRUE(world.StartModelView());
    Link(MakeObject(kShore + SVector{0, -8, 100}));
    EXPECT_EQ(DrawAndRead(), kRed);
    // Compared as one truth value, so that a failure does not print the 76800 pixels of each
    // picture.
    EXPECT_TRUE(hunt() == before);

    // Without a session, or without a device, a frame is nothing.
    platform::ResetGpuCounters();
    // The first frame below meets a stopped device, the second also an ended session.
    renderer.StopDevice();
    world.DrawFrame();
    renderer.EndRunningSession();
    world.DrawFrame();
    EXPECT_EQ(platform::GetGpuCounters().draws, 0u);
}

TEST_F(Frame, ASteadyFrameAllocatesNothing)
{
    world.zone.AddTree({96, 32}, {.kind = TestWorld::kPine});
    world.zone.AddTree({90, 50}, {.kind = TestWorld::kOak});
    world.settings.treeLod = 100;
    world.settings.shadowTolvaren = 1;
    // Takes back the fixture's change to the switches, so that the cloud layers are at their
    // default here.
    world.context.switches = {};
    ASSERT_TRUE(world.StartHunt());
    Attach(Link(MakeObject({1536, kGround, 900})), MakeObject({0, 16, 0}));
    world.Look(kShore);

    // The draws are thrown away, so the count is about the work of preparing a frame.
    platform::SetDiscardDraws(true);
    size_t allocations = 0;
    for (int frame = 0; frame < 4; ++frame) {
        clock.Advance(20000);
        const AllocationCounter counter;
        world.DrawFrame();
        // Overwritten each time, so only the fourth frame counts; the earlier ones may still
        // allocate while lists grow.
        allocations = counter.Count();
    }
    platform::SetDiscardDraws(false);
    EXPECT_EQ(allocations, 0u);
    // Shadows were among the work of that frame, so the zero covers them too.
    EXPECT_FALSE(Items(Kind::ShadowTriangle).empty());
}

} // namespace
