// Actors as the renderer's frames, traces and decals find them.
#include "tests/actors/scene/scene_fixture.h"

namespace {

constexpr int32_t kTraceModels = TraceObjects | TraceTriangles;

class DrawnActors : public SceneTest {
protected:
    void SetUp() override { Start(); }

    // The middle of all the pixels that show a crate.
    SPoint FindCrateInFrame()
    {
        area.DrawFrame();
        SPoint sum;
        int count = 0;
        for (int y = 0; y < area.target.Bounds().bottom; ++y) {
            for (int x = 0; x < area.target.Bounds().right; ++x) {
                const uint32_t color = area.ColorAt({x, y});
                if ((color >> 16) > 3 * (color >> 8 & 0xFF)) {
                    sum = {sum.x + x, sum.y + y};
                    ++count;
                }
            }
        }
        return count == 0 ? SPoint{-1, -1} : SPoint{sum.x / count, sum.y / count};
    }
};

TEST_F(DrawnActors, AChildIsDrawnHitAndReportedAtTheSamePoint)
{
    SActor* ride = Add({40, kGround, 40}, WriteRoundabout());
    ride->m_vOrientation = {20, 30, 0};
    // Frame 1 of the 4 is a quarter turn, which carries the seat from {0, 3, 2} to {2, 3, 0}. The
    // ride's own rotation is applied on top of that.
    ride->GetModel()->PlayAnimationAtFrame(0, 1);
    SActor* crate = Add({}, "Test:Crate");
    crate->m_fScale = 0.2f;
    crate->SetAttachmentGroup(ride->GetModel()->FindGroup("Seat"));
    ride->AttachChild(crate);

    SVector seat{2, 3, 0};
    seat.Rotate(ride->m_vOrientation);
    SVector reported;
    world.PlaceActorModel(crate, reported, nullptr);
    EXPECT_TRUE(IsNear(reported, ride->m_vPosition + seat));

    // The crate is 1 high and drawn at a scale of 0.2, so its middle is 0.1 above the point where
    // it is placed.
    SVector toMiddle{0, 0.1f, 0};
    toMiddle.Rotate(ride->m_vOrientation);
    const SVector middle = reported + toMiddle;
    const SVector eye = middle - SVector{0, 0, 5};
    ASSERT_FALSE(world.Trace(nullptr, middle + SVector{0, 0, 5}, eye, 0, 0, kTraceModels));
    // The ray meets the crate's surface and not its middle. A corner is 0.1 times the root of 3,
    // about 0.173, from the middle, hence the tolerance. The hit is reported in renderer units.
    EXPECT_TRUE(IsNear(world.GetTraceResult()->point / kRendererUnitsPerZoneUnit, middle, 0.18f));

    area.renderer->SetProjection(60, 60, 4, 4000);
    // The eye is 5 in front of the crate's middle and looks along +z, so the crate must appear at
    // the centre of the picture.
    area.Look(eye * kRendererUnitsPerZoneUnit);
    const SPoint drawn = FindCrateInFrame();
    EXPECT_NEAR(drawn.x, 160, 2);
    EXPECT_NEAR(drawn.y, 120, 2);
}

TEST_F(DrawnActors, NeitherTheTracerNorItsTargetIsInTheWay)
{
    SActor* hunter = Add({40, kGround, 40}, "Test:Crate");
    SActor* deer = Add({40, kGround, 50}, "Test:Crate");
    const auto trace = [&](SActor* tracer) {
        // Trace takes the end before the start: this ray runs from z 30 to z 60 and meets the
        // hunter at 40 before the deer at 50. It returns true when nothing is in the way, and the
        // trace result is read only after a hit.
        const bool clear = world.Trace(tracer, {40.1f, 4.5f, 60}, {40.1f, 4.5f, 30}, 0, 0, kTraceModels);
        return clear ? nullptr : world.GetTraceResult()->hitObject;
    };
    EXPECT_EQ(trace(hunter), deer);
    hunter->m_pTarget = deer;
    EXPECT_EQ(trace(hunter), nullptr);
    // Without a tracer nobody is skipped, so the hunter is hit first.
    EXPECT_EQ(trace(nullptr), hunter);
    hunter->m_pTarget = nullptr;
    EXPECT_EQ(trace(hunter), deer);
    EXPECT_EQ(world.m_iTraceCount, 4);

    hunter->m_vOrientation.y = 45.0f;
    EXPECT_TRUE(hunter->CanSee({70, kGround, 70}, 200, TraceGround));
    // The point is about 117 away and almost straight ahead, inside both range and cone, so only
    // the ground can hide it.
    EXPECT_FALSE(hunter->CanSee({122, kGround, 123}, 200, TraceGround)) << "behind the hill";
}

TEST_F(DrawnActors, DecalsAreMadeInTheirRecordedPoseAndOnlyOnce)
{
    SActor* wall = Add({10, kGround, 10}, "Test:Crate");
    // The trophy hangs on a wall far from where the wound was recorded, and its animation is at
    // another frame. The wound's line would miss it there, so ApplyDecals has to move the model
    // for the time of the work.
    SActor* trophy = Add({}, WriteRoundabout());
    wall->AttachChild(trophy);
    QFMHandle& model = *trophy->GetModel();
    model.PlayAnimationAtFrame(0, 2);
    model.SetLoop(0, true);
    model.SetAnimationSpeed(0, 0.5f);

    const SActorDecal wound{.actorPosition = {70, 4, 70},
                            .actorScale = 6553,
                            .point = {70, 4.5f, 60},
                            .direction = {70, 4.5f, 70},
                            .size = 13107,
                            .texture = TestWorld::kGrass};
    trophy->m_lDecals.assign(3, wound);
    trophy->ApplyDecals();
    // The second call must add nothing, or there would be six decals.
    trophy->ApplyDecals();
    ASSERT_EQ(model.GetDecalCount(), 3);
    EXPECT_FALSE(model.GetDecals()[0]->faces.empty());
    trophy->m_lDecals.assign(20, wound);
    trophy->ApplyDecals();
    EXPECT_EQ(model.GetDecalCount(), SActorDecal::kMaxOnModel);

    // Whatever ApplyDecals changed for the recorded pose must be back: carrier, position, frame,
    // looping and speed.
    EXPECT_EQ(trophy->GetParent(), wall);
    EXPECT_EQ(trophy->m_oDesc.position, SVector{});
    EXPECT_EQ(model.GetFramePosition(0), 2);
    EXPECT_TRUE(model.IsAnimationPlaying() && model.IsLooping(0));
    EXPECT_EQ(model.GetAnimationSpeed(0), 0.5f);
}

} // namespace
