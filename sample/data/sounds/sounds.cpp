/*
 * Describes each sound as a short recipe and hands it to the game folder as a callback that
 * computes the samples. The helpers build a Track from strokes, and the table kSounds joins a
 * recipe to a group, a name and a peak level. Because Samples scales the finished track to that
 * peak, the loudness values inside a recipe only weigh its strokes against each other. Recipes
 * that throw dice start from a fixed seed, so they come out the same each time.
 */
#include "sample/data/sounds/sounds.h"

#include "sample/data/game_folder.h"
#include "sample/data/sounds/track.h"
#include "sample/data/tools/noise.h"

#include <array>
#include <cmath>

namespace sample {
namespace {

// Semitones from the A of 110 Hz.
float Pitch(int note)
{
    // Twelve semitones double the pitch: note 12 is 220 Hz, and note -12 is 55 Hz.
    return 110 * std::exp2(static_cast<float>(note) / 12);
}

// A short tick of noise an octave above a tone that sinks by a fifth of its pitch. The longer of
// the two lasts 0.06 seconds, which fits the 0.08 that Knocks leaves after the last start.
Track& Knock(Track& track, float start, float pitch)
{
    return track.Hiss({start, 0.04f, pitch * 2}, 0.4f).Tone({start, 0.06f, pitch, pitch * 0.8f, 0.6f});
}

// Needs at least one start, since the maximum of an empty list is undefined. Later knocks sound
// higher: at 0.74 seconds a pitch of 900 has become 900 * 1.37 = 1233.
Track Knocks(float pitch, std::initializer_list<float> starts)
{
    Track track(std::max(starts) + 0.08f);
    for (const float start : starts)
        Knock(track, start, pitch * (1 + start / 2));
    return track;
}

Track Chime(std::initializer_list<int> notes, float gap = 0.08f, float ring = 0.5f)
{
    // Two notes with the default values give 0.16 + 0.5 = 0.66 seconds. The second starts at 0.08
    // and ends at 0.58, so no ring is cut off.
    Track track(gap * static_cast<float>(notes.size()) + ring);
    float start = 0;
    for (const int note : notes) {
        track.Pluck({start, ring, Pitch(note)});
        start += gap;
    }
    return track;
}

// The attack takes a quarter of the length, so the noise swells instead of striking.
Track Rustle(float length, float pitch, float endPitch)
{
    return Track(length).Hiss({0, length, pitch, endPitch, 1, length / 4, 2});
}

// A guitar picks through the chords, and a second one answers with single notes of them.
using Chord = std::array<int, 4>;
Track Tune(std::initializer_list<Chord> chords, float beat, uint32_t seed)
{
    constexpr int kPicking[] = {0, 2, 1, 3, 0, 2, 3, 1};
    // Eight picks to a chord: eight chords at a beat of 0.33 last 21.12 seconds. Strings ring for
    // up to 2.2 seconds, and as a loop the track carries the last ones over into its beginning.
    Track track(beat * static_cast<float>(std::size(kPicking) * chords.size()), Track::Kind::Loop);
    Dice dice(seed);
    float time = 0;
    for (const Chord& chord : chords) {
        for (const int string : kPicking) {
            // Small random delays and strengths keep the picking from sounding mechanical. The
            // throws are taken in order from one Dice, so an added or removed throw changes all
            // the notes after it.
            track.Pluck({time + dice.Between(0, 0.012f), 2.2f, Pitch(chord[string]), 0, dice.Around(0.8f, 0.15f)});
            // Four of the eight picks are on strings 0 and 1, and about half of those get an
            // answer: one of the chord's upper three notes, an octave higher.
            if (string < 2 && dice.Chance(0.55f))
                track.Pluck({time, 2.0f, Pitch(chord[1 + dice.Below(3)] + 12), 0, 0.6f});
            time += beat;
        }
    }
    return track.Echo(0.21f, 0.25f);
}

// Notes as Pitch counts them, from the lowest string to the highest. The first is the bass, which
// the answering guitar leaves out.
constexpr Chord kG{-2, 5, 10, 14}, kC{3, 10, 15, 19}, kD{5, 12, 17, 21}, kEm{-5, 7, 10, 14}, kAm{0, 7, 12, 15};

Track Wildlife()
{
    constexpr float kLength = 24;
    Track track(kLength, Track::Kind::Loop);
    Dice dice(7);
    // Each gust lasts 9 seconds and a new one starts every 3, so three overlap at any time. The
    // last begins at 21 and fades out 6 seconds into the loop.
    for (float gust = 0; gust < kLength; gust += 3)
        track.Hiss({gust, 9, dice.Between(200, 420), dice.Between(200, 420), dice.Between(0.08f, 0.16f), 4.4f, 0});
    for (float song = 0.5f; song < kLength; song += dice.Between(1.0f, 3.2f)) {
        const float pitch = dice.Between(2200, 3900), glide = dice.Between(0.7f, 1.35f);
        const float length = dice.Between(0.05f, 0.17f), loudness = dice.Between(0.08f, 0.4f);
        float time = song;
        // Two to six chirps, each followed by a pause of half its length. A glide below 1 makes
        // them fall, one above 1 makes them rise.
        for (int chirps = 2 + dice.Below(5); chirps > 0; --chirps, time += length * 1.5f)
            track.Tone({time, length, pitch * dice.Around(1, 0.04f), pitch * glide, loudness, 0.015f, 1});
    }
    return track.Echo(0.17f, 0.3f);
}

// A sharp crack, a duller blast and a low thump start together, and a long rumble follows. The
// rumble ends at 2.15 seconds, just inside the track.
Track RifleShot()
{
    return Track(2.2f)
        .Hiss({0, 0.09f, 3200, 900, 1.2f, 0.0003f})
        .Hiss({0, 0.5f, 700, 120, 1, 0.001f})
        .Tone({0, 0.25f, 140, 42, 0.9f})
        .Hiss({0.05f, 2.1f, 260, 70, 0.22f, 0.08f})
        .Echo(0.43f, 0.2f);
}

Track Snort()
{
    return Track(0.6f).Hiss({0, 0.5f, 2300, 1400, 1, 0.015f, 3}, 0.35f).Hiss({0, 0.25f, 650, 500, 0.5f, 0.01f});
}

Track Grunt()
{
    return Track(0.5f).Tone({0, 0.45f, 96, 70, 1, 0.05f, 1}, 0.8f).Hiss({0, 0.45f, 500, 380, 0.5f, 0.05f, 1}, 0.3f);
}

// The two tones begin 11 Hz apart and end 8 Hz apart. They beat against each other at that rate,
// which makes the voice quaver.
Track Bleat()
{
    return Track(0.7f).Tone({0, 0.65f, 430, 330, 1, 0.07f, 1.5f}, 0.7f).Tone({0, 0.65f, 441, 338, 0.4f, 0.07f}, 0.7f);
}

// Each step is a thud that drops by an octave under a longer scuff of noise. Like Knocks, it needs
// at least one start.
Track Footfalls(float pitch, std::initializer_list<float> starts)
{
    Track track(std::max(starts) + 0.25f);
    for (const float start : starts)
        track.Tone({start, 0.09f, pitch, pitch / 2}).Hiss({start, 0.22f, 2400, 1300, 0.35f, 0.02f});
    return track;
}

const struct {
    const char* group;
    const char* name;
    float peak;
    // A plain function pointer, so a recipe cannot capture anything and writes its own numbers
    // out.
    Track (*make)();
} kSounds[] = {
    {"Interface", "ms-mouseover01", 0.1f, [] { return Knocks(1100, {0}); }},
    {"Interface", "ms-mouseclick01", 0.35f, [] { return Knocks(620, {0}); }},
    {"Interface", "ms-interface-up", 0.15f, [] { return Rustle(0.3f, 400, 1500); }},
    {"Interface", "ms-interface-down", 0.15f, [] { return Rustle(0.3f, 1500, 400); }},
    {"Interface", "ms-add01", 0.3f,
     [] {
         return Chime({22, 29});
     }},
    {"Interface", "ms-delete01", 0.3f,
     [] {
         return Chime({17, 10});
     }},
    {"Interface", "ms-confirm01", 0.3f,
     [] {
         return Chime({22, 26, 29});
     }},
    {"Interface", "ms-attention01", 0.3f,
     [] {
         return Chime({26, 26});
     }},
    {"Interface", "ms-attention02", 0.3f,
     [] {
         return Chime({29, 26});
     }},
    {"Item", "is-cameraclick01", 0.4f,
     [] {
         return Knocks(1500, {0, 0.07f});
     }},
    {"Background", "bs-mainloop", 0.3f,
     [] {
         return Tune({kG, kC, kG, kD, kEm, kC, kD, kG}, 0.33f, 1);
     }},
    {"Background", "bs-otherloop", 0.3f,
     [] {
         return Tune({kEm, kC, kG, kD}, 0.36f, 2);
     }},
    {"Background", "bs-trophyroomloop", 0.25f,
     [] {
         return Tune({kC, kAm, kEm, kG}, 0.45f, 3);
     }},
    {"Ambient", "as-wildlifeloop01", 0.25f, Wildlife},
    {"Deer", "snort", 0.8f, Snort},
    {"Deer", "grunt", 0.8f, Grunt},
    {"Deer", "bleat", 0.7f, Bleat},
    {"Deer", "gallop", 0.8f,
     [] {
         return Footfalls(130, {0, 0.09f, 0.2f, 0.27f});
     }},
    {"Hunter", "step", 0.2f, [] { return Footfalls(90, {0}); }},
    {"Weapon", "shot", 0.95f, RifleShot},
    {"Weapon", "ws-9mm-fire01", 0.6f, RifleShot},
    {"Weapon", "bow", 0.5f,
     [] {
         return Rustle(0.35f, 2400, 900).Pluck({0, 0.3f, 95});
     }},
    {"Weapon", "empty", 0.4f, [] { return Knocks(1700, {0}); }},
    {"Weapon", "reload", 0.45f,
     [] {
         return Knocks(900, {0, 0.16f, 0.62f, 0.74f});
     }},
};

} // namespace

void AddSounds(GameFolder& folder)
{
    // The callback refers to the table entry, which outlives it because the table is static.
    for (const auto& sound : kSounds)
        folder.AddSound(sound.group, sound.name, [&sound] { return sound.make().Samples(sound.peak); });
    folder.AddWaveFile("Home\\splash.wav", [] { return Chime({-2, 5, 10, 14, 17, 22}, 0.05f, 1.8f).Samples(0.4f); });
}

} // namespace sample
