#include "audio/device/audio_device.h"
#include "audio/device/sound_3d_buffer.h"
#include "audio/device/sound_3d_listener.h"
#include "platform/sound/test_output.h"
#include "sample/authoring/wave_writer.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

using namespace std::string_literals;
using platform::Apply;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t k3DInHardware = 0x200B6;

class SoundBufferTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.Create({.data1 = 99}, SDXSound::Cooperation::Normal, true));
        WriteWave("steady.wav", std::vector(11025, 0.5f));
    }

    TempFolder folder;
    platform::LoopbackOutput output;
    SDXSound device;
};

// The same wave with an extensible format chunk, whose sub-format names the tag that the plain chunk
// had, or a kind of samples that nobody knows.
void MakeExtensible(const TempFolder& folder, const std::string& name, bool known = true)
{
    std::string wave = folder.Read(name);
    ASSERT_EQ(wave.substr(12, 4), "fmt ");
    uint32_t size;
    std::memcpy(&size, &wave[16], sizeof size);
    std::string chunk = wave.substr(20, 16);
    const std::string tag = chunk.substr(0, 2);
    const std::string tail = known ? "\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71"s : "unknown kind!!";
    chunk.replace(0, 2, "\xFE\xFF");
    // Extra size 22, the valid bits as the container's, the front centre speaker.
    chunk += "\x16\0"s + chunk.substr(14, 2) + "\4\0\0\0"s + tag + tail;
    wave.replace(16, 4 + size + size % 2, "\x28\0\0\0"s + chunk);
    const uint32_t riffSize = uint32_t(wave.size() - 8);
    std::memcpy(&wave[4], &riffSize, sizeof riffSize);
    folder.Write(name, wave);
}

TEST_F(SoundBufferTest, AWaveFromAnotherProgramPlaysWithItsOwnSamples)
{
    const struct {
        const char* samples;
        bool extensible;
    } cases[] = {
        {"-b 8", false},
        {"-b 16", false},
        {"-b 16", true},
        // Written with an extensible chunk, as the program does for more than 16 bits.
        {"-b 24", false},
        {"-b 32", false},
        {"-e floating-point -b 32", false},
        {"-e floating-point -b 32", true},
        {"-e floating-point -b 64", false},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.samples) + (c.extensible ? " extensible" : "");
        SCOPED_TRACE(what);
        const std::string commands = "sox -n -r 22050 -c 1 " + std::string(c.samples) +
                                     " tone.wav synth 0.05 sine 441 vol 0.8 && sox tone.wav -t f32 tone.raw";
        ASSERT_EQ(std::system(commands.c_str()), 0);
        if (c.extensible)
            MakeExtensible(folder, "tone.wav");
        const std::string raw = folder.Read("tone.raw");
        const std::span expected(reinterpret_cast<const float*>(raw.data()), raw.size() / sizeof(float));
        ASSERT_GT(expected.size(), 1000u);

        const auto expectTone = [&](SDXSoundBuffer& buffer, float left, float right) {
            ASSERT_TRUE(buffer.Play());
            const auto frames = output.Render(static_cast<int>(expected.size()) + 100);
            for (size_t i = 0; i < expected.size(); ++i) {
                ASSERT_NEAR(frames[i].left, expected[i] * left, 0.001f) << "frame " << i;
                ASSERT_NEAR(frames[i].right, expected[i] * right, 0.001f) << "frame " << i;
            }
            EXPECT_FALSE(buffer.IsPlaying());
        };
        SDXSoundBuffer plain(&device, "tone.wav", true);
        expectTone(plain, 1.0f, 1.0f);
        EXPECT_EQ(plain.GetDuration(), 50);

        SDXSound3DBuffer placed(&device, "tone.wav", true, k3DInHardware);
        ASSERT_TRUE(placed.Setup3D());
        placed.SetPosition(2, 0, 0, Apply::Immediate);
        expectTone(placed, 0.0f, 0.5f);
    }
}

TEST_F(SoundBufferTest, AWaveThatCannotBePlayedSaysWhyInTheLog)
{
    const struct {
        const char* samples;
        const char* name;
        const char* reason;
    } cases[] = {
        {"-e mu-law", "mu_law.wav", "compressed (format 0x0007)"},
        {"-e a-law", "a_law.wav", "compressed (format 0x0006)"},
        {"-e ima-adpcm", "ima_adpcm.wav", "compressed (format 0x0011)"},
        {"-e ms-adpcm", "ms_adpcm.wav", "compressed (format 0x0002)"},
        {"-e gsm-full-rate", "gsm.wav", "compressed (format 0x0031)"},
        {"-e mu-law", "extensible_mu_law.wav", "compressed (format 0x0007)"},
        {"-b 16", "extensible_unknown.wav", "names samples of a kind"},
        {"-b 16 -c 3", "three.wav", "3 channels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string command =
            "sox -n -r 22050 -c 1 " + std::string(c.samples) + " " + c.name + " synth 0.05 sine 441";
        ASSERT_EQ(std::system(command.c_str()), 0);
        if (std::string_view(c.name).starts_with("extensible"))
            MakeExtensible(folder, c.name, !std::string_view(c.name).ends_with("unknown.wav"));
        const auto lines = LogLinesOf([&] {
            SDXSoundBuffer buffer(&device, folder.Path(c.name), true);
            EXPECT_FALSE(buffer.IsLoaded());
            EXPECT_FALSE(buffer.Play());
        });
        EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr(folder.HostPath(c.name)), HasSubstr(c.reason))));
    }
}

TEST_F(SoundBufferTest, TheVolumeIsHeardClampedAndOutlastsUnloading)
{
    SDXSoundBuffer buffer(&device, "steady.wav", true);
    const struct {
        int volume;
        float level;
    } cases[] = {{500, 0.5f}, {-20000, 0.0f}, {-2000, 0.05f}};
    for (const auto& c : cases) {
        EXPECT_TRUE(buffer.SetVolume(c.volume));
        buffer.Cleanup();
        ASSERT_TRUE(buffer.CreateBuffer() && buffer.Play());
        EXPECT_NEAR(output.Peak().left, c.level, 0.001f);
        int volume = 0;
        EXPECT_TRUE(buffer.GetVolume(volume));
        EXPECT_EQ(volume, c.volume);
    }
}

TEST_F(SoundBufferTest, AFailedCallIsNamedAndHidesTheStatusUntilAnotherSucceeds)
{
    SDXSoundBuffer buffer(&device, "steady.wav", true, k3DInHardware);
    SSoundBufferCaps caps;
    buffer.GetCaps(caps);
    EXPECT_EQ(caps.flags, 0x200BAu);
    buffer.Play();

    std::string window;
    buffer.SetErrorWindow(&window);
    EXPECT_FALSE(buffer.SetPan(100));
    EXPECT_FALSE(buffer.IsPlaying());
    char text[10];
    buffer.GetErrorText(text, sizeof text);
    EXPECT_STREQ(text, "DSERR_CON");
    EXPECT_EQ(window, "DSERR_CONTROLUNAVAIL\n");
    buffer.SetVolume(0);
    EXPECT_TRUE(buffer.IsPlaying());
}

TEST_F(SoundBufferTest, ALostBufferIsRefilledWhenPlayedEvenFromAShorterFile)
{
    SDXSoundBuffer buffer(&device, "steady.wav", true);
    buffer.GetDeviceBuffer()->InjectLoss();
    WriteWave("steady.wav", std::vector(1000, 0.25f));
    ASSERT_TRUE(buffer.Play());
    EXPECT_NEAR(output.Peak().left, 0.25f, 0.001f);
    output.Render(1000);
    EXPECT_EQ(output.Peak().left, 0.0f);
}

TEST_F(SoundBufferTest, CopiesPlayWithoutTheFileOrTheirSource)
{
    std::optional<SDXSoundBuffer> source(std::in_place, &device, "steady.wav", true);
    folder.Write("steady.wav", "gone");
    SDXSoundBuffer duplicate, copy;
    ASSERT_TRUE(source->Duplicate(duplicate) && source->CopyWaveData(copy));
    source.reset();
    ASSERT_TRUE(copy.CreateWithFlags(&device, SDXSoundBuffer::kDefaultFlags));
    EXPECT_EQ(duplicate.GetDuration(), 500);
    duplicate.Play();
    copy.Play();
    EXPECT_NEAR(output.Peak().right, 1.0f, 0.001f);
}

TEST_F(SoundBufferTest, Without3DSettingsAreRefusedButKept)
{
    SDXSound3DBuffer buffer(&device, "steady.wav", true);
    EXPECT_FALSE(buffer.Setup3D());
    float distance = 0;
    EXPECT_FALSE(buffer.GetMaxDistance(distance));
    EXPECT_EQ(distance, 1e9f);
    SVector position;
    EXPECT_FALSE(buffer.SetPosition(1, 2, 3, Apply::Immediate));
    EXPECT_FALSE(buffer.GetPosition(position));
    EXPECT_EQ(position, (SVector{1, 2, 3}));

    device.Create({}, SDXSound::Cooperation::Normal, false);
    SDXSound3DListener listener(device);
    EXPECT_FALSE(listener.SetPosition(4, 5, 6, Apply::Immediate));
    EXPECT_FALSE(listener.GetPosition(position));
    EXPECT_EQ(position, (SVector{4, 5, 6}));
}

TEST_F(SoundBufferTest, TheDeviceReportsItsCapabilities)
{
    EXPECT_EQ(device.GetCapsValue(6), 32);
    EXPECT_EQ(device.GetCapsValue(12), 0);
    std::vector<SCapsTreeItem> tree;
    ASSERT_TRUE(device.FillCapsTree(tree));
    EXPECT_EQ(tree.at(1).children.at(9).text, "Max HW 3D All Buffers");
    EXPECT_EQ(tree.at(1).children.at(9).children.at(0).text, "32");
}

} // namespace
