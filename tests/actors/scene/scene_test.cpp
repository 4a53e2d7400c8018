// Actors in a hunt: their models, their descriptions, their links and the camera.
#include "actors/scene/view_model.h"
#include "tests/actors/scene/scene_fixture.h"
#include "tests/support/allocation_counter.h"

#include <gmock/gmock.h>

namespace {

using RotateType = SViewModel::RotateType;

class Scene : public SceneTest {
protected:
    void SetUp() override { Start(); }

    SVector GetViewPosition() const
    {
        SVector position;
        area.renderer->GetCameraPosition(position.x, position.y, position.z);
        return position / kRendererUnitsPerZoneUnit;
    }

    // The view model is not inserted, so it has no link in the grid. Tests prepare or tick it
    // directly.
    SViewModel* AddViewModel(std::string_view model)
    {
        SViewModel* arms = world.CreateActor<SViewModel>(false);
        arms->SetModelName(model);
        return arms;
    }
};

TEST_F(Scene, EveryFormOfNameFindsTheModel)
{
    const std::string path = area.folder.Path(TestWorld::kCrateFile);
    const std::string found[] = {"Test:Crate", "Test::Crate:QFM", "Models\\Crate.qfm", "/Models/Crate.qfm",
                                 path,         "id;" + path};
    for (const std::string& name : found)
        EXPECT_NE(world.ResolveResource(name), nullptr) << name;
    // An empty name or source, an unknown model, a wrong type and a doubled leading separator are
    // all refused, while a single leading separator is accepted above.
    for (const char* name : {"", ":Crate", "Test:Barrel", "Test:Crate:Other", "\\\\Models\\Crate.qfm"})
        EXPECT_EQ(world.ResolveResource(name), nullptr) << name;
}

TEST_F(Scene, ADescriptionFollowsTheModelName)
{
    SActor* actor = Add({10, 4, 20}, "Test:Crate");
    const ActorDesc& desc = *actor->PrepareRender();
    EXPECT_EQ(desc.model->GetActiveGroup(), desc.model->FindGroup("Normal"));
    // The description is in renderer units, 16 to a zone unit: 10, 4, 20 becomes 160, 64, 320.
    EXPECT_EQ(desc.position, (SVector{160, 64, 320}));
    // The odd scale marks the loaded model. It survives a name that differs only in case, so
    // nothing was loaded again, and the forced reload brings back 16.
    desc.model->SetUnitScale(3.0f);
    actor->SetModelName("TEST:crate");
    EXPECT_EQ(desc.model->GetUnitScale(), 3.0f);
    actor->ReloadModel(nullptr, true);
    EXPECT_EQ(desc.model->GetUnitScale(), 16.0f);

    // The name of a texture turns the actor into a sprite, drawn as a particle and without a
    // model.
    actor->SetModelName(TestWorld::kGrass);
    EXPECT_EQ(desc.model, nullptr);
    actor->m_fScale = 2.0f;
    actor->SetFlag(SActorFlag::Visible, false);
    actor->PrepareRender();
    // A second sprite with the same texture is prepared in between: the texture is shared in the
    // cache, but the particle must be each actor's own, or the size of 2 would be lost. The first
    // sprite is drawn although its Visible flag is off.
    Add({}, TestWorld::kGrass)->PrepareRender();
    EXPECT_EQ(desc.kind, ActorDesc::Kind::Particles);
    EXPECT_TRUE(desc.Has(ActorDesc::Draw));
    EXPECT_EQ(desc.angles.x, kHalfPi);
    EXPECT_EQ(static_cast<SParticle*>(desc.particleData)->size, 2.0f) << "another sprite has its own size";
    EXPECT_EQ(world.m_aTextureCache.size(), 1u);

    actor->SetModelName("");
    EXPECT_FALSE(actor->PrepareRender()->Has(ActorDesc::Draw));
}

TEST_F(Scene, TheDrawnPitchFollowsTheSlopeOrTheVelocity)
{
    SActor* actor = Add({96, 0, 84}, "Test:Crate");
    actor->m_vOrientation.x = 5.0f;
    // Equal speed forward and up is a climb of 45 degrees. Without the flag the actor's own pitch
    // of 5 is used.
    actor->m_vVelocity = {3, 3, 0};
    const auto drawn = [&] { return actor->PrepareRender()->angles * kDegreesPerRadian; };
    EXPECT_NEAR(drawn().x, 5.0f, 0.01f);
    actor->SetFlag(SActorFlag::PitchToVelocity, true);
    EXPECT_NEAR(drawn().x, 45.0f, 0.01f);

    actor->SetFlag(SMovementFlag::OnGround, true);
    // The height gained over one unit along +z, which is ahead at yaw 0. On the ground this takes
    // the place of the velocity's pitch.
    const float slope = RadiansToDegrees(float(std::atan(world.GroundHeight(96, 85) - world.GroundHeight(96, 84))));
    ASSERT_GT(slope, 10.0f);
    EXPECT_NEAR(drawn().x, slope, 0.01f);

    // Turned to 270, the actor has the same slope at its side, so it appears as roll, while
    // NoPitch holds the pitch at 0.
    actor->m_vOrientation.y = 270.0f;
    actor->SetFlag(SActorFlag::RollToSlope, true);
    actor->SetFlag(SActorFlag::NoPitch, true);
    EXPECT_TRUE(IsNear(drawn(), {0, 270, slope}));

    actor->m_vPosition = {96, 0, 47};
    EXPECT_NE(actor->GetSlopeAngle(90), 0.0f);
    // An actor clipped to the water stands on a level surface wherever the water covers the bed.
    actor->SetFlag(SActorFlag::ClipToWater, true);
    actor->m_vPosition = {96, 0, 44.5f};
    EXPECT_EQ(actor->GetSlopeAngle(90), 0.0f) << "afloat";
}

TEST_F(Scene, PreparingAFamilyAllocatesNothingAndKeepsWhatOthersSet)
{
    SActor* truck = Add({10, 4, 10}, "Test:Crate");
    SActor* hunter = Add({}, "Test:Crate");
    SActor* rifle = Add({}, "Test:Crate");
    hunter->SetAttachmentGroup(1);
    truck->AttachChild(hunter);
    hunter->AttachChild(rifle);
    rifle->SetFlag(SActorFlag::PullToCamera, true);
    world.SetCamera(hunter);
    // Drops the cached placement, so the camera's actor cannot get by with old results while the
    // allocations are counted.
    hunter->MarkMoved();
    truck->m_oDesc.flags = ActorDesc::NeverTraced;

    // Counting starts here, after the models are loaded and the family is joined.
    const AllocationCounter allocations;
    truck->PrepareRender();
    EXPECT_EQ(allocations.Count(), 0u);
    // NeverTraced was set from outside. Preparing may add Draw but must not rebuild the flags from
    // nothing.
    EXPECT_EQ(truck->m_oDesc.flags, ActorDesc::NeverTraced | ActorDesc::Draw);
    EXPECT_EQ(hunter->m_oDesc.parentTagIndex, 1);
}

TEST_F(Scene, ARiderLooksFromItsSeat)
{
    SActor* ride = Add({40, 4, 40}, WriteRoundabout());
    ride->m_vOrientation.y = 30.0f;
    ride->GetModel()->PlayAnimationAtFrame(0, 1);
    SActor* rider = Add({}, "Test:Crate");
    rider->SetAttachmentGroup(ride->GetModel()->FindGroup("Seat"));
    rider->m_vOrientation.y = 10.0f;
    ride->AttachChild(rider);

    SVector eye, angles;
    rider->GetPlacement(eye, angles);
    // The seat is 3 up and, after a quarter turn, at 30 + 90 = 120 degrees and 2 away. The height
    // is 4 + 3 and the eye's 1.875.
    EXPECT_TRUE(IsNear(eye, SVector{40, 7 + 1.875f, 40} + SVector{0, 120, 0}.AnglesToDirection() * 2));
    // The yaws add up along the line: 30 of the ride, 90 of the seat and 10 of the rider. The
    // description keeps only the rider's 10, as it is relative to the seat.
    EXPECT_TRUE(IsNear(angles.AnglesToDirection(), SVector{0, 130, 0}.AnglesToDirection()));
    EXPECT_NEAR(rider->m_oDesc.angles.y, DegreesToRadians(10), 1e-5f);
}

TEST_F(Scene, TheCameraSitsInItsActorOrBehindIt)
{
    area.renderer->SetProjection(60, 45, 1, 1000);
    world.m_fFieldOfViewOffset = 5.0f;
    SActor* hunter = Add({40, 4, 40}, "Test:Crate");
    hunter->m_vOrientation.y = 90.0f;
    world.SetCamera(hunter);
    float fov = 0, secondFov = 0, nearPlane = 0, farPlane = 0;
    area.renderer->GetProjection(fov, secondFov, nearPlane, farPlane);
    EXPECT_EQ(fov, 60.0f) << "no offset is added to 'unchanged'";
    EXPECT_TRUE(IsNear(GetViewPosition(), {40, 5.875f, 40}));
    // The camera is inside the hunter, whose model would block the view. It is drawn again below,
    // once the camera stands off.
    EXPECT_FALSE(hunter->PrepareRender()->Has(ActorDesc::Draw));

    // At yaw 90, 6 back means x 34. Ten down from 5.875 is under the ground, so the camera is
    // raised to 0.2 above it.
    world.m_vCameraOffset = {0, -10, -6};
    world.UpdateCamera(30.0f);
    area.renderer->GetProjection(fov, secondFov, nearPlane, farPlane);
    // 30 and the offset of 5 make 35. The other three values stay as they were.
    EXPECT_THAT((std::array{fov, secondFov, nearPlane, farPlane}), testing::ElementsAre(35, 45, 1, 1000));
    EXPECT_TRUE(IsNear(GetViewPosition(), {34, kGround + 0.2f, 40})) << "lifted out of the ground";
    EXPECT_TRUE(hunter->PrepareRender()->Has(ActorDesc::Draw));
}

TEST_F(Scene, ALinkFollowsItsActorOffTheMapAndBack)
{
    int moves = 0;
    world.SetCallback([&](SActor*, const SVector&, const SVector&) { ++moves; });
    // Finds one link in this cell and one in the whole grid, so the old cell cannot have kept a
    // copy.
    const auto isInCell = [&](uint8_t x, uint8_t z) {
        std::vector<ActorDesc*> found;
        return area.renderer->GetObjectsInCells(x, z, 0, found, false) == 1 && CountLinks(*area.renderer) == 1;
    };
    // The second start is off the map, where the actor waits without a cell until its first move.
    for (const SVector& start : {SVector{16, 0, 16}, SVector{-50, 0, 16}}) {
        SActor* actor = Add(start);
        world.RelinkActor(actor, {100, 4, 20});
        EXPECT_TRUE(isInCell(12, 2));
        world.RelinkActor(actor, {500, 4, 20});
        // The position is remembered even off the map, so the way back starts from the right
        // place.
        EXPECT_EQ(actor->m_vGridPosition.x, 500.0f);
        world.RelinkActor(actor, {60, 4, 60});
        EXPECT_TRUE(isInCell(7, 7));
        world.DeleteActor(actor, false);
    }
    // Two starts with three moves each make six, and the move out of the waiting place is not
    // reported.
    EXPECT_EQ(moves, 5) << "all but the one from the waiting place";
}

TEST_F(Scene, AnActorWhoseLinkIsLostLeavesOnlyByForce)
{
    SActor* first = Add({-50, 0, 0});
    SActor* second = Add({-50, 0, 0});
    // At -50 the renderer has no link to take out, so an unforced removal gives null and the actor
    // stays in the table.
    EXPECT_EQ(world.RemoveActor(first, false), nullptr);
    EXPECT_EQ(world.GetActor(0), first);
    world.DeleteActor(second, true);
    // Repeating the forced delete must neither count the actor down twice nor destroy it twice.
    world.DeleteActor(second, true);
    EXPECT_EQ(world.GetActorCount(), 1);
    EXPECT_EQ(second->m_sName, "Actor") << "it lives until the world is cleared";
}

TEST_F(Scene, AddingAtAUsedIndexReplacesEvenAnActorWhoseLinkIsLost)
{
    world.SetCamera(Add({-50, 0, 0}));
    Add({10, 4, 10});
    // Index 0 is the camera's actor with the lost link, and index 1 is linked normally. The
    // newcomers are not inserted, so no link is left at the end.
    for (const int index : {0, 1}) {
        SActor* newcomer = new SActor;
        world.AddActor(newcomer, false, index);
        EXPECT_EQ(world.GetActor(index), newcomer);
    }
    EXPECT_EQ(world.GetActorCount(), 2);
    EXPECT_EQ(world.GetCamera(), nullptr);
    EXPECT_EQ(CountLinks(*area.renderer), 0);
}

TEST_F(Scene, OnlyActorsThatNobodyCarriesAreLinked)
{
    SActor* truck = Add({10, 4, 10});
    SActor* hunter = Add({20, 4, 20});
    SActor* dog = Add({30, 4, 30});
    SActor* rifle = Add({-50, 0, 0});
    for (SActor* child : {hunter, dog, rifle})
        truck->AttachChild(child);
    // Attaching took the links of the children away, and inserting everybody must not bring them
    // back.
    world.InsertAllActors();
    EXPECT_EQ(CountLinks(*area.renderer), 1);

    // Deleting the actor directly also takes it out of the table and off its carrier.
    delete dog;
    // The rifle started off the map like the actors that need force, but a carried actor has no
    // link to lose, so it goes without.
    world.DeleteActor(rifle, false);
    EXPECT_EQ(world.GetActorCount(), 2);
    EXPECT_EQ(CountLinks(*area.renderer), 1);

    world.DeleteActor(truck, false);
    // The hunter lost its carrier and now needs a link of its own.
    EXPECT_TRUE(hunter->m_bLinked);
    EXPECT_EQ(CountLinks(*area.renderer), 1);

    // Clearing the world destroys the arrow's carrier while the arrow lives on. It must not be
    // linked then, as the hunter was when the truck went.
    SActor arrow; // never in the table
    arrow.m_pWorld = &world;
    hunter->AttachChild(&arrow);
    world.Clear();
    EXPECT_EQ(CountLinks(*area.renderer), 0);
}

TEST_F(Scene, AViewModelTakesItsPoseFromTheCamera)
{
    SViewModel* arms = AddViewModel("Test:Crate");
    arms->m_pOwner = Add({});
    arms->m_pOwner->m_vOffsetPosition = {0, 0, 1};
    arms->m_fOffsetScale = 0.5f;
    arms->m_vOffsetAngles = SVector{0.1f, 0.2f, 0.3f} * kDegreesPerRadian;
    area.Look({}, 0.5f, kHalfPi);
    // Go by the values and not by the names: SyncYaw takes the pitch from the camera, LockOwnerYaw
    // takes the yaw, and SyncPitchAndYaw uses the offset angles alone.
    const std::pair<RotateType, SVector> cases[] = {{RotateType::SyncYaw, {0.5f, 0.2f, 0.3f}},
                                                    {RotateType::SyncPitchAndYaw, {0.1f, 0.2f, 0.3f}},
                                                    {RotateType::LockOwnerYaw, {0.1f, kHalfPi, 0.3f}}};
    for (const auto& [type, angles] : cases) {
        arms->SetRotateType(type);
        EXPECT_TRUE(IsNear(arms->PrepareRender()->angles, angles)) << "without an animation nothing lags";
    }
    // One unit ahead, scaled by 0.5 and by 16 renderer units, is 8. The camera's yaw turns it to
    // +x.
    EXPECT_TRUE(IsNear(arms->m_oDesc.position, {8, 0, 0}));
    EXPECT_EQ(arms->m_oDesc.flags, ActorDesc::Draw);

    world.DeleteActor(arms->m_pOwner, false);
    EXPECT_EQ(arms->m_pOwner, nullptr);
}

TEST_F(Scene, AViewModelsPitchEasesOverInTheTimeOfItsAnimation)
{
    SViewModel* arms = AddViewModel(WriteRoundabout());
    // The length of the playing animation sets the pace of the easing, so one must be playing
    // before the type changes.
    arms->GetModel()->PlayAnimation(0, 1.0f, 0);
    area.Look({}, kTwoPi - 0.4f);
    arms->SetRotateType(RotateType::SyncYaw);
    arms->Tick(1.0f);
    // The pitch of two pi less 0.4 counts the short way round as -0.4. One second of the 4-second
    // cycle takes off a quarter, leaving -0.3. The longer tick after it stops at 0 and does not
    // overshoot.
    EXPECT_NEAR(arms->m_vLag.x, -0.3f, 1e-4f);
    arms->Tick(5.0f);
    EXPECT_EQ(arms->m_vLag.x, 0.0f);

    SStringList lines;
    arms->GetDebugText(lines);
    EXPECT_THAT(lines, testing::Contains("Animation: swing (0) Frame: 0 (Global: 0)"));
}

TEST_F(Scene, ATriggerFiresOnceACycle)
{
    SViewModel* arms = AddViewModel(WriteRoundabout());
    arms->m_aTriggers.push_back({.animation = 0, .framePosition = 3});
    const auto countFirings = [&](uint8_t playFlags, float step, int steps) {
        int fired = 0;
        // The callback refers to this call's local counter, so it is set afresh each time and must
        // not fire after the lambda returns.
        arms->m_fnOnTrigger = [&](SViewModel*, SActor*, const SVMTrigger&) { ++fired; };
        arms->GetModel()->PlayAnimation(0, 1.0f, playFlags);
        for (int i = 0; i < steps; ++i) {
            // The animation moves first, and Tick then looks at what it has passed.
            arms->GetModel()->AdvanceAnimation(step);
            arms->Tick(step);
        }
        return fired;
    };
    // 34 steps of 0.25 are 8.5 seconds. Frame 3 of a 4-second cycle is passed at 3 and at 7.
    EXPECT_EQ(countFirings(kPlayLoop, 0.25f, 34), 2);
    // The first step ends at 2.5 and the second would end at 5, past the end at 4. The trigger at
    // 3 must fire in that step and not again.
    EXPECT_EQ(countFirings(0, 2.5f, 5), 1) << "passed in the step in which the animation ran out";
}

TEST(ViewModel, TimeEventsKeepPaceWithStepsBelowAMillisecond)
{
    SViewModel arms;
    SActor arrow, shell;
    arms.AddTimeEvent(false, &arrow, 250);
    arms.AddTimeEvent(true, &shell, 100);
    // 256 steps of 1/1024 second are exactly 250 milliseconds. Each is less than one millisecond,
    // so rounding every step down would never get there. The check inside the loop shows that
    // after 255 steps, at about 249, the arrow is still visible.
    for (int step = 0; step < 256; ++step) {
        ASSERT_TRUE(arrow.Has(SActorFlag::Visible));
        arms.Tick(1.0f / 1024);
    }
    EXPECT_FALSE(arrow.Has(SActorFlag::Visible));
    EXPECT_TRUE(shell.Has(SActorFlag::Visible));
    EXPECT_TRUE(arms.m_lTimeEvents.empty());
}

} // namespace
