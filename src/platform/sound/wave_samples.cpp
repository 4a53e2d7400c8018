/*
 * Decides whether stored samples can be played, and converts the wider kinds to 16 bits.
 * PlayableFormat first works out the format the samples would have after conversion, and then puts
 * that through IsPlayable; the reason for a refusal is worked out from the stored format.
 * MakePlayable asks PlayableFormat again and converts only when the sample width changes.
 */
#include "platform/sound/wave_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

constexpr uint16_t kPlayedBits = 16;
constexpr uint16_t kMostChannels = 2;

// True for the sample kinds that have to be narrowed to 16 bits. Channels and frame size are not
// looked at here.
bool IsWide(const WaveFormat& stored)
{
    const bool integer = stored.formatTag == WaveFormat::kPcm;
    const bool real = stored.formatTag == WaveFormat::kFloat;
    return (integer && (stored.bitsPerSample == 24 || stored.bitsPerSample == 32)) ||
           (real && (stored.bitsPerSample == 32 || stored.bitsPerSample == 64));
}

// Text beyond 159 characters is cut off, and the result is still terminated.
[[gnu::format(printf, 1, 2)]] std::string Describe(const char* format, ...)
{
    std::array<char, 160> text = {};
    va_list values;
    va_start(values, format);
    std::vsnprintf(text.data(), text.size(), format, values);
    va_end(values);
    return text.data();
}

// Only for a format that PlayableFormat has refused. The tests go from the tag to the sample
// width, the channels and the frame size; once these pass, the rate is the one cause left, so the
// last return needs no test.
std::string WhyNotPlayable(const WaveFormat& stored)
{
    const unsigned bits = stored.bitsPerSample;
    if (stored.formatTag == WaveFormat::kExtensible)
        return "its extensible format names samples of a kind that is not played";
    if (stored.formatTag != WaveFormat::kPcm && stored.formatTag != WaveFormat::kFloat)
        return Describe("its samples are compressed (format 0x%04X); only PCM and float samples are played",
                        unsigned(stored.formatTag));
    if (stored.formatTag == WaveFormat::kPcm && bits != 8 && bits != 16 && !IsWide(stored))
        return Describe("PCM samples of %u bits are not played, only of 8, 16, 24 and 32", bits);
    if (stored.formatTag == WaveFormat::kFloat && !IsWide(stored))
        return Describe("float samples of %u bits are not played, only of 32 and 64", bits);
    if (stored.channels == 0 || stored.channels > kMostChannels)
        return Describe("%u channels are not played, only mono and stereo", unsigned(stored.channels));
    if (stored.blockAlign != stored.channels * bits / 8)
        return Describe("frames of %u bytes do not hold %u channels of %u bits", unsigned(stored.blockAlign),
                        unsigned(stored.channels), bits);
    return Describe("a rate of %u Hz is not played, only %u to %u Hz", stored.samplesPerSecond, kLowestFrequency,
                    kHighestFrequency);
}

// From full scale at 1; NaN is silence.
int16_t FromReal(double value)
{
    // This must come first: clamp lets NaN through, and lround has no defined result for it.
    if (std::isnan(value))
        return 0;
    // Values beyond full scale are clipped. 1 becomes 32767, -1 becomes -32767 and 0.5, which
    // gives 16383.5, is rounded away from zero to 16384.
    return static_cast<int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

int16_t ToPlayedSample(const WaveFormat& stored, const uint8_t* in)
{
    if (stored.formatTag == WaveFormat::kFloat) {
        if (stored.bitsPerSample == 32) {
            float value;
            // Copied rather than read through a cast pointer, because the sample may lie at an
            // address that is not aligned for a float.
            std::memcpy(&value, in, sizeof value);
            return FromReal(value);
        }
        double value;
        std::memcpy(&value, in, sizeof value);
        return FromReal(value);
    }
    // Little-endian and signed: the two most significant bytes are the last two.
    const size_t size = stored.bitsPerSample / 8;
    // The lower bytes are dropped without rounding. The 24-bit sample 56 34 12 gives 0x34 | 0x12
    // << 8 = 0x1234.
    return static_cast<int16_t>(in[size - 2] | in[size - 1] << 8);
}

} // namespace

bool IsPlayable(const WaveFormat& format)
{
    return format.formatTag == WaveFormat::kPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
           format.blockAlign == format.channels * format.bitsPerSample / 8 &&
           format.samplesPerSecond >= kLowestFrequency && format.samplesPerSecond <= kHighestFrequency;
}

std::optional<WaveFormat> PlayableFormat(const WaveFormat& stored, std::string* reason)
{
    // The frame size must match exactly, since the new format is built from rate and channels
    // alone and would hide a wrong one. Stereo of 24 bits needs frames of 6 bytes, and becomes
    // 16-bit stereo with frames of 4.
    const bool wide = IsWide(stored) && stored.channels > 0 && stored.channels <= kMostChannels &&
                      stored.blockAlign == stored.channels * stored.bitsPerSample / 8;
    WaveFormat played = stored;
    if (wide)
        played = WaveFormat::Pcm(stored.samplesPerSecond, kPlayedBits, stored.channels);
    if (IsPlayable(played))
        return played;
    // Written on refusal only; after a success the caller's string is as it was.
    if (reason)
        *reason = WhyNotPlayable(stored);
    return std::nullopt;
}

std::vector<uint8_t> MakePlayable(const WaveFormat& stored, std::span<const uint8_t> samples)
{
    const std::optional<WaveFormat> played = PlayableFormat(stored);
    // Samples that cannot be played, or already have the right width, come back as an unchanged
    // copy. Past this point the format is a wide one, so the frame size is not 0 and frames have
    // no padding.
    if (!played || played->bitsPerSample == stored.bitsPerSample)
        return {samples.begin(), samples.end()};

    const size_t sampleSize = stored.bitsPerSample / 8;
    // Dividing first leaves out a partial frame: 20 bytes of 24-bit stereo are 3 whole frames, so
    // 6 samples and 12 bytes of output.
    const size_t count = samples.size() / stored.blockAlign * stored.channels;
    std::vector<uint8_t> out(count * sizeof(int16_t));
    for (size_t i = 0; i < count; ++i) {
        const int16_t sample = ToPlayedSample(stored, &samples[i * sampleSize]);
        std::memcpy(&out[i * sizeof sample], &sample, sizeof sample);
    }
    return out;
}

} // namespace platform
