// A renderer whose frames can be looked into: the draw lists, the device and the picture.
#pragma once

#include "platform/gpu/device.h"
#include "tests/support/test_world.h"
#include "world/renderer/frame_passes.h"
#include "world/renderer/renderer_parts.h"

#include <gtest/gtest.h>

#include <deque>

// A test first changes the world, its settings and its files, then starts a hunt or a model view,
// links objects, looks somewhere and draws. The session is left to the test, so that what it sets
// up beforehand is in place when the session starts.
class FrameFixture : public testing::Test {
protected:
    using Kind = SD3D6DrawItem::Kind;

    static constexpr float kGround = TestWorld::kGroundLevel * kRendererUnitsPerZoneUnit;
    static constexpr float kWater = TestWorld::kWaterLevel * kRendererUnitsPerZoneUnit;
    static constexpr SVector kLake{1536, kWater, 512};
    // The middle of the 320 by 240 picture, where LookAt puts its point.
    static constexpr SPoint kCentre{160, 120};
    static constexpr uint32_t kDaySky = 0x96BEF0;
    static constexpr uint32_t kRed = 0xFF0000;

    static inline const authoring::TextureTags kUnlit = {{"TXT-Light", "No"}};
    // A texel of alpha a gives a times its colour plus 1 - a times what lies behind.
    // WritePlainTexture writes full alpha, so by the texture alone nothing shows through.
    static inline const authoring::TextureTags kTranslucent = {{"TXT-Light", "No"},
                                                               {"TXT-SortType", "Alpha"},
                                                               {"TXT-RSAlphaBlend", "Yes"},
                                                               {"TXT-RSSrcBlend", "SrcAlpha"},
                                                               {"TXT-RSDstBlend", "InvSrcAlpha"}};

    // The crate is pure red, whatever the light, and nothing tints the picture.
    FrameFixture()
    {
        WritePlainTexture("Models\\Crate.stx", kRed, kUnlit);
        world.context.switches.cloudLayers = false;
        for (CelestialObject& body : world.zone.Contents().celestialObjects)
            body.flareIntensity = 0.0f;
    }

    std::string WritePlainTexture(std::string_view fileName, uint32_t color, const authoring::TextureTags& tags)
    {
        // The alpha is forced to full: 0xFF0000 is written as 0xFFFF0000.
        return world.WriteTexture(fileName, {32, 32, authoring::Rgba::FromArgb(color | 0xFF000000)}, tags);
    }

    // An object with an instance of its own, which is not linked.
    ActorDesc& MakeObject(const SVector& position = {}, std::string_view fileName = TestWorld::kCrateFile)
    {
        // The object holds a bare pointer; the fixture's list owns the instance. When that list
        // grows, it moves its owning pointers and not the instances.
        instances.push_back(world.LoadModel(fileName));
        return objects.emplace_back(ActorDesc{
            .model = instances.back().get(), .flags = ActorDesc::Draw | ActorDesc::Traceable, .position = position});
    }

    ActorDesc& Link(ActorDesc& object)
    {
        // Set the position before this: the object is linked under its x and z, and unlinking
        // names the same two.
        renderer.LinkObject(&object, 0, object.position.x, object.position.z);
        return object;
    }

    void Attach(ActorDesc& parent, ActorDesc& onlyChild)
    {
        // The parent points at a list of one entry, so attaching a second child replaces the
        // first.
        parent.children = &childLists.emplace_back(&onlyChild);
        parent.childCount = 1;
    }

    // Of the last frame, from both lists.
    std::vector<SD3D6DrawItem> Items(Kind kind) const
    {
        // Copies, opaque list first, that stay as they are when the next frame fills the lists
        // anew.
        std::vector<SD3D6DrawItem> found;
        for (const auto list : {lists.GetBatchList(), lists.GetBlendList()})
            std::ranges::copy_if(list, std::back_inserter(found), [=](auto& item) { return item.kind == kind; });
        return found;
    }

    std::vector<SD3D6DrawItem> Draw(Kind kind)
    {
        world.DrawFrame();
        return Items(kind);
    }

    uint32_t DrawAndRead(SPoint pixel = kCentre)
    {
        world.DrawFrame();
        return world.ColorAt(pixel);
    }

    // Looks from `eye` so that the point is at the centre of the picture.
    void LookAt(const SVector& point, const SVector& eye)
    {
        const SVector way = point - eye;
        // Pitch from the height of the unit vector, yaw from x against z: a way of (0, 0, 1) gives
        // 0 and 0, one of (1, 0, 0) a yaw of a quarter turn. The two points must differ.
        world.Look(eye, std::asin(way.Normalized().y), std::atan2(way.x, way.z));
    }

    template <class T>
    T GetState(platform::RenderState state) const
    {
        // Asks the device itself, so what a frame leaves behind is seen.
        return parts.device.GetDevice()->GetRenderState(state).As<T>();
    }

    static testing::AssertionResult IsNear(const SVector& actual, const SVector& expected)
    {
        if (actual.Distance(expected) < 0.02f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << actual.Format() << " is not " << expected.Format();
    }

    // The members are built in this order and destroyed in reverse: the clock is there before the
    // world, and the objects and instances go while the renderer still exists.
    platform::TestClock clock;
    TestWorld world;
    // Bound once, so this and the references below are void if a test replaces world.renderer.
    SD3D6Parser& renderer = *world.renderer;
    SRendererParts& parts = renderer.GetParts();
    const SDrawLists& lists = renderer.GetPasses().GetDrawLists();
    std::vector<std::unique_ptr<QFMHandle>> instances;
    // A deque, because adding at its end leaves references to earlier objects valid, and tests and
    // renderer hold on to them.
    std::deque<ActorDesc> objects;
    std::deque<ActorDesc*> childLists;
};
