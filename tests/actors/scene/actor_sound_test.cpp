/*
 * Plays a generated wave through actors and checks what a listener gets: volume, pan, looping,
 * pauses between repeats, and the position of a 3D sound. SetUp writes the wave and starts the
 * sound manager, AddCall hangs a sound on an actor, and UpdateSounds makes it start, follow its
 * source or be dropped. Sound time passes only when the test renders output, so a sound ends at
 * PlayToTheEnd and not by waiting. The last test builds a whole session and takes it apart in
 * several orders, to show that actors, sounds, world and renderer let go of one another.
 */
#include "actors/session/game_items.h"
#include "audio/manager/sound.h"
#include "core/settings/sound_data.h"
#include "platform/sound/test_output.h"
#include "sample/authoring/wave_writer.h"
#include "tests/actors/scene/scene_fixture.h"

namespace {

class ActorSound : public testing::Test {
protected:
    static constexpr int kWaveFrames = 2000;

    void SetUp() override
    {
        WriteWave("call.wav", std::vector(kWaveFrames, 0.5f));
        ASSERT_TRUE(items.m_pSound->Init(&area.catalog, &settings, items.m_pSoundNames.get()));
    }

    // The delays choose how the sound repeats: -1 plays it once and drops it, 0 loops it, and 2 to
    // 4 waits that many seconds before each playing. The result is null when the actor refuses the
    // sound.
    SActorSound* AddCall(SActor& source, float shortestDelay, float longestDelay, bool in3D = false)
    {
        auto sound = std::make_unique<SActorSound>(items.m_pSound.get(), &source);
        sound->m_sName = "call.wav";
        sound->m_bIn3D = in3D;
        sound->m_fShortestDelay = shortestDelay;
        sound->m_fLongestDelay = longestDelay;
        sound->SetBufferGetter(
            [this](const char* name, bool is3D) { return items.m_pSound->AcquireGameBuffer(name, is3D); });
        return source.AddSound(std::move(sound));
    }

    // Renders twice the length of the wave, so a sound still playing afterwards must have been
    // looping.
    void PlayToTheEnd() { output.Render(2 * kWaveFrames); }

    // Runs twice in one test, the second time under a world that has been used before. The zone
    // must be saved before StartSession, which gets its map path through the same settings.
    void StartHunt()
    {
        items.m_pRenderer = area.MakeRenderer();
        area.zone.Save(area.settings.mapPath);
        ASSERT_TRUE(items.m_pRenderer->StartSession(SSessionType::Hunt, &area.settings));
        items.m_pRenderer->SetActorDescCallback(DescribeActor);
        items.m_pHuntWorld->Init(items.m_pRenderer.get(), items.m_pSound.get(), area.folder.Path(), 32);
    }

    // Destruction runs upwards through these members: the actors with their sounds go first, then
    // the items whose sound manager those sounds point to, and last the world with the catalog and
    // the folder.
    TestWorld area;
    platform::LoopbackOutput output;
    CSoundData settings;
    SGameItems items;
    SActor listener;
    SActor deer;
};

TEST_F(ActorSound, APlainSoundIsFadedAndPannedUntilItEnds)
{
    // 50.5 is halfway between 1 and 100, since 49.5 / 99 = 0.5, and so the volume below is halfway
    // between 0 and -10000.
    deer.m_vPosition = {50.5f, 0, 0};
    SActorSound* call = AddCall(deer, -1, -1);
    const auto expectHeard = [&](float listenerYaw, int expectedPan) {
        listener.m_vOrientation.y = listenerYaw;
        // An actor's placement is cached, so without this the new yaw would not reach the pan.
        listener.MarkMoved();
        deer.UpdateSounds(&listener, 0.01f);
        int volume = 0, pan = 0;
        ASSERT_TRUE(call->GetBuffer()->GetVolume(volume) && call->GetBuffer()->GetPan(pan));
        EXPECT_EQ(volume, -5000);
        EXPECT_NEAR(pan, expectedPan, 1) << listenerYaw;
    };
    // The deer is on the +x side: to the right at yaw 0, straight ahead at 90 and to the left at
    // 180.
    expectHeard(0, 1500);
    expectHeard(90, 0);
    expectHeard(180, -1500);
    EXPECT_EQ(call->ComputeVolume(1), 0);
    EXPECT_EQ(call->ComputeVolume(101), -10000);

    PlayToTheEnd();
    deer.UpdateSounds(&listener, 0.01f);
    EXPECT_TRUE(deer.m_aSounds.empty());
}

TEST_F(ActorSound, ALoopStopsOutOfEarshotAndStartsAgain)
{
    SActorSound* engine = AddCall(deer, 0, 0);
    // The third distance repeats the first, to show that the loop comes back after it was stopped
    // at 101.
    for (const float distance : {10.0f, 101.0f, 10.0f}) {
        deer.m_vPosition.z = distance;
        deer.MarkMoved();
        deer.UpdateSounds(&listener, 0.01f);
        PlayToTheEnd();
        EXPECT_EQ(engine->IsPlaying(), distance < 100);
        EXPECT_EQ(output.Peak().left > 0.01f, distance < 100);
    }
}

TEST_F(ActorSound, ARepeatedCallWaitsBetweenItsDelays)
{
    SActorSound* call = AddCall(deer, 2, 4);
    for (int round = 0; round < 5; ++round) {
        float waited = 0.0f;
        // The step is a power of two, so the sum of the steps is exact. The limit of 5 ends the
        // loop if the call never starts.
        for (constexpr float kStep = 1.0f / 2048; !call->IsPlaying() && waited < 5.0f; waited += kStep)
            deer.UpdateSounds(&listener, kStep);
        // 3 give or take 1.01 is the range of delays from 2 to 4 with a little slack for the step.
        // The first round is held to it too, so the delay also comes before the first playing.
        EXPECT_NEAR(waited, 3.0f, 1.01f);
        PlayToTheEnd();
    }
}

TEST_F(ActorSound, AnActorKeepsTwoOfANameAndNoneThatCannotPlay)
{
    // Renaming after the sound was accepted has two effects: it no longer counts towards the two
    // of "call.wav", and the next update finds that it cannot play and drops it.
    AddCall(deer, 0, 0)->m_sName = "missing.wav";
    EXPECT_TRUE(AddCall(deer, 0, 0) && AddCall(deer, 0, 0));
    EXPECT_EQ(AddCall(deer, 0, 0), nullptr);
    deer.UpdateSounds(&listener, 0.01f);
    ASSERT_EQ(deer.m_aSounds.size(), 2u);

    // One call removes both sounds, as they share the name.
    deer.RemoveSound(deer.m_aSounds[0]->GetName());
    EXPECT_TRUE(deer.m_aSounds.empty());
    EXPECT_LT(output.Peak().left, 0.01f);
}

TEST_F(ActorSound, AWholeHuntComesApartWithoutATrace)
{
    StartHunt();
    SActorWorld& world = *items.m_pHuntWorld;
    const auto add = [&](const SVector& position, SActor* parent = nullptr) {
        SActor* actor = world.CreateActor(false);
        actor->SetModelName("Test:Crate");
        world.InsertActor(actor, &position);
        if (parent) {
            // The group is looked up in the parent's model, so the parent must have its model
            // before a child is attached.
            actor->SetAttachmentGroup(parent->GetModel()->FindGroup("Top"));
            parent->AttachChild(actor);
        }
        return actor;
    };
    SActor* truck = add({40, 4, 40});
    SActor* hunter = add({}, truck);
    SActor* rifle = add({}, hunter);
    SActor* buck = add({60, 4, 40});
    world.SetCamera(hunter);
    hunter->m_pTarget = buck;
    EXPECT_EQ(items.GetMapDescription(), "Test Meadow, ");

    SActorSound* shot = AddCall(*rifle, 0, 0, true);
    const auto expectHeardAt = [&](SActor* hearer, const SVector& expected) {
        rifle->UpdateSounds(hearer, 0.01f);
        ASSERT_EQ(shot->GetBuffer()->GetType(), kSoundType3D);
        SVector position;
        static_cast<SDXSound3DBuffer*>(shot->GetBuffer())->GetPosition(position);
        EXPECT_TRUE(IsNear(position, expected));
    };
    // The buck hears the rifle at its eye: the truck stands at 4, each of the two "Top" groups
    // adds 1, and the eye is 1.875 higher. The truck carries the rifle, so it hears the shot at
    // its own eye instead.
    expectHeardAt(buck, {40, 6 + 1.875f, 40});
    expectHeardAt(truck, {40, 4 + 1.875f, 40});

    // The last two positions are off the map, so the buck is deleted after its link has left the
    // grid.
    for (const float x : {100.0f, 300.0f, 600.0f}) {
        buck->m_vPosition.x = x;
        world.RelinkActor(buck, buck->m_vPosition);
    }
    world.DeleteActor(buck, false);
    EXPECT_EQ(world.GetActorCount(), 3);
    // Only the truck is linked, because the hunter and the rifle are carried.
    EXPECT_EQ(CountLinks(*items.m_pRenderer), 1);
    // A trace skips the tracer's target, so this would touch the deleted buck if the hunter still
    // pointed to it.
    world.Trace(hunter, {60, 5, 40}, {40, 5, 40}, 0, 0, TraceObjects);

    // The buffers go while the rifle still has its shot, so Clear then destroys a sound whose
    // buffer was released before it.
    items.m_pSound->ReleaseGameBuffers();
    world.Clear();
    EXPECT_EQ(CountLinks(*items.m_pRenderer), 0);

    // The renderer is replaced under living actors, as when the display restarts.
    world.Init(items.m_pRenderer.get(), nullptr, area.folder.Path(), 32);
    truck = add({40, 4, 40});
    world.SetCamera(add({}, truck));
    EXPECT_TRUE(items.ReleaseRenderer());
    EXPECT_EQ(world.GetActorCount(), 2);
    EXPECT_FALSE(truck->GetModel()->HasModel());
    // Marking the camera as moved makes UpdateCamera work out its placement again, now with
    // neither renderer nor model.
    world.GetCamera()->MarkMoved();
    world.UpdateCamera(60);
    EXPECT_EQ(items.GetMapDescription(), "???");
    StartHunt();
    EXPECT_EQ(CountLinks(*items.m_pRenderer), 0);
}

} // namespace
