// Actors and worlds, as far as they need no renderer.
#include "actors/scene/view_model.h"
#include "tests/actors/scene/scene_fixture.h"
#include "tests/support/archive_bytes.h"

#include <gmock/gmock.h>

#include <limits>

namespace {

using testing::ElementsAre;

TEST(Actor, FlagsAreFoundByNameInEitherWord)
{
    SActor actor;
    // Case does not matter in a name: "RUNNING" is set here and read back as "running", and it
    // lands in the movement word as 0x2.
    actor.SetFlag("aquatic", true);
    actor.SetFlag("RUNNING", true);
    actor.SetFlag("Visible", false);
    // This name is in neither word, so setting it changes nothing and reading it gives false.
    actor.SetFlag("Winged", true);
    EXPECT_EQ(actor.m_uFlags, 0x2088B0u);
    EXPECT_EQ(actor.m_uMovementFlags, 0x2u);
    EXPECT_TRUE(actor.GetFlag("running"));
    EXPECT_FALSE(actor.GetFlag("Winged"));
}

TEST(Actor, KeepsItsStoredFormAndReadsTheOlderOne)
{
    // Each vector carries its own index in x, so a field read from the wrong place shows up by its
    // number.
    std::array<SVector, 15> vectors;
    for (int i = 0; i < 15; ++i)
        vectors[i] = {float(i), 0.5f, -1.0f};
    const auto body = [&](int version) {
        return StoreToBytes(version, SString("Buck"), SString("Deer:Buck"), 1.f, 2.f, 3.f, 4.f, 5.f, 6.f, 7.f, 0x11u,
                            0x22u, 8.f, 9.f, vectors);
    };
    auto actor = std::make_unique<SActor>();
    LoadFromBytes(body(1), *actor);
    // Version 1 ends before the target index, so the actor is left without a target.
    EXPECT_EQ(actor->m_iTargetIndex, kNoActor);
    EXPECT_EQ(actor->m_fEnergy, 4.0f);
    EXPECT_EQ(actor->m_fScale, 7.0f);
    EXPECT_EQ(actor->m_vOrientation, vectors[3]);
    EXPECT_EQ(actor->m_vAcceleration, vectors[5]);
    EXPECT_EQ(actor->m_vLockedGive, vectors[12]);

    actor->m_iTargetIndex = 6;
    std::unique_ptr<SActor> loaded;
    LoadFromBytes(StoreToBytes(actor), loaded);
    // Storing writes version 2, which is the same body followed by the target index in four bytes,
    // lowest first: 6 becomes 6, 0, 0, 0.
    std::vector<uint8_t> expected = body(2);
    expected.insert(expected.end(), {6, 0, 0, 0});
    EXPECT_EQ(StoreToBytes(*loaded), expected);
    ExpectEveryTruncationFails<SActor>(expected);
}

TEST(Actor, DebugTextNamesTheQuad)
{
    SActor actor;
    actor.m_vPosition = {40, 0, 70};
    SStringList lines;
    actor.GetDebugText(lines);
    ASSERT_EQ(lines.size(), 12u);
    // The numbers fit squares of 16 units: 40 / 16 gives 2, and 70 / 16 gives 4, which counted
    // down from 128 is 124.
    EXPECT_THAT(std::next(lines.begin())->ToString(), testing::EndsWith("(Quad 2, 124)"));
}

// Centre 350 with a give of 20 allows the arc from 330 through 0 to 10. An angle of 20 goes to 10
// and 300 goes to 330, while 5 is inside and stays. A give of 0 means no limit at all, so 5 is
// left alone although the centre is 90. The result is true only if the angle was changed.
TEST(Actor, AnglesStepToTheNearerEndOfTheirArc)
{
    const struct {
        float centre, give, angle, expected;
    } cases[] = {
        {350, 20, 20, 10}, {350, 20, 5, 5}, {350, 20, 300, 330}, {90, 30, 350, 60}, {90, 30, 200, 120}, {90, 0, 5, 5},
    };
    for (const auto& c : cases) {
        float angle = c.angle;
        EXPECT_EQ(SActor().StepAngle(c.centre, c.give, angle), c.expected != c.angle) << c.angle;
        EXPECT_EQ(angle, c.expected);
    }
}

TEST(Actor, SightHasARangeAndACone)
{
    SActorWorld world;
    SActor* deer = world.CreateActor();
    deer->m_fEyeHeight = 0.0f;
    // At yaw 90 the deer looks along +x. The range excludes its own end, so 9.9 is seen and 10 is
    // not. The cone reaches about 30 degrees to each side: 2.8 across at 5 ahead is 29 degrees and
    // seen, 3 across is 31 and not.
    deer->m_vOrientation.y = 90.0f;
    const struct {
        SVector point;
        bool seen;
    } cases[] = {
        {{9.9f, 0, 0}, true}, {{10, 0, 0}, false}, {{5, 0, 2.8f}, true}, {{5, 0, -3}, false}, {{-5, 0, 0}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(deer->CanSee(c.point, 10, 0), c.seen) << c.point.Format();

    SActor bird;
    bird.m_vPosition = {5, 50, 0};
    // The bird is 50 up but only 5 away on the level, which is inside the range of 10.
    EXPECT_TRUE(deer->CanSee2(&bird, 10, 0)) << "an actor's range is level";
    EXPECT_FALSE(bird.CanSee({5, 52, 1}, 10, 0)) << "without a world";
}

TEST(Actor, ThePlacementIsKeptUntilItIsMarkedMoved)
{
    SActor actor;
    SVector eye, angles;
    // This first call fills the cache, which is why the move on the next line goes unnoticed until
    // MarkMoved.
    actor.GetPlacement(eye, angles);
    actor.m_vPosition.x = 5.0f;
    actor.GetPlacement(eye, angles);
    EXPECT_EQ(eye, (SVector{0, 1.875f, 0}));
    actor.MarkMoved();
    actor.GetPlacement(eye, angles);
    EXPECT_EQ(eye.x, 5.0f);
}

// The first flag lets the search climb to the carriers. Climbing never turns down into another
// branch, so the rifle and the passenger are unrelated although the truck carries both.
TEST(Actor, IsRelatedOnlyAlongItsOwnLine)
{
    SActor truck, hunter, rifle, passenger;
    truck.AttachChild(&hunter);
    truck.AttachChild(&passenger);
    hunter.AttachChild(&rifle);
    EXPECT_TRUE(truck.IsRelated(&rifle, false, true));
    EXPECT_TRUE(rifle.IsRelated(&truck, true, true));
    EXPECT_FALSE(rifle.IsRelated(&truck, false, true));
    EXPECT_FALSE(rifle.IsRelated(&passenger, true, true));
}

TEST(Actor, AFamilyStaysATree)
{
    SActor truck, boat;
    auto hunter = std::make_unique<SActor>();
    truck.AttachChild(hunter.get());
    // Attaching the same child again adds no second entry, and neither an actor itself nor its own
    // carrier is accepted as a child. Without these refusals a walk through the family could go
    // round for ever.
    truck.AttachChild(hunter.get());
    truck.AttachChild(&truck);
    hunter->AttachChild(&truck);
    EXPECT_THAT(*truck.GetChildren(), ElementsAre(hunter.get()));
    EXPECT_EQ(truck.GetParent(), nullptr);
    EXPECT_EQ(hunter->m_uFlags, 0x300001u);

    boat.AttachChild(hunter.get());
    // An actor without children gives a null list and not an empty one. Attaching to the boat has
    // taken the hunter off the truck.
    EXPECT_EQ(truck.GetChildren(), nullptr);
    EXPECT_THAT(boat.m_oDesc.Children(), ElementsAre(&hunter->m_oDesc));
    // The descriptions form a tree of raw pointers beside that of the actors, so a dying child has
    // to take its description out of its carrier's list.
    hunter.reset();
    EXPECT_TRUE(boat.m_oDesc.Children().empty());
}

TEST(Actor, AttachmentsAndTheTargetWaitForTheirActors)
{
    SActorWorld world;
    SActor* truck = world.CreateActor();
    SActor* hunter = world.CreateActor();
    // Entries are actor indices. The truck has 0 and the hunter 1, so entry 1 can be resolved at
    // once, while entry 2 and target 2 wait until the dog takes that index.
    truck->AddAttachment(1);
    truck->AddAttachment(2);
    truck->m_iTargetIndex = 2;
    truck->ResolveAttachments();
    EXPECT_EQ(hunter->GetParent(), truck);
    EXPECT_THAT(truck->m_aAttachments, ElementsAre(2));

    SActor* dog = world.CreateActor();
    // With kDetachEntry set, the entry takes actor 1 off the truck. The same pass attaches the dog
    // and finds the target.
    truck->AddAttachment(1 | kDetachEntry);
    truck->ResolveAttachments();
    EXPECT_THAT(*truck->GetChildren(), ElementsAre(dog));
    EXPECT_EQ(truck->m_pTarget, dog);

    world.DeleteActor(dog, false);
    EXPECT_EQ(truck->m_pTarget, nullptr);
}

TEST(ActorWorld, IndicesAreReusedAndTheHighestFollowsRemovals)
{
    SActorWorld world;
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(world.AddActor(new SActor, true), index);
    world.DeleteActorAt(1, false);
    // The lowest free index is given out first, so the gap at 1 is filled before 3 is used.
    EXPECT_EQ(world.AddActor(new SActor, true), 1);

    world.AddActor(new SActor, true, 40);
    SActor* replacement = new SActor;
    // The actor that held 40 is replaced and gone, so the count is four: 0, 1, 2 and 40.
    world.AddActor(replacement, true, 40);
    EXPECT_EQ(world.GetActorCount(), 4);
    EXPECT_EQ(world.GetHighestIndex(), 40);
    EXPECT_EQ(world.GetActor(39), nullptr);

    world.SetCamera(replacement);
    // The last reference destroys the actor, which takes itself out of the table and the camera.
    // The highest index then falls past the empty entries to 2.
    EXPECT_EQ(replacement->Release(), 0);
    EXPECT_EQ(world.GetCamera(), nullptr);
    EXPECT_EQ(world.GetHighestIndex(), 2);
}

TEST(ActorWorld, RefusesNoActorAndAnIndexOutsideSixteenBits)
{
    SActorWorld world;
    SActor* first = world.CreateActor();
    const struct {
        bool actor;
        int index;
    } cases[] = {{false, kNoActor}, {false, 0},
                 {true, -5},        {true, std::numeric_limits<int>::min()},
                 {true, 32768},     {true, std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        // The stranger lives on the stack and dies at the end of each round, so a refused actor
        // must leave no pointer in the world and get none to it.
        SActor stranger;
        EXPECT_EQ(world.AddActor(c.actor ? &stranger : nullptr, true, c.index), kNoActor) << c.index;
        EXPECT_EQ(stranger.m_pWorld, nullptr);
        EXPECT_EQ(world.GetActorCount(), 1);
        EXPECT_EQ(world.GetHighestIndex(), 0);
        EXPECT_EQ(world.GetActor(0), first);
    }
    auto* last = new SActor;
    EXPECT_EQ(world.AddActor(last, true, 32767), 32767);
    EXPECT_EQ(world.GetActor(32767), last);
}

TEST(ActorWorld, ExternallyOwnedActorsOutliveIt)
{
    // Both are declared outside the block, so they are still alive when the world is destroyed.
    // The flag keeps the world from deleting them.
    SViewModel kept;
    SActor deleted;
    kept.m_bExternallyOwned = deleted.m_bExternallyOwned = true;
    {
        SActorWorld world;
        world.AddActor(&kept, true);
        world.AddActor(&deleted, true);
        // The target, the carrier, the owner and the actor of the time event all belong to the
        // world and die with it, so every one of these pointers has to be cleared in the survivor.
        kept.m_pTarget = world.CreateActor();
        kept.m_pTarget->AttachChild(&kept);
        kept.m_pOwner = world.CreateActor();
        kept.AddTimeEvent(false, world.CreateActor(), 100);
        // An externally owned actor is handed back after it has left the world.
        EXPECT_EQ(world.DeleteActor(&deleted, false), &deleted);
    }
    EXPECT_FALSE(kept.m_pWorld || kept.m_pTarget || kept.GetParent() || kept.m_bLinked);
    EXPECT_EQ(kept.m_pOwner, nullptr);
    EXPECT_TRUE(kept.m_lTimeEvents.empty());
}

TEST(ActorWorld, NamesMatchAnywhereInAnyCase)
{
    SActorWorld world;
    for (const auto& [name, z] : {std::pair{"Hunter", 0.f}, {"WT_Deer1", 30.f}, {"Crow", 5.f}, {"MuleDEER", -20.f}}) {
        SActor* actor = world.CreateActor();
        actor->m_sName = name;
        actor->m_vPosition.z = z;
    }
    EXPECT_EQ(world.CountActorsByName("deer"), 2);
    // An empty name matches nobody, though it is part of every name.
    EXPECT_EQ(world.CountActorsByName(""), 0);
    // The search starts behind the given index and wraps round: from 1 it finds 3, and from 3 it
    // finds 1.
    EXPECT_EQ(world.FindActorByName(1, "deer"), 3);
    EXPECT_EQ(world.FindActorByName(3, "deer"), 1);
    // Actor 3 is 20 away from the hunter and actor 1 is 30 away. Unlike the search above, this one
    // also considers the actor it starts from, so 1 finds itself.
    EXPECT_EQ(world.FindNearestByName(0, "deer"), 3);
    EXPECT_EQ(world.FindNearestByName(1, "deer"), 1);

    SActor* hunter = world.GetActor(0);
    // With false the range of 1 is ignored, and the crow is found 5 away. With true the actor must
    // be in sight: the deer at -20 is behind the hunter, so the one at 30 is found, and a range of
    // 25 leaves none.
    EXPECT_EQ(world.FindNearestActor(hunter, 1, false, nullptr), world.GetActor(2));
    EXPECT_EQ(world.FindNearestActor(hunter, 100, true, "deer"), world.GetActor(1));
    EXPECT_EQ(world.FindNearestActor(hunter, 25, true, "deer"), nullptr);

    world.DeleteActorsByName("deer");
    EXPECT_EQ(world.GetActorCount(), 2);
}

TEST(ActorWorld, AFollowerTrailsItsLeaderUntilThatIsDestroyed)
{
    SActorWorld world;
    SActor* follower = world.CreateActor();
    SActor* leader = world.CreateActor();
    follower->m_vOrientation.y = 90.0f;
    leader->m_vPosition = {10, 1, 10};
    world.SetFollow(0, 1, 4);
    world.PostUpdate();
    // The distance of 4 is laid off against the follower's own yaw. It faces +x, so it stands at
    // 10 - 4 = 6.
    EXPECT_TRUE(IsNear(follower->m_vPosition, {6, 1, 10}));

    leader->SetFlag(SActorFlag::DestroyMe, true);
    world.PostUpdate();
    EXPECT_EQ(world.GetActorCount(), 1);
    EXPECT_EQ(world.m_iFollowerIndex, kNoActor);
}

} // namespace
