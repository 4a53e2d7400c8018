// What the mixer plays of a wave file's samples: PCM of 8 or 16 bits. Integer samples of 24 and 32
// bits and float samples of 32 and 64 bits are made 16-bit when they are read; compressed ones are
// not played.
#pragma once

#include "platform/sound/sound_types.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// PCM of 8 or 16 bits, mono or stereo, at a rate between kLowestFrequency and kHighestFrequency.
bool IsPlayable(const WaveFormat& format);

// The format in which the mixer plays samples stored so, or nothing, and then the reason, when it
// cannot. `stored` carries the samples' own tag: an extensible chunk's is the one its sub-format names.
std::optional<WaveFormat> PlayableFormat(const WaveFormat& stored, std::string* reason = nullptr);

// Samples stored so, in the playable format. A frame cut short at the end is left out.
std::vector<uint8_t> MakePlayable(const WaveFormat& stored, std::span<const uint8_t> samples);

} // namespace platform
