/*
 * Turns float samples into the bytes of a RIFF file, with the sizes worked out first because the
 * headers precede the data. EncodeWave fills a buffer and WriteWave saves it, so the file is
 * touched only once encoding has finished.
 */
#include "sample/authoring/wave_writer.h"

#include "core/archive/archive.h"
#include "core/math/maths.h"
#include "platform/files/file.h"
#include "platform/sound/sound_types.h"

#include <algorithm>

namespace {

constexpr uint32_t kFormatChunkSize = 16;
// The form's name, two chunk headers and the format.
constexpr uint32_t kFormOverhead = 4 + 2 * 8 + kFormatChunkSize;

void WriteName(SArchive& archive, std::string_view name)
{
    archive.WriteBytes(name.data(), name.size());
}

// At 16 bits 0.5 becomes 16384, while 1 becomes 32768 and is clamped to 32767. Eight-bit samples
// are stored unsigned, so -128 to 127 moves to 0 to 255.
void WriteSample(SArchive& archive, float sample, int bits)
{
    const int fullScale = 1 << (bits - 1);
    const int level = std::clamp(FloatToInt(std::round(double{sample} * fullScale)), -fullScale, fullScale - 1);
    if (bits == 8)
        archive.Write(static_cast<uint8_t>(level + fullScale));
    else
        archive.Write(static_cast<int16_t>(level));
}

} // namespace

std::vector<uint8_t> EncodeWave(std::span<const float> samples, const SWaveLayout& layout)
{
    const auto format = platform::WaveFormat::Pcm(layout.rate, layout.bits, layout.channels);
    const auto dataSize = static_cast<uint32_t>(samples.size() * layout.bits / 8);
    // Chunks are padded to an even length. Three 8-bit samples need one extra byte: the form's
    // size counts it (36 + 3 + 1 = 40), the data chunk's size stays 3.
    const uint32_t padding = dataSize % 2;

    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    WriteName(archive, "RIFF");
    archive.Write(kFormOverhead + dataSize + padding);
    WriteName(archive, "WAVEfmt ");
    archive.Write(kFormatChunkSize, format.formatTag, format.channels, format.samplesPerSecond,
                  format.averageBytesPerSecond, format.blockAlign, format.bitsPerSample);
    WriteName(archive, "data");
    archive.Write(dataSize);
    for (const float sample : samples)
        WriteSample(archive, sample, layout.bits);
    if (padding)
        archive.Write(uint8_t{0});
    archive.Close();
    return bytes;
}

void WriteWave(std::string_view path, std::span<const float> samples, const SWaveLayout& layout)
{
    platform::SaveFile(path, EncodeWave(samples, layout));
}
