// Writes AVI files: pictures as JPEG, and mono sound as it is.
#pragma once

#include "sample/authoring/picture.h"

#include <functional>
#include <span>
#include <string_view>

namespace authoring {

struct Movie {
    int frameCount = 0; // 0 for sound only
    int framesPerSecond = 15;
    std::function<Picture(int frame)> paint; // always the same size
    std::span<const float> sound;            // as for WriteWave; empty for none
};

// Throws platform::FileError.
void WriteMovie(std::string_view path, const Movie& movie);

} // namespace authoring
