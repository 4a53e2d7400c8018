/*
 * Draws the layout items that need a running game: the traffic graph, 3D views, and map icons for
 * actors and zone objects. The fixture makes the test frame the 3D device's target, saves a small
 * area, starts a hunt in it and puts the camera on a hunter. Tests then show a script and look for
 * its pixels, or read variables such as crange directly. Tags and objects must be put into the
 * zone before StartHunt, which saves the zone and then starts the session on it.
 */
#include "actors/scene/actor_world.h"
#include "actors/session/client_info.h"
#include "display/images/image_resource.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/test_world.h"
#include "tests/ui/layout/layout_fixture.h"

namespace {

class NetGraph : public LayoutTest {};

TEST_F(NetGraph, MovesOneColumnAtATimeHoweverManyThereAre)
{
    m_Host.traffic = {.first = 128, .second = 999};
    // Two graphs share one history, so drawing both in a frame must not move it on twice.
    Show("netgraph(0, 0, 3, 8) netgraph(10, 0, 13, 8)");
    for (const uint32_t step : {33, 1}) {
        m_Clock.Advance(step);
        DrawFrame();
    }
    // The bars' colours have no letter.
    EXPECT_EQ(Shown({0, 0, 3, 8}), ".??|.?.|.?.|.?.|...|...|.?.|.??");
    // The mask leaves just the colour bits, so the unused byte of a pixel cannot upset the
    // comparison.
    EXPECT_EQ(m_pFrame->GetPixels()->ColorAt({1, 0}) & platform::kColorBits, 0x9B3024u);
}

// The frame is the 3D device's target, and the hunter stands in the usual area of 128 x 128 units.
class HeadsUpDisplay : public LayoutTest {
protected:
    HeadsUpDisplay()
    {
        EXPECT_TRUE(m_pFrame->CreateSurface(&m_Display, 640, 480, kCaps3DDevice));
        // Front surface and render target are the test frame itself, so what the renderer draws
        // can be counted like the layout's own pixels.
        m_Area.device.frontSurface = m_Area.device.renderTarget = m_pFrame->GetRenderTarget();
        m_Session.m_pRenderer = m_Area.MakeRenderer();
    }

    // The renderer was made by m_Area, which is destroyed before the base class's m_Session. It
    // has to be released here, while m_Area still exists.
    ~HeadsUpDisplay() override { m_Session.ReleaseRenderer(); }

    // Saves the zone, starts the session and fills both worlds, in this order. A failed
    // ASSERT_TRUE leaves just this helper: the test itself would go on with m_pHunter still null.
    void StartHunt()
    {
        m_Area.zone.Save(m_Area.settings.mapPath);
        ASSERT_TRUE(Renderer().StartSession(SSessionType::Hunt, &m_Area.settings));
        World().Init(&Renderer(), nullptr, {}, 8);
        m_Session.m_pSecondWorld->Init(&Renderer(), nullptr, {}, 8);
        m_pHunter = &Add(World(), "Hunter", {40.0f, TestWorld::kGroundLevel, 64.0f});
        // The eye is 2 units above the ground, the height from which the ranges below are worked
        // out.
        m_pHunter->m_fEyeHeight = 2.0f;
        m_Session.m_pClientInfo->m_pHunter = m_Session.m_pClientInfo->m_pEyes = m_pHunter;
        World().SetCamera(m_pHunter);
    }

    static SActor& Add(SActorWorld& world, const char* name, const SVector& position)
    {
        SActor& actor = *world.CreateActor(false);
        actor.m_sName = name;
        actor.m_vPosition = position;
        return actor;
    }

    // A pitch of 330 looks 30 degrees down and one of 30 looks up. The camera is updated after the
    // hunter, since it takes its view from the actor it is set on.
    void Aim(float pitch, float yaw)
    {
        m_pHunter->m_vOrientation = {pitch, yaw, 0.0f};
        m_pHunter->MarkMoved();
        World().UpdateCamera(60.0f);
    }

    // A 3D view has to be drawn between BeginFrame and EndFrame, so the script is shown inside
    // that pair.
    void ShowOverWorld(std::string_view script)
    {
        Renderer().BeginFrame();
        Show(script);
        Renderer().EndFrame();
    }

    std::string Text(std::string_view expression) { return std::string(m_pLayout->EvalString(expression, m_Target)); }
    SParser& Renderer() { return *m_Session.m_pRenderer; }
    SActorWorld& World() { return *m_Session.m_pHuntWorld; }

    TestWorld m_Area;
    SActor* m_pHunter = nullptr;
};

TEST_F(HeadsUpDisplay, ShowsHeadingAndRangeOverTheWorld)
{
    m_Area.zone.SetTag("BaseAlt", "94");
    m_Area.zone.SetTag("BaseLat", "45");
    StartHunt();
    // From 2 units up, 30 degrees down.
    Aim(330.0f, 270.0f);
    // The view ends at 480 - 40 = 440, which leaves 40 rows black. Its top is 0, so "vt 30" puts
    // the range at y 30.
    ShowOverWorld("renderframe(0, 0, xr, yb -40) string(cheading, 10, 10, Font:yellow) string(crange, 10, vt 30)");

    EXPECT_GT(CountPixels('?', {0, 0, 640, 440}), 640 * 400);
    EXPECT_EQ(CountPixels('.', {0, 440, 640, 480}), 640 * 40);
    EXPECT_EQ(Text("cheading"), "W");
    EXPECT_EQ(BoundsOf('Y'), Ink({10, 10}, 1));
    // The ray drops 2 units at 30 degrees: 2 / sin 30 = 4.
    EXPECT_EQ(Text("crange"), "4.00 m");
    EXPECT_EQ(BoundsOf('W'), Ink({10, 30}, 6));
    EXPECT_EQ(Text("calt"), "327 ft");
    EXPECT_TRUE(Text("clat").starts_with("045"));

    Aim(30.0f, 270.0f);
    // A measured range is kept for 250 milliseconds. The hunter already looks at the sky, but the
    // old value stands until one more millisecond has passed.
    m_Clock.Advance(250);
    EXPECT_EQ(Text("crange"), "4.00 m");
    m_Clock.Advance(1);
    EXPECT_EQ(Text("crange"), "Undefined");

    // From a tree stand the ray starts 3 units ahead.
    m_pHunter->m_vPosition.y += 8.0f;
    Aim(330.0f, 270.0f);
    m_Clock.Advance(251);
    // The eye is now 10 units up, so the ray is 10 / sin 30 = 20 long, less the 3 units it skips.
    EXPECT_NEAR(m_pLayout->GetTargetRange(), 17.0f, 0.02f);
}

TEST_F(HeadsUpDisplay, AnInsetPutsTheViewBackAndOneThatSticksOutIsNotDrawn)
{
    StartHunt();
    Aim(330.0f, 0.0f);
    // The third view ends at 101 in a group that is 100 wide, so it is left out whole instead of
    // being clipped.
    ShowOverWorld("renderframe(0, 0, 100, 100, 50) group(200, 0, 300, 100) renderframe(0, 0, 50, 50, 20, 1) "
                  "renderframe(60, 0, 101, 50) endgroup");
    EXPECT_EQ(CountPixels('?'), 100 * 100 + 50 * 50);
    // The shared view stays at the inset, in screen coordinates, while the renderer gets back the
    // viewport and field of view of the first frame.
    EXPECT_EQ(SAppLayout::Shared().view, (SRect{200, 0, 250, 50}));

    SRect view, clip;
    float fieldOfView, second, nearPlane, farPlane;
    Renderer().GetViewport(view, clip);
    Renderer().GetProjection(fieldOfView, second, nearPlane, farPlane);
    EXPECT_EQ(view, (SRect{0, 0, 100, 100}));
    EXPECT_EQ(fieldOfView, 50.0f);
}

TEST_F(HeadsUpDisplay, MapIconsStandWhereTheirObjectsDo)
{
    auto& objects = m_Area.zone.Contents().modelOutputs;
    objects.push_back({.name = "Old Truck", .position = {100.0f, 0.0f, 120.0f}});
    objects.push_back({.name = "Start", .position = {10.0f, 0.0f, 20.0f}, .flags = 6});
    StartHunt();
    Add(World(), "Deer", {30.0f, 0.0f, 100.0f});
    Add(World(), "Red deer", {60.0f, 0.0f, 50.0f});
    SActor& vehicle = Add(World(), "Vehicle1", {20.0f, 0.0f, 64.0f});
    Add(World(), "VehicleWheel1", {90.0f, 0.0f, 64.0f});
    Add(*m_Session.m_pSecondWorld, "Deer stand", {5.0f, 0.0f, 5.0f});
    // A single red pixel makes the bounds of the red ink the exact place of the icon.
    auto dot = std::make_unique<SDIB>();
    dot->CreateFromPixels(SurfaceFromSketch("R", platform::PixelFormat::Rgb888)->Read());
    m_Catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Image, "Map", "", "dot"))
        .SetResourceObject(std::move(dot));

    // At 128 x 128 one unit is one pixel and z runs upwards: the deer at (30, 100) is drawn at y
    // 128 - 100 = 28, the one at (60, 50) at y 78. Names match in part and in any case, yet
    // "vehicle" leaves out the wheel. The final 2 in the second script picks the second deer, at
    // 10 + 60 / 2 = 40 across. In the zoomed window that deer is at (60 - 8) * 2 = 104 and (96 -
    // 50) * 2 = 92. The stand is in the second world, which mapiconstatic reads.
    const std::pair<const char*, SRect> cases[] = {
        {"mapicongame(Map:dot, DEER, 0, 0, 128, 128)", {30, 28, 61, 79}},
        {"mapicongame(Map:dot, deer, 10, 0, 74, 64, 1, 255, 0, 255, none, 2)", {40, 39, 41, 40}},
        {"mapicongame(Map:dot, vehicle, 0, 0, 128, 128)", {20, 64, 21, 65}},
        // The window is 8 to 72 and 32 to 96, around the hunter; the larger one stops at the area's edge.
        {"mapicongame(Map:dot, deer, 0, 0, 128, 128, 0.5)", {104, 92, 105, 93}},
        {"mapicongame(Map:dot, hunter, 0, 0, 96, 96, 0.75)", {40, 48, 41, 49}},
        {"mapiconstatic(Map:dot, deer, 0, 0, 128, 128)", {5, 123, 6, 124}},
        {"cache(m) mapterrain(0, 0, xr, yb)mapiconmodel(Map:dot, truck, 0, 0, 128, 128, 1)endcache", {100, 8, 101, 9}},
        {"mapiconmodelflag(Map:dot, 3, 0, 0, 128, 128)", {10, 108, 11, 109}},
        {"group(0, 0, 11, 200) mapiconmodelflag(Map:dot, 3, 0, 0, 128, 128)", {}},
    };
    for (const auto& [script, icons] : cases) {
        Show(script);
        EXPECT_EQ(BoundsOf('R'), icons) << script;
    }

    // An actor that takes another name is seen under it.
    Show("mapicongame(Map:dot, vehicle, 0, 0, 128, 128)");
    // No new script is shown, so the name has to be compared again when the frame is drawn.
    vehicle.m_sName = "Truck1";
    DrawFrame();
    EXPECT_EQ(BoundsOf('R'), SRect());
    vehicle.m_sName = "Vehicle1";
    DrawFrame();
    EXPECT_EQ(BoundsOf('R'), (SRect{20, 64, 21, 65}));

    // The label would stick out to the left.
    Show("mapiconmodel(Map:dot, start, 0, 0, 128, 128, 1, 255, 0, 255, Font:yellow)");
    // The label has five letters and sits 10 pixels above the icon's y of 108.
    EXPECT_EQ(BoundsOf('Y'), Ink({0, 98}, 5));
}

// Heads-up layouts evaluate these at every frame. Only the first evaluation may make room for a text.
TEST_F(HeadsUpDisplay, EveryVariableIsReadWithoutAllocating)
{
    m_Area.zone.SetTag("BaseAlt", "94");
    StartHunt();
    // A short text would fit inside the string object, and a copy of it would go unnoticed by the
    // counter.
    SetString(2, "a text that is far too long to be kept inside a string's own bytes");
    const char* const expressions[] = {"cpos",         "cvel",   "corient",  "cslow", "cping",
                                       "calt",         "crange", "clat",     "clon",  "cheading",
                                       "cthirdperson", "str 2",  "client 1", "-xr 5", "vxs 0.5"};
    for (const char* expression : expressions) {
        // A text is split into its words the first time that it is read as a number.
        m_pLayout->EvalString(expression, m_Target);
        m_pLayout->EvalInt(expression, m_Target, nullptr);
        m_pLayout->EvalFloat(expression, m_Target, nullptr);
        // Counting starts after all three kinds of evaluation have run once, so what is measured
        // is the repeated reading.
        const AllocationCounter allocations;
        m_pLayout->EvalString(expression, m_Target);
        m_pLayout->EvalInt(expression, m_Target, nullptr);
        m_pLayout->EvalFloat(expression, m_Target, nullptr);
        EXPECT_EQ(allocations.Count(), 0u) << expression;
    }
}

} // namespace
