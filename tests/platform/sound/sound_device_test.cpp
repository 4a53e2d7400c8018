/*
 * Plays known samples into an output that the test renders itself, then compares levels, positions
 * and result codes with values worked out by hand. In the fixture's tests sound time passes only
 * while the output renders, so a count of frames says exactly how far a buffer has played. The
 * last tests leave the fixture aside and check the mixer's context, opening ahead of need and the
 * process environment.
 */
#include "platform/sound/mixer.h"
#include "platform/sound/sound_device.h"
#include "platform/sound/test_output.h"
#include "platform/system/message_box.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// A buffer accepts only the controls named in its flags: SetPan on a spatial one is refused.
constexpr uint32_t kPlain = kSoundControlVolume | kSoundControlPan | kSoundControlFrequency;
constexpr uint32_t kSpatial = kSoundControlVolume | kSoundControl3D | kSoundMuteAtMaxDistance;
// 16384 / 32768 is the level 0.5 that most expectations start from.
constexpr int16_t kHalfScale = 16384;
constexpr float kTolerance = 0.0005f;

auto IsLevel(float left, float right)
{
    return testing::FieldsAre(testing::FloatNear(left, kTolerance), testing::FloatNear(right, kTolerance));
}

class SoundDeviceTest : public testing::Test {
protected:
    std::unique_ptr<SoundBuffer> Make(const std::vector<int16_t>& samples, uint32_t flags = kPlain,
                                      uint16_t channels = 1)
    {
        std::unique_ptr<SoundBuffer> buffer;
        // The size is in bytes, two for each 16-bit sample, whatever the number of channels.
        EXPECT_EQ(device->CreateBuffer(WaveFormat::Pcm(22050, 16, channels), samples.size() * 2, flags, buffer),
                  SoundResult::Ok);
        std::span<uint8_t> bytes;
        buffer->Lock(bytes);
        std::memcpy(bytes.data(), samples.data(), bytes.size());
        buffer->Unlock();
        return buffer;
    }

    std::unique_ptr<SoundBuffer> Steady(uint32_t flags = kPlain)
    {
        // A constant level makes the peak equal the gain times 0.5, wherever in the buffer the
        // rendering falls.
        return Make(std::vector<int16_t>(1000, kHalfScale), flags);
    }

    static void Move(SoundBuffer& buffer, SoundVector to, Apply apply = Apply::Immediate)
    {
        buffer.Place([=](SoundPlacement& placement) { placement.position = to; }, apply);
    }

    // Members are built in this order and destroyed in reverse, so the output is there before the
    // device opens and until after it has closed.
    LoopbackOutput output;
    std::unique_ptr<SoundDevice> device = SoundDevice::Open();
};

TEST_F(SoundDeviceTest, VolumeLowersBothChannelsAndPanOnlyOne)
{
    // Volume and pan are hundredths of a decibel: -2000 is -20 dB, a factor of 0.1, so 0.5 becomes
    // 0.05. A pan of 2000 takes another 20 dB from the left only, giving 0.005, and -10000 is
    // silence.
    const struct {
        int volume;
        int pan;
        float left;
        float right;
    } cases[] = {
        {0, 0, 0.5f, 0.5f},           {-2000, 0, 0.05f, 0.05f}, {0, -10000, 0.5f, 0.0f},
        {-2000, 2000, 0.005f, 0.05f}, {-10000, 0, 0.0f, 0.0f},
    };
    const auto buffer = Steady();
    buffer->Play(kPlayLooping);
    for (const auto& c : cases) {
        buffer->SetVolume(c.volume);
        buffer->SetPan(c.pan);
        EXPECT_THAT(output.Peak(), IsLevel(c.left, c.right)) << c.volume << " " << c.pan;
    }
}

TEST_F(SoundDeviceTest, StereoKeepsItsChannelsApart)
{
    const auto buffer = Make({kHalfScale, 0, 0, -kHalfScale, 8192, 4096}, kPlain, 2);
    buffer->Play();
    // Three frames were written and the buffer does not loop, so the fourth is silent.
    EXPECT_THAT(output.Render(4),
                testing::ElementsAre(IsLevel(0.5f, 0), IsLevel(0, -0.5f), IsLevel(0.25f, 0.125f), IsLevel(0, 0)));
}

TEST_F(SoundDeviceTest, PlayingContinuesStoppingKeepsThePlaceAndTheEndRewinds)
{
    const auto buffer = Steady();
    buffer->Play();
    output.Render(100);
    // Playing again does not start over. The two renders before the stop use 200 samples, which is
    // byte 400, and the one after it adds nothing.
    buffer->Play();
    output.Render(100);
    buffer->Stop();
    output.Render(100);
    EXPECT_EQ(buffer->Status(), 0u);
    EXPECT_EQ(buffer->Position(), 400u);

    // Twice the rate uses 200 samples in 100 frames, which moves the position by 400 bytes to 800.
    buffer->SetFrequency(44100);
    buffer->Play();
    output.Render(100);
    EXPECT_EQ(buffer->Position(), 800u);
    buffer->SetPosition(0);
    EXPECT_EQ(buffer->Status(), kStatusPlaying);
    // At double rate the 1000 samples last 500 frames, so 600 run past the end, where the buffer
    // stops and goes back to the start.
    output.Render(600);
    EXPECT_EQ(buffer->Status(), 0u);
    EXPECT_EQ(buffer->Position(), 0u);
}

TEST_F(SoundDeviceTest, DuplicatesShareSamplesOutliveTheirSourceAndAreNotLimited)
{
    auto source = Steady();
    std::vector<std::unique_ptr<SoundBuffer>> copies;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(copies.emplace_back(source->Duplicate())->Play(), SoundResult::Ok) << i;
        // After each hundred copies, 1100 frames let the 1000-sample sounds run out. All the
        // copies stay alive, but no more than a hundred play at once.
        if (i % 100 == 99)
            output.Render(1100);
    }

    copies.front()->Play(kPlayLooping);
    std::span<uint8_t> bytes;
    source->Lock(bytes);
    // Two bytes of 0x20 make the sample 0x2020, or 8224, and 8224 / 32768 is 0.251. The looping
    // copy has to play this new level although only the source was written.
    std::ranges::fill(bytes, 0x20);
    source->Unlock();
    source.reset();
    // The copy goes on sounding after both its source and the device are gone.
    device.reset();
    EXPECT_THAT(output.Peak(), IsLevel(0.251f, 0.251f));
}

TEST_F(SoundDeviceTest, SoundsIn3DAreLeftHandedFadeWithDistanceAndEndAtTheirMaximum)
{
    const auto buffer = Steady(kSpatial);
    buffer->Place([](SoundPlacement& placement) { placement.minDistance = 2, placement.maxDistance = 10; },
                  Apply::Immediate);
    buffer->Play(kPlayLooping);
    // Up to the minimum distance the level is full, then it falls as minimum / distance: 2 / 4 *
    // 0.5 = 0.25 and 2 / 10 * 0.5 = 0.1. Past 10 the mute flag cuts it off. Positive x is heard on
    // the right.
    const struct {
        float x;
        float left;
        float right;
    } cases[] = {{1, 0, 0.5f}, {-4, 0.25f, 0}, {10, 0, 0.1f}, {10.5f, 0, 0}};
    for (const auto& c : cases) {
        Move(*buffer, {c.x, 0, 0});
        EXPECT_THAT(output.Peak(), IsLevel(c.left, c.right)) << c.x;
    }

    // Facing +x, +z is on the left. Walking up to the sound brings it into earshot.
    Move(*buffer, {0, 0, 20});
    // From the origin the sound is 20 away, past its maximum of 10. At z = 19 the distance is 1,
    // within the minimum, so it is at full level.
    device->Listener().Place(
        [](ListenerPlacement& listener) {
            listener.front = {1, 0, 0}, listener.position.z = 19;
        },
        Apply::Immediate);
    EXPECT_THAT(output.Peak(), IsLevel(0.5f, 0));
}

TEST_F(SoundDeviceTest, DeferredChangesWaitForTheCommit)
{
    const auto buffer = Steady(kSpatial);
    Move(*buffer, {1, 0, 0});
    buffer->Play(kPlayLooping);
    Move(*buffer, {-3, 0, 0}, Apply::Deferred);
    device->Listener().Place([](ListenerPlacement& listener) { listener.position.x = -1; }, Apply::Deferred);
    // An immediate change to the same buffer must not carry the waiting position along with it.
    buffer->Place([](SoundPlacement& placement) { placement.maxDistance = 50; }, Apply::Immediate);
    EXPECT_THAT(output.Peak(), IsLevel(0, 0.5f));
    // Both moves take effect together: -3 seen from -1 is 2 to the left, which halves 0.5 to 0.25.
    // Either move alone would give another level or side.
    device->Listener().Commit();
    EXPECT_THAT(output.Peak(), IsLevel(0.25f, 0));
}

TEST_F(SoundDeviceTest, RefusesWhatItCannotPlay)
{
    // In order: a stereo sound cannot be placed in space, one byte is half a sample, and then come
    // 24-bit samples, a rate of zero and a block size of zero.
    const struct {
        WaveFormat format;
        size_t size;
        uint32_t flags;
        SoundResult result;
    } cases[] = {
        {WaveFormat::Pcm(22050, 16, 2), 400, kSpatial, SoundResult::InvalidParameter},
        {WaveFormat::Pcm(22050, 16, 1), 1, kPlain, SoundResult::InvalidParameter},
        {WaveFormat::Pcm(22050, 24, 1), 300, kPlain, SoundResult::BadFormat},
        {WaveFormat::Pcm(0, 8, 1), 400, kPlain, SoundResult::BadFormat},
        {{WaveFormat::kPcm, 1, 22050, 22050, 0, 8}, 400, kPlain, SoundResult::BadFormat},
    };
    std::unique_ptr<SoundBuffer> buffer;
    for (const auto& c : cases)
        EXPECT_EQ(device->CreateBuffer(c.format, c.size, c.flags, buffer), c.result) << &c - cases;

    buffer = Steady(kSpatial);
    EXPECT_EQ(buffer->SetPan(0), SoundResult::ControlUnavailable);
    // The buffer holds 2000 bytes, so 2000 is the first position past its end.
    EXPECT_EQ(buffer->SetPosition(2000), SoundResult::InvalidParameter);
    // A position that is not a number is ignored, and the old one stays.
    Move(*buffer, {std::nanf(""), 0, 0});
    EXPECT_EQ(buffer->Placement().position, SoundVector{});
}

// OpenAL makes room in each of its voices for every effect send the context allows, and nothing here
// plays through effects.
TEST(Mixer, AllowsNoEffectSends)
{
    const std::shared_ptr<Mixer> mixer =
        Mixer::Create(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, 22050, ALC_FORMAT_CHANNELS_SOFT,
                                                           ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    ASSERT_TRUE(mixer);
    // A start value other than 0 keeps a query that writes nothing from passing.
    ALCint sends = -1;
    alcGetIntegerv(mixer->Device(), ALC_MAX_AUXILIARY_SENDS, 1, &sends);
    EXPECT_EQ(sends, 0);
}

// The host's null output stands in for a sound card.
TEST(SoundDeviceOpenedAhead, IsTakenOverByOpenAndClosedWhenNobodyTakesIt)
{
    SoundDevice::OpenAhead();
    EXPECT_FALSE(ListSoundDrivers().empty());
    // Nobody has taken the device over, so dropping it must leave no current context.
    SoundDevice::DropOpenedAhead();
    EXPECT_EQ(alcGetCurrentContext(), nullptr);

    SoundDevice::OpenAhead();
    const std::unique_ptr<SoundDevice> device = SoundDevice::Open();
    ASSERT_TRUE(device);
    const ALCcontext* context = alcGetCurrentContext();
    EXPECT_NE(context, nullptr);
    // Open has taken the device, so there is nothing left to drop and the context in use must
    // survive.
    SoundDevice::DropOpenedAhead();
    EXPECT_EQ(alcGetCurrentContext(), context);
    EXPECT_TRUE(SoundDevice::Open());
}

// Writing the environment may move its table from under a thread that reads it, as the host's fonts and the
// shader compiler's helper do on threads of their own: sound, opened ahead or not, finds it written already.
TEST(SoundDeviceOpenedAhead, LeavesTheEnvironmentAsItFindsIt)
{
    // Copies the strings, so that the list keeps its values whatever is written to the environment
    // later.
    const auto environment = [] {
        std::vector<std::string> entries;
        for (char** entry = environ; *entry; ++entry)
            entries.emplace_back(*entry);
        return entries;
    };
    const std::vector<std::string> before = environment();
    EXPECT_FALSE(ListSoundDrivers().empty());
    SoundDevice::OpenAhead();
    SoundDevice::DropOpenedAhead();
    std::vector<std::string> written = environment();
    // Entries that were there before are removed, which leaves those added or changed by the calls
    // above.
    std::erase_if(written, [&](const std::string& entry) { return std::ranges::count(before, entry) != 0; });
    EXPECT_THAT(written, testing::IsEmpty());
    if (!IsTracing()) {
        // Nothing was written during this test, so a value found here was set before it began.
        EXPECT_NE(std::getenv("ALSOFT_LOGLEVEL"), nullptr);
    }
}

} // namespace
} // namespace platform
