/*
 * Draws frames through the shared fixture and checks which objects are recorded as shadow casters,
 * which slot they get and how long a slot's mesh is kept. The tests link objects around one place,
 * draw, and then read the caster records and slots left by that frame. The slot number is read
 * from the model's render state, so it outlasts a frame and is common to objects that share a
 * model.
 */
#include "tests/world/passes/frame_fixture.h"

namespace {

class ShadowScheduler : public FrameFixture {
protected:
    static constexpr SVector kPlace{500, kGround, 600};

    void SetUp() override
    {
        world.settings.shadowTolvaren = world.settings.shadowAmbient = 1;
        ASSERT_TRUE(world.StartHunt());
        LookAt(kPlace, kPlace + SVector{0, 250, -50});
        world.DrawFrame();
    }

    ActorDesc& LinkCaster(ActorDesc::ModelKind kind = ActorDesc::MapObject)
    {
        ActorDesc& caster = Link(MakeObject(kPlace));
        caster.subKind = kind;
        return caster;
    }

    static int SlotOf(const ActorDesc& object) { return object.model->GetRenderState().shadowSlot; }
    const SD3D6ShadowSlot& Slot(int index) const { return parts.shadows.slots.at(index); }
};

TEST_F(ShadowScheduler, AShadowStartsAtTheFeetAndPointsAwayFromTheSun)
{
    ActorDesc& crate = LinkCaster(ActorDesc::Actor);
    crate.scale = 2;
    // Reads the green of the same pixel without and then with the actor's shadow. A positive
    // result means the spot is darkened, and 0 means no shadow falls there.
    const auto darkening = [&](const SVector& offset) {
        LookAt(kPlace + offset, kPlace + offset + SVector{0, 250, -1});
        clock.Advance(1);
        parts.settings.hunt.shadowTolvaren = 0;
        const int lit = DrawAndRead() >> 8 & 0xFF;
        parts.settings.hunt.shadowTolvaren = 1;
        return lit - static_cast<int>(DrawAndRead() >> 8 & 0xFF);
    };

    for (const int hour : {9, 12, 16}) {
        world.context.gameTime.hour = hour;
        world.DrawFrame();
        const SVector light = renderer.GetTrackKey(1, -1)->direction;
        // Scaled so that the larger part is 1 or -1: a light of (3, -5, 4) gives (0.75, 0, 1), and
        // 20 times that is (15, 0, 20). A negative factor lands on the sunward side.
        const SVector outward = SVector{light.x, 0, light.z} / std::max(std::abs(light.x), std::abs(light.z));
        EXPECT_GT(darkening(outward * 20), 10) << hour;
        EXPECT_EQ(darkening(outward * -24), 0) << hour;
        EXPECT_TRUE(GetState<bool>(platform::RenderState::FogEnable));
    }
}

TEST_F(ShadowScheduler, CastersAreServedInOrderUntilTheSlotsRunOut)
{
    for (int i = 0; i < 85; ++i)
        LinkCaster();
    world.DrawFrame();

    const auto casters = parts.shadows.casters.GetRecords();
    ASSERT_EQ(casters.size(), 80u);
    // Of 85 linked casters 80 are recorded, and those from index 56 on stay in the list without a
    // slot.
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(SlotOf(*casters[i].object), i < 56 ? i : kNoShadowSlot);
    // The indices lie on both sides of the steps in size: 7 and 8, then 23 and 24.
    for (const auto& [index, size] : {std::pair{7, 64}, {8, 32}, {23, 32}, {24, 16}})
        EXPECT_EQ(casters[index].shadowWidth, size);
}

TEST_F(ShadowScheduler, OnlyNearCastersOfASwitchedOnKindAreRegistered)
{
    LinkCaster(ActorDesc::Tree);
    LinkCaster(ActorDesc::MapObject);
    Link(MakeObject(kPlace + SVector{0, 0, 1000}));
    const ActorDesc& actor = LinkCaster(ActorDesc::Actor);
    // This setting governs map objects; the actor's shadow hangs on shadowTolvaren, which stays
    // on.
    parts.settings.hunt.shadowAmbient = 0;
    world.DrawFrame();
    ASSERT_EQ(parts.shadows.casters.GetCount(), 1u);
    EXPECT_EQ(parts.shadows.casters.GetRecords()[0].object, &actor);
}

TEST_F(ShadowScheduler, AMapObjectsShadowLastsATenthOfASecondAndAnActorsOneFrame)
{
    const ActorDesc& rock = LinkCaster(ActorDesc::MapObject);
    const ActorDesc& deer = LinkCaster(ActorDesc::Actor);
    const auto age = [&](const ActorDesc& object) { return platform::Ticks() - Slot(SlotOf(object)).updateTime; };
    const size_t triangles = Draw(Kind::ShadowTriangle).size();

    // At an age of exactly 100 the rock's mesh is still reused and drawn, while the deer's is
    // renewed. One tick more, at 101, renews the rock's too.
    clock.Advance(100);
    EXPECT_EQ(Draw(Kind::ShadowTriangle).size(), triangles);
    EXPECT_EQ(age(rock), 100u);
    EXPECT_EQ(age(deer), 0u);
    clock.Advance(1);
    world.DrawFrame();
    EXPECT_EQ(age(rock), 0u);
}

TEST_F(ShadowScheduler, ACasterThatComesBackLeavesItsFormerSlotToTheNewOwner)
{
    ActorDesc& first = LinkCaster();
    world.DrawFrame();
    first.flags = 0;
    EXPECT_TRUE(Draw(Kind::ShadowTriangle).empty());

    const ActorDesc& second = LinkCaster();
    world.DrawFrame();
    // The hidden object's model still names slot 0, which now belongs to the second. On its return
    // it must take slot 1 and leave the mesh in slot 0 alone.
    ASSERT_EQ(SlotOf(second), SlotOf(first));
    first.flags = ActorDesc::Draw;
    world.DrawFrame();
    EXPECT_EQ(SlotOf(second), 0);
    EXPECT_EQ(SlotOf(first), 1);
    EXPECT_FALSE(Slot(0).mesh.empty());
}

TEST_F(ShadowScheduler, MapObjectsThatShareAnInstanceEachHaveAShadow)
{
    // The copy points to the same model, so SlotOf could not tell the two apart; the slots are
    // read from the caster records instead. The second frame starts with a slot already remembered
    // in the shared state.
    ActorDesc twin = LinkCaster();
    twin.position.x += 200;
    Link(twin);
    for (int frame = 0; frame < 2; ++frame) {
        world.DrawFrame();
        const auto casters = parts.shadows.casters.GetRecords();
        ASSERT_EQ(casters.size(), 2u);
        EXPECT_EQ(casters[0].currentSlot, 0);
        EXPECT_EQ(casters[1].currentSlot, 1);
    }
}

TEST_F(ShadowScheduler, AChildIsShadowedWithItsParentUntilItIsDropped)
{
    ActorDesc& hunter = LinkCaster(ActorDesc::Actor);
    ActorDesc& rifle = MakeObject({0, 16, 0});
    Attach(hunter, rifle);
    world.DrawFrame();
    EXPECT_EQ(SlotOf(rifle), kShadowedWithParent);

    hunter.childCount = 0;
    rifle.position = kPlace;
    Link(rifle);
    world.DrawFrame();
    EXPECT_EQ(SlotOf(rifle), 1);
}

} // namespace
