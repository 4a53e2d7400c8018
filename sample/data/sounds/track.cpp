/*
 * Builds a sound by adding strokes to one buffer of samples. Tone and Hiss each give Mix a source
 * that turns the pitch of the moment into a sample, and Mix adds the glide, the envelope and the
 * place in time; Pluck is a stack of Tones. Echo repeats only what is already in the buffer, so it
 * belongs after the strokes it should affect. Samples leaves the track as it is and returns a
 * scaled copy.
 */
#include "sample/data/sounds/track.h"

#include "sample/data/tools/noise.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace sample {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kOvertones = 8;

size_t SampleCount(float seconds)
{
    return static_cast<size_t>(seconds * Track::kRate);
}

float Envelope(const Stroke& stroke, float time)
{
    const float release = std::min(stroke.length / 2, std::max(stroke.attack, 0.01f));
    return Ease(0, stroke.attack, time) * Ease(0, release, stroke.length - time) *
           std::exp(-stroke.decay * time / stroke.length);
}

} // namespace

Track::Track(float seconds, Kind kind) : m_aSamples(SampleCount(seconds)), m_eKind(kind) {}

template <class Source>
Track& Track::Mix(const Stroke& stroke, Source source)
{
    // The pitch moves by equal ratios, as the ear hears it: from 400 to 1500 Hz it passes 775
    // halfway, not 950.
    const float glide = stroke.endPitch > 0 ? std::log(stroke.endPitch / stroke.pitch) / stroke.length : 0;
    for (size_t i = 0, at = SampleCount(stroke.start); i < SampleCount(stroke.length); ++i, ++at) {
        // A single sound drops what passes its end; a loop goes on and wraps round through the
        // remainder below.
        if (at >= m_aSamples.size() && m_eKind == Kind::Once)
            break;
        const float time = static_cast<float>(i) / kRate;
        m_aSamples[at % m_aSamples.size()] +=
            stroke.loudness * Envelope(stroke, time) * source(stroke.pitch * std::exp(glide * time));
    }
    return *this;
}

Track& Track::Tone(const Stroke& stroke, float brightness)
{
    return Mix(stroke, [brightness, phase = 0.0f](float pitch) mutable {
        // The phase is summed up from sample to sample, so a gliding pitch causes no jumps.
        // Dropping whole turns is harmless because overtones are whole multiples.
        phase = std::fmod(phase + pitch / kRate, 1.0f);
        float sum = 0, strength = 1;
        // With a brightness of 0 the second strength is 0, so only the fundamental sounds.
        for (int overtone = 1; overtone <= kOvertones && strength > 0.01f; ++overtone, strength *= brightness)
            sum += strength * std::sin(kTurn * phase * static_cast<float>(overtone));
        return sum;
    });
}

// Each call takes the next seed, so two hisses of one track differ, and swapping them changes the
// sound.
Track& Track::Hiss(const Stroke& stroke, float width)
{
    // A state-variable band filter, which is stable up to a sixth of the rate.
    return Mix(stroke, [width, dice = Dice(++m_uSeed), low = 0.0f, band = 0.0f](float pitch) mutable {
        const float tuning = std::min(1.0f, kTurn * pitch / kRate);
        low += tuning * band;
        band += tuning * (dice.Around(0, 1) - low - std::min(width, 1.4f) * band);
        // A narrow or low band lets less of the noise through; this factor makes up for it.
        return band * std::sqrt(width / tuning);
    });
}

Track& Track::Pluck(const Stroke& stroke)
{
    // The higher an overtone, the sooner it dies.
    for (int overtone = 1; overtone <= kOvertones; ++overtone) {
        const auto order = static_cast<float>(overtone);
        Stroke partial = stroke;
        partial.pitch *= order;
        // The decay is spread over the length, so a shorter partial also fades faster. The fourth
        // overtone lasts half as long as the first.
        partial.length /= std::sqrt(order);
        partial.loudness *= std::sin(order * 0.7f) / (order * std::sqrt(order));
        Tone(partial);
    }
    return *this;
}

Track& Track::Echo(float delay, float strength)
{
    // Repeats are taken from this copy, or each pass would echo the echoes before it.
    const std::vector<float> dry = m_aSamples;
    float gain = strength;
    // A strength of 0.25 gives repeats at 0.25 and 0.0625 and stops before 0.0156. The strength
    // must be below 1 for the loop to end.
    for (size_t shift = SampleCount(delay); gain > 0.02f; shift += SampleCount(delay), gain *= strength) {
        float dull = 0;
        for (size_t i = 0; i < dry.size() && (m_eKind == Kind::Loop || i + shift < dry.size()); ++i) {
            // A running average takes off the high pitches, so the repeats sound duller than the
            // original.
            dull += 0.3f * (dry[i] - dull);
            m_aSamples[(i + shift) % dry.size()] += gain * dull;
        }
    }
    return *this;
}

std::vector<float> Track::Samples(float peak) const
{
    // Starting just above 0 keeps the division below defined for a silent track, which stays
    // silent.
    float loudest = std::numeric_limits<float>::min();
    for (const float sample : m_aSamples)
        loudest = std::max(loudest, std::abs(sample));

    std::vector<float> samples = m_aSamples;
    for (float& sample : samples)
        sample *= peak / loudest;
    return samples;
}

} // namespace sample
