/*
 * Tests how one instance of a model keeps its own skins, active group, animation and decals, and
 * how it stays tied to the model. The fixture prepares a fresh deer for each test and switches its
 * animation on. Most tests start the Walk animation, step it by seconds, and then read its
 * position and clock or, after ChooseFrames, the render state. The last test leaves the fixture
 * aside because it destroys the model before the instances.
 */
#include "models/instance/model_handle.h"
#include "tests/models/model_fixtures.h"

namespace {

constexpr int kBody = 0;
constexpr int kMarker = 1;
// Shows the frames 3, 1 and 2 for a quarter, a quarter and half a second.
constexpr int kWalk = 0;
constexpr int kEmpty = 1;

class ModelHandle : public testing::Test {
protected:
    ModelHandle()
    {
        Prepare(model);
        // The skins name the resources crosswise: skin 0, Winter, uses resource 1 and so texture
        // 21, while skin 1, Summer, uses resource 0 and texture 20.
        model.SetResourceTexture(0, 20);
        model.SetResourceTexture(1, 21);
        deer = model.CreateHandle();
        deer->SetAnimated(1);
    }

    int IndexOf(const QFMFrame* frame) const { return frame ? static_cast<int>(frame - model.GetFrames().data()) : -1; }

    QFMObject model{MakeDeerData()};
    std::unique_ptr<QFMHandle> deer;
};

TEST_F(ModelHandle, AnOverrideHidesTheSkinsUntilOneIsSelected)
{
    EXPECT_EQ(deer->GetGroupStates()[kBody].texture, 21);
    EXPECT_EQ(deer->GetGroupStates()[kMarker].texture, -1);
    EXPECT_EQ(deer->GetSkinTexture(kBody, 1), 20);

    deer->SetGroupTexture(kBody, 55);
    // Body has only skins 0 and 1, so selecting 2 changes nothing and the override 55 stays. While
    // it is in force, GetGroupSkin returns the texture number itself, which GetSkinTexture hands
    // back unchanged.
    deer->SetGroupSkin(kBody, 2);
    EXPECT_EQ(deer->GetGroupSkin(kBody), 55);
    EXPECT_EQ(deer->GetSkinTexture(kBody, 55), 55);

    deer->SetGroupSkin(kBody, deer->FindSkin(kBody, "SUMMER"));
    EXPECT_EQ(deer->GetGroupSkin(kBody), 1);
    EXPECT_EQ(deer->GetGroupStates()[kBody].texture, 20);
    EXPECT_EQ(deer->GetGroupFlags(kBody), kGroupShown);
}

TEST_F(ModelHandle, FindsGroupsAndTagsInAnyCaseAndIgnoresUnknownOnes)
{
    EXPECT_TRUE(deer->SelectGroup("NORMAL", 16));
    EXPECT_FALSE(deer->SelectGroup("Camera", 4));
    deer->SetActiveGroup(2);
    EXPECT_EQ(deer->GetActiveGroup(), kMarker);
    EXPECT_EQ(deer->GetUnitScale(), 16);

    QFMTag tag;
    EXPECT_TRUE(deer->GetGroupTag(kBody, deer->FindGroupTag(kBody, "vital"), tag));
    // Vital belongs to Body and not to the model, so this lookup fails; the comparison below shows
    // that a failed lookup leaves the tag as it was.
    EXPECT_FALSE(deer->GetTag(deer->FindTag("vital"), tag));
    EXPECT_EQ(tag, (QFMTag{3, "Vital", "yes"}));
    EXPECT_EQ(deer->FindTag("doshadows"), 0);
}

TEST_F(ModelHandle, SteppingLandsOnTheRightEntry)
{
    // The entries begin at 0, 0.25 and 0.5 and the cycle lasts 1, so 2.375 with looping skips two
    // cycles and ends 0.125 into entry 1. Going backward, an entry that is left gives its own
    // duration back to the clock: 0.375 back from the start of entry 2 ends on entry 1 with 0.5 -
    // 0.375 = 0.125. The expected times are binary fractions, so they can be compared exactly.
    const struct {
        const char* what;
        uint8_t flags;
        float speed;
        std::vector<float> steps;
        int position, loops;
        bool playing;
        float frameTime;
    } cases[] = {
        {"within the cycle", 0, 1, {0.625f}, 2, 0, true, 0.125f},
        {"at double speed", 0, 2, {0.125f}, 1, 0, true, 0},
        {"stops on the last entry", 0, 1, {0.625f, 0.5f, 0.25f}, 2, 1, false, 0.125f},
        {"stops after whole cycles", 0, 1, {3}, 2, 3, false, 0},
        {"wraps", kPlayLoop, 1, {0.625f, 0.5f}, 0, 1, true, 0.125f},
        {"skips whole cycles", kPlayLoop, 1, {2.375f}, 1, 2, true, 0.125f},
        {"saturates its count", kPlayLoop, 1, {1e9f, 0.75f, 0.25f}, 0, 32767, true, 0},
        {"starts at the end in reverse", kPlayReverse, 1, {}, 2, 0, true, 0},
        {"walks back", kPlayReverse, 1, {0.375f}, 1, 0, true, 0.125f},
        {"stops on the first entry", kPlayReverse, 1, {0.5f, 0.375f}, 0, 1, false, 0.125f},
        {"wraps in reverse", kPlayReverse | kPlayLoop, 1, {0.5f, 0.375f}, 2, 1, true, 0.125f},
        {"ignores what is no number", 0, 1, {NAN, INFINITY, 0.125f}, 0, 0, true, 0.125f},
    };
    for (const auto& c : cases) {
        // Starting again resets the position, the clock and the loop count, which lets one
        // instance serve all rows.
        deer->PlayAnimation(kWalk, c.speed, c.flags);
        for (const float step : c.steps)
            deer->AdvanceAnimation(step);
        EXPECT_EQ(deer->GetFramePosition(kWalk), c.position) << c.what;
        EXPECT_EQ(deer->GetLoopCount(kWalk), c.loops) << c.what;
        EXPECT_EQ(deer->IsAnimationPlaying(), c.playing) << c.what;
        EXPECT_EQ(deer->GetAnimationState(kWalk)->frameTime, c.frameTime) << c.what;
        EXPECT_FALSE(deer->HasAnimationFinished()) << c.what;
    }
}

TEST_F(ModelHandle, StartsPartWayAndWrapsWhatLiesOutside)
{
    deer->PlayAnimationAtTime(kWalk, 2.375f);
    EXPECT_EQ(deer->GetFramePosition(kWalk), 1);
    EXPECT_EQ(deer->GetAnimationState(kWalk)->frameTime, 0.125f);

    // With three entries, 5 and -1 both wrap to 2, which begins at 0.25 + 0.25 = 0.5.
    for (const int position : {2, 5, -1}) {
        deer->PlayAnimationAtFrame(kWalk, position);
        EXPECT_EQ(deer->GetFramePosition(kWalk), 2) << position;
        EXPECT_EQ(deer->GetAnimationTime(kWalk), 0.5f) << position;
    }
}

TEST_F(ModelHandle, AnAnimationWithoutFramesShowsNothingAndNeverHangs)
{
    deer->PlayAnimationAtFrame(kEmpty, 1);
    EXPECT_EQ(deer->GetCurrentAnimation(), kWalk);
    deer->PlayAnimationAtTime(kEmpty, 1);
    deer->AdvanceAnimation(1);
    deer->PlayAnimation(kEmpty, 1, kPlayReverse);
    deer->AdvanceAnimation(0);
    EXPECT_FALSE(deer->ChooseFrames(true));
    EXPECT_EQ(deer->GetGroupPose(kMarker), nullptr);
}

TEST_F(ModelHandle, OnlyOneSwitchesAnimationOnAndStoppingHoldsTheFrame)
{
    deer->SetFrame(2);
    deer->SetFrame(4);
    deer->SetAnimated(2);
    deer->PlayAnimation(kCurrentAnimation, 3, kPlayLoop);
    EXPECT_EQ(deer->GetGroupPose(kMarker), deer->GetGroupPose(kMarker, 2));

    deer->SetAnimated(1);
    EXPECT_FALSE(deer->IsAnimationPlaying());
    deer->PlayAnimation(kCurrentAnimation, 1, kPlayLoop);
    deer->AdvanceAnimation(0.25f);
    deer->StopAnimation();
    deer->AdvanceAnimation(0.25f);
    // Entry 1 shows frame 1; had the second step counted, entry 2 would show frame 2.
    EXPECT_EQ(deer->GetGroupPose(kMarker), deer->GetGroupPose(kMarker, 1));
}

TEST_F(ModelHandle, BlendsPastTheLastEntryOnlyWhenLooping)
{
    const QFMRenderState& render = deer->GetRenderState();
    deer->PlayAnimation(kWalk, 1, 0);
    deer->AdvanceAnimation(0.625f);
    ASSERT_TRUE(deer->ChooseFrames(true));
    EXPECT_EQ(IndexOf(render.frame), 2);
    EXPECT_FALSE(render.IsBlended());

    // Looping makes entry 0 the successor of the last entry, so the next frame is 3 and the blend
    // is 0.125 / 0.5 = 0.25.
    deer->SetLoop(kWalk, true);
    ASSERT_TRUE(deer->ChooseFrames(true));
    EXPECT_EQ(IndexOf(render.nextFrame), 3);
    EXPECT_EQ(render.blend, 0.25f);

    ASSERT_TRUE(deer->ChooseFrames(false));
    EXPECT_FALSE(render.IsBlended());
}

TEST_F(ModelHandle, BackwardPlayNeverOvershootsItsFrames)
{
    deer->PlayAnimation(kWalk, 1, kPlayLoop | kPlayReverse);
    deer->AdvanceAnimation(0.125f);
    ASSERT_TRUE(deer->ChooseFrames(true));
    // Stepping back 0.125 from the start of entry 2 gives entry 1 a clock of 0.5 - 0.125 = 0.375,
    // longer than its own 0.25, so the blend is held at 1 instead of reaching 1.5.
    EXPECT_EQ(deer->GetRenderState().blend, 1.0f) << "from a long entry into a short one";

    deer->PlayAnimation(kWalk, -1, kPlayLoop);
    deer->AdvanceAnimation(0.75f);
    ASSERT_TRUE(deer->ChooseFrames(true));
    EXPECT_EQ(deer->GetRenderState().blend, 0.0f);
}

TEST_F(ModelHandle, ACloneTakesTheStatesButNotThePlacement)
{
    deer->SetGroupTexture(kBody, 55);
    deer->SelectGroup("Normal", 16);
    deer->PlayAnimationAtFrame(kWalk, 2);
    const auto clone = model.CloneHandle(*deer);
    EXPECT_EQ(clone->GetGroupSkin(kBody), 55);
    EXPECT_EQ(clone->GetFramePosition(kCurrentAnimation), 2);
    EXPECT_EQ(clone->GetActiveGroup(), -1);
    EXPECT_FALSE(clone->IsAnimated());
}

TEST_F(ModelHandle, RemovingAnInstanceOrADecalKeepsTheOrderOfTheRest)
{
    auto second = model.CreateHandle();
    const auto third = model.CreateHandle();
    second.reset();
    EXPECT_EQ(model.GetHandles(), (std::vector<QFMModelUser*>{deer.get(), third.get()}));

    for (const int texture : {1, 2, 3})
        deer->AddDecal(std::make_unique<QFMDecal>(QFMDecal{.texture = texture}));
    // The first removal leaves two decals, so index 2 is past the end by then and, like -1, is
    // ignored.
    for (const int index : {0, 2, -1})
        deer->RemoveDecal(index);
    ASSERT_EQ(deer->GetDecalCount(), 2);
    EXPECT_EQ(deer->GetDecals()[0]->texture, 2);
}

TEST(ModelLifetime, InstancesMayOutliveTheirModel)
{
    auto model = std::make_unique<QFMObject>(MakeDeerData());
    const auto released = model->CreateHandle();
    const auto orphan = model->CreateHandle();
    orphan->SetAnimated(1);
    orphan->PlayAnimation(kWalk, 1, 0);
    // Gives the instance a pointer into the model's frames, which must be gone once the model is
    // destroyed.
    orphan->ChooseFrames(true);
    model->ReleaseHandle(*released);
    model.reset();

    for (QFMHandle* handle : {released.get(), orphan.get()}) {
        EXPECT_FALSE(handle->HasModel());
        EXPECT_EQ(handle->GetRenderState().frame, nullptr);
        handle->AdvanceAnimation(1);
        handle->SetGroupSkin(kBody, 0);
        EXPECT_EQ(handle->FindGroup("Body"), -1);
        EXPECT_EQ(handle->FindTag("DoShadows"), -1);
        EXPECT_EQ(handle->GetFrameCount(), -1);
        EXPECT_FALSE(handle->ChooseFrames(true));
    }
}

} // namespace
