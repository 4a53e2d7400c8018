// Writes RIFF wave files with PCM samples.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct SWaveLayout {
    uint32_t rate = 22050;
    uint16_t bits = 16;    // or 8
    uint16_t channels = 1; // only a mono sound can be played in 3D
};

// The samples run from -1 to 1 and are clipped there; those of a stereo sound alternate, left first.
std::vector<uint8_t> EncodeWave(std::span<const float> samples, const SWaveLayout& layout = {});
// Throws platform::FileError.
void WriteWave(std::string_view path, std::span<const float> samples, const SWaveLayout& layout = {});
