// A mono sound in the making, and the few instruments that all sounds are mixed from.
#pragma once

#include "sample/authoring/wave_writer.h"

#include <cstdint>
#include <vector>

namespace sample {

// Times are in seconds and pitches in hertz.
struct Stroke {
    float start = 0;
    float length = 0.1f;
    float pitch = 440;
    float endPitch = 0; // 0: it stays
    float loudness = 1;
    float attack = 0.002f;
    float decay = 5; // how fast it dies away within its length; 0 holds until a short release
};

class Track {
public:
    static constexpr int kRate = SWaveLayout().rate;

    // What passes the end of a loop sounds at its start, so that it has no seam.
    enum class Kind { Once, Loop };

    explicit Track(float seconds, Kind kind = Kind::Once);

    // Each overtone has `brightness` times the strength of the one below it.
    Track& Tone(const Stroke& stroke, float brightness = 0);
    // Noise around the pitch; `width` from 0.05 (a whistle) to 1.5 (a rush).
    Track& Hiss(const Stroke& stroke, float width = 1);
    // A plucked string.
    Track& Pluck(const Stroke& stroke);
    Track& Echo(float delay, float strength);

    // Scaled so that the loudest sample has that share of the full range.
    std::vector<float> Samples(float peak) const;

private:
    // Adds source(pitch now) for every sample of the stroke, under its envelope.
    template <class Source>
    Track& Mix(const Stroke& stroke, Source source);

    std::vector<float> m_aSamples;
    Kind m_eKind;
    uint32_t m_uSeed = 1;
};

} // namespace sample
