#include "audio/manager/sound.h"
#include "audio/manager/sound_clock.h"
#include "core/resources/catalog.h"
#include "core/settings/sound_data.h"
#include "core/values/data_collection.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "platform/sound/test_output.h"
#include "platform/system/clock.h"
#include "sample/authoring/wave_writer.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace {

using platform::Apply;

class SoundManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::MakeFolder("Sounds");
        WriteWave("Sounds\\Snort.wav", std::vector(10240, 0.5f));
        WriteWave("Sounds\\wind.wav", std::vector(10240, 0.25f), {.channels = 2});
        catalog.SearchPaths().emplace_back(platform::CurrentFolder());
        catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Sound, "Deer", "Sounds", "snort"));
        ASSERT_TRUE(Start());
    }

    bool Start() { return sound.Init(&catalog, &settings, &names); }

    SDXSoundBuffer* Play(std::string_view reference, bool in3D, uint32_t flags = 0)
    {
        SDXSoundBuffer* buffer = sound.AcquireGameBuffer(reference, in3D);
        if (buffer)
            buffer->Play(flags);
        return buffer;
    }

    // With different sounds, all playing.
    std::vector<SDXSoundBuffer*> ReachThe3DLimit()
    {
        std::vector<SDXSoundBuffer*> buffers;
        for (int i = 0; i < 8; ++i) {
            const std::string path = FormatText("call%d.wav", i);
            WriteWave(path, std::vector(100, 0.0f));
            EXPECT_EQ(buffers.emplace_back(Play(path, true, platform::kPlayLooping))->GetType(), kSoundType3D);
        }
        return buffers;
    }

    TempFolder folder;
    platform::TestClock clock{0, 0xFFFFFFFF - 200};
    platform::LoopbackOutput output;
    SCatalog catalog;
    CSoundData settings;
    SDataCollection names;
    SSound sound;
};

TEST_F(SoundManagerTest, EveryFormOfReferenceReachesTheSameSound)
{
    const int id = sound.RegisterGroupSound("Deer", "snort");
    EXPECT_EQ(id, 1);
    for (const char* reference : {"deer:SNORT:x", "Deer-snort--2-0", "id;Deer-snort--2-0"})
        EXPECT_EQ(sound.RegisterSound(reference), id) << reference;
    EXPECT_EQ(sound.RegisterSound(folder.Path("sounds\\snort.WAV")), id);
    for (const char* reference : {"Deer:bleat", "id;Deer", "Elk-bugle--2-0", "missing.wav", ""})
        EXPECT_EQ(sound.RegisterSound(reference), -1) << reference;

    names.Set("Deer:snort", "");
    EXPECT_EQ(sound.AcquireGameBufferByIndex(1, false), sound.AcquireGameBuffer("Deer-snort--2-0", false));
    EXPECT_NE(sound.AcquireGameBufferByIndex(1, false), nullptr);
    EXPECT_EQ(sound.AcquireGameBufferByIndex(0, false), nullptr);
    EXPECT_EQ(sound.AcquireGameBufferByIndex(2, false), nullptr);
}

TEST_F(SoundManagerTest, AFileOutsideTheGameIsNotPlayed)
{
    const std::filesystem::path game = std::filesystem::current_path();
    const std::string outsideName = game.filename().string() + "-outside";
    const std::filesystem::path outside = game.parent_path() / outsideName;
    std::filesystem::create_directories(outside);
    std::filesystem::copy_file(game / "Sounds" / "Snort.wav", outside / "snort.wav");
    for (const std::string& reference :
         {"..\\" + outsideName + "\\snort.wav", platform::FromHostPath((outside / "snort.wav").string())})
        EXPECT_EQ(Play(reference, false), nullptr) << reference;
    std::filesystem::remove_all(outside);
    EXPECT_NE(Play("Sounds\\..\\Sounds\\snort.wav", false), nullptr);
}

TEST_F(SoundManagerTest, InterfaceSoundsPlayWhileLoadedAlsoAcrossARestart)
{
    const int snort = sound.RegisterSound("Deer:snort");
    const int wind = sound.RegisterSound("Sounds\\wind.wav");
    EXPECT_FALSE(sound.PlayAppSound(snort));
    ASSERT_EQ(sound.LoadAppSound(snort), snort);
    ASSERT_EQ(sound.LoadAppSound(wind), wind);
    ASSERT_TRUE(Start());

    EXPECT_TRUE(sound.PlayAppSound(snort, 0, false, -2000, -10000));
    EXPECT_THAT(output.Peak(), testing::FieldsAre(testing::FloatNear(0.05f, 0.001f), testing::Le(0.001f)));
    uint32_t position = 1;
    sound.PlayAppSound(snort, 0, true);
    sound.FindAppBuffer(snort)->GetCurrentPosition(position);
    EXPECT_EQ(position, 0u);

    sound.UnloadAppSoundsExcept(std::array{wind});
    EXPECT_FALSE(sound.IsAppSoundPlaying(snort));
    EXPECT_EQ(sound.GetAppSoundDuration(wind), 232);
    EXPECT_EQ(sound.FindAppBuffer(3), nullptr);
}

TEST_F(SoundManagerTest, WithFourCopiesPlayingAFifthRequestRewindsTheFurthest)
{
    std::vector<SDXSoundBuffer*> copies;
    for (int i = 0; i < 4; ++i) {
        copies.push_back(Play("Deer:snort", false, i == 0 ? platform::kPlayLooping : 0));
        output.Render(100);
    }
    EXPECT_EQ(std::set(copies.begin(), copies.end()).size(), 4u);

    // The first has played furthest, but it loops.
    for (SDXSoundBuffer* furthest : {copies[1], copies[2]}) {
        ASSERT_EQ(sound.AcquireGameBuffer("Deer:snort", false), furthest);
        uint32_t position = 1;
        furthest->GetCurrentPosition(position);
        EXPECT_EQ(position, 0u);
        EXPECT_TRUE(furthest->IsPlaying());
    }
    sound.StopGameSound("Deer:snort");
    EXPECT_EQ(sound.AcquireGameBuffer("Deer:snort", false), copies[0]);

    for (SDXSoundBuffer* copy : copies)
        copy->Play(platform::kPlayLooping);
    EXPECT_EQ(sound.AcquireGameBuffer("Deer:snort", false), nullptr);
}

TEST_F(SoundManagerTest, AtThe3DLimitRequestsComeBackPlainAndStayWithinTheLimitOfCopies)
{
    ReachThe3DLimit();
    std::set<SDXSoundBuffer*> copies;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ((*copies.insert(Play("Deer:snort", true)).first)->GetType(), kSoundTypePlain);
    EXPECT_EQ(copies.size(), 4u);
    EXPECT_EQ(sound.GetGameBuffers().size(), 12u);
}

TEST_F(SoundManagerTest, AnIdle3DBufferIsTakenOverButNotForAStereoSound)
{
    SDXSoundBuffer* idle = ReachThe3DLimit()[3];
    idle->Stop();
    EXPECT_EQ(sound.AcquireGameBuffer("Sounds\\wind.wav", true)->GetType(), kSoundTypePlain);

    ASSERT_EQ(Play("Deer:snort", true), idle);
    EXPECT_TRUE(static_cast<SDXSound3DBuffer*>(idle)->SetPosition(1, 0, 0, Apply::Immediate));
    EXPECT_NEAR(output.Peak().right, 0.5f, 0.001f);
}

TEST_F(SoundManagerTest, ACopyWhoseLastCallFailedIsStillPlayingAndKeptSo)
{
    settings.snd_idleremovetime = 1;
    Start();
    std::vector<SDXSoundBuffer*> removed;
    sound.SetRemovalCallback([&](SDXSoundBuffer* buffer) { removed.push_back(buffer); });
    for (SDXSoundBuffer* placed : ReachThe3DLimit())
        EXPECT_FALSE(placed->SetPan(100)); // a 3D buffer has no pan
    EXPECT_EQ(Play("Deer:snort", true)->GetType(), kSoundTypePlain);

    clock.Advance(1001);
    sound.Update();
    EXPECT_THAT(removed, testing::IsEmpty());
}

TEST_F(SoundManagerTest, TheSettingsChooseThe3DLimitOrNo3DAtAll)
{
    settings.snd_3dsoftware = 0;
    settings.snd_driver = "removed";
    Start();
    EXPECT_EQ(settings.snd_driver, "");
    ReachThe3DLimit();
    EXPECT_EQ(Play("Deer:snort", true)->GetType(), kSoundType3D);

    settings.snd_3denabled = 0;
    EXPECT_FALSE(sound.Init(nullptr, &settings, nullptr));
    EXPECT_EQ(Play("Deer:snort", true)->GetType(), kSoundTypePlain);
}

TEST_F(SoundManagerTest, ASoundThatCannotBeMadeIsNeverListed)
{
    folder.Write("broken.wav", "RIFF");
    WriteWave("slow.wav", std::vector(100, 0.0f), {.rate = 1});
    for (const bool in3D : {false, true, false}) {
        EXPECT_EQ(sound.AcquireGameBuffer("broken.wav", in3D), nullptr);
        EXPECT_EQ(sound.AcquireGameBuffer("slow.wav", in3D), nullptr);
    }
    EXPECT_THAT(sound.GetGameBuffers(), testing::IsEmpty());
    const int id = sound.RegisterSound("slow.wav");
    EXPECT_EQ(sound.LoadAppSound(id), 0);
    EXPECT_FALSE(sound.PlayAppSound(id));
}

TEST_F(SoundManagerTest, IdleCopiesAreRemovedAndADuplicateTakesOverTheSamples)
{
    settings.snd_idleremovetime = 10;
    Start();
    std::vector<SDXSoundBuffer*> removed;
    sound.SetRemovalCallback([&](SDXSoundBuffer* buffer) { removed.push_back(buffer); });
    SDXSoundBuffer* source = Play("Deer:snort", false);
    SDXSoundBuffer* duplicate = Play("Deer:snort", false);
    sound.AcquireGameBuffer("Sounds\\wind.wav", false)->Entry().priority = SSoundEntry::kNeverRemoved;
    source->Stop();

    clock.Advance(10000);
    sound.Update();
    EXPECT_THAT(removed, testing::IsEmpty());
    clock.Advance(1);
    sound.Update();
    EXPECT_THAT(removed, testing::ElementsAre(source));
    EXPECT_FALSE(duplicate->Entry().isDuplicate);
    EXPECT_NEAR(output.Peak().left, 0.5f, 0.001f);
}

TEST_F(SoundManagerTest, TheListenerIsCommittedAtTheResolutionsPaceOrByForce)
{
    settings.snd_3dresolution = 0;
    Start();
    auto* buffer = static_cast<SDXSound3DBuffer*>(Play("Deer:snort", true, platform::kPlayLooping));
    buffer->SetPosition(1, 0, 0, Apply::Immediate);
    sound.Update();

    sound.SetListenerPosition({3, 0, 0});
    EXPECT_EQ(sound.GetDistanceToListener(*buffer), 2.0f);
    clock.Advance(499);
    sound.Update();
    EXPECT_NEAR(output.Peak().right, 0.5f, 0.001f);
    clock.Advance(1);
    sound.Update();
    EXPECT_NEAR(output.Peak().left, 0.25f, 0.001f);

    sound.SetListenerOrientation({0, 0, -1});
    EXPECT_TRUE(sound.CommitListener(true));
    EXPECT_NEAR(output.Peak().right, 0.25f, 0.001f);
}

TEST_F(SoundManagerTest, TheReportListsEveryGameBuffer)
{
    sound.LoadAppSound(sound.RegisterSound("Deer:snort"));
    sound.RegisterSound("Sounds\\wind.wav");
    Play("Deer:snort", false);
    sound.AcquireGameBuffer("Deer:snort", false);
    Play("Deer:snort", true)->Entry().priority = 0;
    EXPECT_EQ(sound.GetDebugText(), "Total Buffers: 5 [60 k]  App Buffers: 2 [20 k] (not loaded [20 k])\n"
                                    "Game Buffers: 3 [40 k]  ( 3D: 1 [20 k] )\n"
                                    "  snort [20 k] [X]\n"
                                    "  snort [Dup] [  ]\n"
                                    "  snort [20 k] (3D) [X] *\n");
}

TEST_F(SoundManagerTest, WithoutADeviceOrWithSoundOffEveryCallIsHarmless)
{
    names.Set("Deer:snort", "");
    for (const bool switchedOff : {true, false}) {
        std::optional<platform::MissingOutput> missing;
        if (!switchedOff)
            missing.emplace();
        settings.snd_enabled = !switchedOff;
        SSound silent;
        EXPECT_FALSE(silent.Init(&catalog, &settings, &names));

        const int id = silent.RegisterSound("Deer:snort");
        EXPECT_EQ(silent.LoadAppSound(id), 0);
        EXPECT_FALSE(silent.PlayAppSound(id, platform::kPlayLooping, true, -1, 1) || silent.StopAppSound(id) ||
                     silent.IsAppSoundPlaying(id) || silent.SetAppSoundVolume(id, -1) || silent.SetAppSoundPan(id, 1) ||
                     silent.SetAppSoundFrequency(id, 11025) || silent.GetAppSoundDuration(id) ||
                     silent.FindAppBuffer(id)->Play() || silent.FindAppBuffer(id)->SetCurrentPosition(0) ||
                     silent.AcquireGameBuffer("Deer:snort", true) || silent.AcquireGameBufferByIndex(1, false) ||
                     silent.CommitListener(true) || silent.GetCapsValue(0));
        silent.SetListenerPosition({1, 2, 3});
        silent.SetListenerVelocity({1, 2, 3});
        silent.SetListenerOrientation({1, 0, 0});
        silent.StopGameSound("Deer:snort");
        silent.Update();
        silent.UnloadAppSoundsExcept({});
        silent.ReleaseGameBuffers();
        EXPECT_THAT(silent.GetDebugText(), testing::StartsWith("Total Buffers: 1 [0 k]"));
    }
}

TEST(SoundNames, TheTagIgnoresCase)
{
    EXPECT_EQ(HashSoundName(""), 0);
    EXPECT_EQ(HashSoundName("a"), 33);
    EXPECT_EQ(HashSoundName("AB"), 33 ^ 34 << 1);
}

TEST(HighResolutionClock, FollowsTheCounterUnlessItLeapsAwayFromTheTicks)
{
    const struct {
        std::optional<int64_t> counter;
        uint32_t ticks;
        double seconds;
    } readings[] = {
        {1'000'250, 1000, 0.00025}, {6'000'000, 5950, 5.0},   // a long pause, on which both agree
        {66'000'000, 7000, 6.0},                              // a leap of the counter
        {66'500'000, 7500, 6.5},                              // which is then left out
        {std::nullopt, 8000, 7.0},  {80'000'000, 2000, 20.0}, // the ticks have wrapped
        {std::nullopt, 3000, 21.0},
    };
    SHighResolutionClock clock(1'000'000, 1000);
    for (const auto& reading : readings)
        EXPECT_NEAR(clock.Read(reading.counter, reading.ticks), reading.seconds, 1e-5) << &reading - readings;
}

} // namespace
