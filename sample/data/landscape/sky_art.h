// The skies of the day's four parts, and what moves in front of them.
#pragma once

#include "sample/data/tools/painter.h"

#include <span>

namespace sample {

struct Sky {
    const char* name;
    Color zenith;
    Color haze;         // at the horizon; also the fog's colour, so that far land melts into it
    Color glow;         // low in the east or the west; clear for none
    float glowEastward; // 1 or -1
    Color clouds;
    bool stars;
};

std::span<const Sky> Skies();

enum class SkyFace { Front, Left, Back, Right, Top };
authoring::Picture PaintSkyFace(const Sky& sky, SkyFace face);

authoring::Picture PaintSun();
// The phase runs from 0, new, through 0.5, full, to 1.
authoring::Picture PaintMoon(float phase);
authoring::Picture PaintCloudLayer();

} // namespace sample
