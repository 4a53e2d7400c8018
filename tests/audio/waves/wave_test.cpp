/*
 * Builds small wave files byte by byte and checks how SWave and SSoundEmitter load, convert, play
 * and locate them. Chunk and Wave assemble RIFF bytes, the fixture's folder puts them on disk, and
 * the tests then open the same bare names through the classes under test. Broken inputs matter as
 * much as good ones: a refused wave has to report a zero data size, no format and one log line
 * with the reason. Other tests cover module resources, playback into a loopback output, and the
 * paths an emitter looks at.
 */
#include "audio/waves/sound_emitter.h"
#include "audio/waves/wave.h"
#include "audio/waves/wave_player.h"
#include "core/archive/archive.h"
#include "core/resources/resource_factory.h"
#include "platform/files/path.h"
#include "platform/sound/test_output.h"
#include "sample/authoring/wave_writer.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Builds one RIFF chunk: name, 32-bit size, contents, and a zero byte if the contents are odd in
// length, since chunks start at even offsets. "odd" therefore takes 8 + 3 + 1 bytes while its size
// field says 3. A claimed size changes that field alone; the contents and padding still follow the
// real length.
std::string Chunk(std::string name, const std::string& contents, std::optional<uint32_t> claimed = {})
{
    const auto size = claimed.value_or(static_cast<uint32_t>(contents.size()));
    name.append(reinterpret_cast<const char*>(&size), sizeof size);
    return name + contents + std::string(contents.size() % 2, '\0');
}

// 8-bit mono at 11025 Hz.
const std::string kFormat = Chunk("fmt ", "\1\0\1\0\x11\x2B\0\0\x11\x2B\0\0\1\0\x08\0"s);

std::string Wave(const std::string& chunks)
{
    return Chunk("RIFF", "WAVE" + chunks);
}

class WaveTest : public testing::Test {
protected:
    TempFolder folder;
};

// Expected size 0 stands for a refusal, so one number drives the checks on result, size, name and
// format. Oversized data is cut to the 4 bytes present. The LIST claim of 0xFFFFFFF8 becomes 0 in
// 32 bits once the 8 header bytes are added, so a reader stepping with 32-bit sums would never
// move on; here the data behind it has to stay unfound.
TEST_F(WaveTest, FindsItsChunksAndTrustsNoSize)
{
    const struct {
        const char* what;
        std::string file;
        uint32_t dataSize;
    } cases[] = {
        {"plain", Wave(kFormat + Chunk("data", "abcd")), 4},
        {"odd chunk first, format last", Wave(Chunk("LIST", "odd") + Chunk("data", "ab") + kFormat), 2},
        {"after another form", Chunk("RIFF", "AVI ") + Wave(kFormat + Chunk("data", "ab")), 2},
        {"data beyond the file", Wave(kFormat + Chunk("data", "abcd", 0xFFFFFFFF)), 4},
        {"other chunk beyond the file", Wave(kFormat + Chunk("LIST", "", 0xFFFFFFF8) + Chunk("data", "ab")), 0},
        {"another form", Chunk("RIFF", "AVI " + kFormat + Chunk("data", "ab")), 0},
        {"no data", Wave(kFormat), 0},
        {"empty data", Wave(kFormat + Chunk("data", "")), 0},
        {"short format", Wave(Chunk("fmt ", "\1\0"s) + Chunk("data", std::string(20, 'a'))), 0},
        {"empty file", "", 0},
    };
    for (const auto& c : cases) {
        folder.Write("a.wav", c.file);
        SWave wave;
        // The file is written as a.wav and opened as A.WAV, so lookup must ignore case, while
        // GetFileName keeps the spelling of the request.
        EXPECT_EQ(wave.LoadFile("A.WAV", true), c.dataSize != 0) << c.what;
        EXPECT_EQ(wave.GetDataSize(), c.dataSize) << c.what;
        EXPECT_EQ(wave.GetFileName(), c.dataSize ? "A.WAV" : "") << c.what;
        EXPECT_EQ(wave.GetFormat() ? wave.GetFormat()->samplesPerSecond : 0, c.dataSize ? 11025u : 0) << c.what;
    }
    EXPECT_FALSE(SWave().LoadFile("missing.wav", false));
}

TEST_F(WaveTest, ARefusedWaveSaysWhyOnce)
{
    // A writer that cannot seek back leaves its sizes at their largest, which is no refusal.
    const char* kTone = "ffmpeg -v error -f lavfi -i sine=d=0.05 -ac 1 -ar 11025 -c:a pcm_u8 ";
    ASSERT_EQ(std::system((kTone + "-rf64 always rf64.wav"s).c_str()), 0);
    ASSERT_EQ(std::system((kTone + "-f wav - >streamed.wav"s).c_str()), 0);
    const std::string streamed = folder.Read("streamed.wav");
    // Bytes 4 to 7 are the RIFF size. Checking them first proves that the streamed file really has
    // the unsized header the next line relies on.
    ASSERT_EQ(streamed.substr(4, 4), "\xFF\xFF\xFF\xFF");
    // 0.05 s at 11025 Hz is 551.25 samples of one byte each, hence 551.
    EXPECT_EQ(SWave("streamed.wav", true).GetDataSize(), 551u);

    const struct {
        const char* name;
        std::string file;
        const char* reason;
    } cases[] = {
        {"rf64.wav", folder.Read("rf64.wav"), "an RF64 wave is not read, only a RIFF one"},
        {"unsized.wav", std::string(streamed).replace(4, 4, 4, '\0'),
         "the RIFF chunk's size is 0, too small to hold a format or data"},
        {"short.wav", Wave(Chunk("fmt ", "\1\0"s) + Chunk("data", std::string(20, 'a'))),
         "the format chunk has 2 bytes, and a format needs 16"},
        {"nodata.wav", Wave(kFormat), "the wave has no data chunk"},
        {"empty.wav", Wave(kFormat + Chunk("data", "")), "the data chunk is empty"},
        {"movie.wav", Chunk("RIFF", "AVI " + kFormat + Chunk("data", "ab")), "it is not a RIFF wave"},
    };
    for (const auto& c : cases) {
        folder.Write(c.name, c.file);
        // Two separate SWave objects refuse the same file inside the capture, by constructor and
        // by LoadFile, yet a single line is expected. The message is thus held back per file and
        // reason, not per object.
        const std::vector<std::string> lines = LogLinesOf([&] {
            EXPECT_FALSE(SWave(c.name, true).GetFormat()) << c.name;
            EXPECT_FALSE(SWave().LoadFile(c.name, true)) << c.name;
        });
        EXPECT_THAT(lines, ElementsAre(std::string(c.name) + " is not used: " + c.reason));
    }
    // Only the samples can be empty, and they are read only when they are played.
    EXPECT_TRUE(SWave("empty.wav", false).GetFormat());
}

// Both objects must describe the converted data, not the stored floats: four samples of 4 bytes
// are 16 bytes in the file but 8 as 16-bit. The object that read no samples has to work this out
// from the headers alone.
TEST_F(WaveTest, WideSamplesReadAs16BitsWhetherOrNotTheyAreRead)
{
    // Float mono at 11025 Hz: beyond full scale, NaN, half scale.
    const std::string format = Chunk("fmt ", "\3\0\1\0\x11\x2B\0\0\x44\xAC\0\0\4\0\x20\0\0\0"s);
    const float samples[] = {2.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.5f};
    folder.Write("a.wav",
                 Wave(format + Chunk("data", std::string(reinterpret_cast<const char*>(samples), sizeof samples))));
    const SWave described("a.wav", false);
    SWave read("a.wav", true);
    // The cast gives both list elements the type const SWave*; without it the list's type could
    // not be deduced.
    for (const SWave* wave : {&described, static_cast<const SWave*>(&read)}) {
        ASSERT_TRUE(wave->GetFormat());
        EXPECT_EQ(*wave->GetFormat(), platform::WaveFormat::Pcm(11025, 16, 1));
        EXPECT_EQ(wave->GetDataSize(), 8u);
    }
    std::array<int16_t, 4> played = {};
    EXPECT_EQ(read.TakeData({reinterpret_cast<uint8_t*>(played.data()), sizeof played}), 8u);
    // 2.0 and -3.0 clamp to full scale, which is 32767 on both sides, so -32768 does not appear.
    // NaN becomes silence, and 0.5 * 32767 = 16383.5 rounds to 16384.
    EXPECT_THAT(played, ElementsAre(32767, -32767, 0, 16384));
}

// A wave opened without its samples fetches them on every TakeData and keeps none, so HasData
// stays false and a rewritten file shows at once.
TEST_F(WaveTest, TakingDataAgainReadsTheFileAsItNowIs)
{
    folder.Write("a.wav", Wave(kFormat + Chunk("data", "abcd")));
    SWave wave("a.wav", false);
    EXPECT_FALSE(wave.HasData());
    std::array<uint8_t, 4> samples = {};
    EXPECT_EQ(wave.TakeData(samples), 4u);
    EXPECT_FALSE(wave.HasData());

    folder.Write("a.wav", Wave(kFormat + Chunk("data", "xy")));
    EXPECT_EQ(wave.TakeData(samples), 2u);
    // The second file has two samples, so the last two bytes of the buffer stay as the first call
    // left them. Callers must go by the returned count.
    EXPECT_THAT(samples, ElementsAre('x', 'y', 'c', 'd'));
    folder.Write("a.wav", "gone");
    EXPECT_EQ(wave.TakeData(samples), 0u);
}

TEST_F(WaveTest, AModulesResourceReadsLikeAFile)
{
    // In 8-bit form silence is 128: -1.0 encodes to 0, 0.0 to 128, and 2.0 is clamped to 255.
    const std::vector<uint8_t> bytes = EncodeWave(std::array{-1.0f, 0.0f, 2.0f}, {.bits = 8});
    const SWaveResources module{{7, bytes}};
    // The module holds the wave under 7 but is asked for 0x10007, so the bits above the low 16
    // must not count in the lookup.
    SWave wave(0x10007, module, false);
    std::array<uint8_t, 3> samples = {};
    EXPECT_EQ(wave.TakeData(samples), 3u);
    EXPECT_THAT(samples, ElementsAre(0, 128, 255));
    EXPECT_FALSE(wave.LoadFromResource(8, module, false));
}

TEST_F(WaveTest, TheCatalogsSoundOnlyKnowsItsPathAndCanPlayByItself)
{
    platform::LoopbackOutput output;
    WriteWave("splash.wav", std::vector(2000, 0.25f));
    const auto resource = SResourceFactory::CreateAndLoad(SResourceKind::Sound, "", "splash.wav");
    // This has to be an ASSERT: the static_cast below is valid only if the resource really is an
    // SWave.
    ASSERT_EQ(&resource->GetRuntimeClass(), &SWave::kClassRecord);
    const auto& wave = static_cast<SWave&>(*resource);
    EXPECT_EQ(wave.GetFormat(), nullptr);

    EXPECT_TRUE(wave.PlayFile());
    // The second call comes before StopWaveFile and has to be turned down rather than start the
    // sound again.
    EXPECT_FALSE(wave.PlayFile());
    EXPECT_NEAR(output.Peak().left, 0.25f, 0.001f);
    StopWaveFile();
    EXPECT_EQ(output.Peak().left, 0.0f);
}

TEST_F(WaveTest, AnEmitterKeepsItsParametersBitForBitAndFindsItsFolder)
{
    SSoundEmitterInfo info;
    info.m_uLeadingWord = 1;
    // This pattern is a signalling NaN. It compares unequal even to itself, and float conversions
    // may alter it, so the test compares bits and the emitter has to store and load it untouched.
    info.m_afAngles[1] = std::bit_cast<float>(0x7FA00001);
    info.m_auWords[7] = 11;
    std::vector<uint8_t> bytes;
    SArchive storing(bytes, SArchive::Mode::Store);
    SSoundEmitter("brook.wav", info).Serialize(storing);

    SArchive words(bytes, SArchive::Mode::Load);
    // The parameters come first in the archive as 14 plain words. The three long constants are the
    // floats 360, 5 and 200, which the test did not set and which are therefore defaults.
    EXPECT_THAT((words.Read<std::array<uint32_t, 14>>()),
                ElementsAre(1, 1, 0x43B40000, 0x7FA00001, 0, 0, 0, 0, 0, 0, 0, 11, 0x40A00000, 0x43480000));

    SSoundEmitter emitter;
    EXPECT_FALSE(emitter.LoadFromDirectory(".", {}));
    SArchive loading(bytes, SArchive::Mode::Load);
    emitter.Serialize(loading);
    EXPECT_EQ(std::bit_cast<uint32_t>(emitter.GetInfo().m_afAngles[1]), 0x7FA00001u);
    EXPECT_EQ(emitter.GetWaveName(1), "");

    // The file is empty and no wave could be read from it, so the search succeeds on finding the
    // name alone.
    folder.Write("second/brook.wav", "");
    EXPECT_FALSE(emitter.LoadFromSearchPaths({"first"}, {}));
    EXPECT_TRUE(emitter.LoadFromSearchPaths({"first", "second"}, {}));
    EXPECT_EQ(emitter.GetFolder(), "second");
}

// A false result would not show that nothing was looked up, so the test records the host paths
// reached. The outside file does exist, and both a name climbing with ".." and an absolute one
// point at it.
TEST_F(WaveTest, AnEmitterLooksForNoWaveOutsideTheGame)
{
    const std::filesystem::path outside = std::filesystem::path(folder.HostPath()).parent_path().string() + "-outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "brook.wav") << "beside the game";
    const std::string names[] = {"..\\..\\" + outside.filename().string() + "\\brook.wav",
                                 platform::FromHostPath((outside / "brook.wav").string())};
    for (const std::string& name : names) {
        SSoundEmitter emitter(name, {});
        std::vector<std::string> reached;
        {
            // Recording is tied to this object's lifetime, so the paths are copied out before the
            // block ends.
            const platform::ScopedPathRecord record;
            EXPECT_FALSE(emitter.LoadFromDirectory(folder.Path("second"), {})) << name;
            reached = record.GetHostPaths();
        }
        EXPECT_THAT(reached, testing::Not(testing::Contains(testing::StartsWith(outside.string()))));
    }
    std::filesystem::remove_all(outside);
}

} // namespace
