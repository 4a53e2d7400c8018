// The pictures that lie on the land and the lake. Each spans one cell and joins its neighbours.
#pragma once

#include "sample/data/landscape/area.h"
#include "sample/data/tools/painter.h"

#include <array>

namespace sample {

// A cell's cover at its south-west, south-east, north-west and north-east corner. The picture's top
// row lies to the south.
using CornerCovers = std::array<Cover, 4>;

authoring::Picture PaintGround(const CornerCovers& corners, Season season);
// Heights as grey levels, from which the renderer makes its normal map.
authoring::Picture PaintGroundRelief(Season season);
authoring::Picture PaintWater();

// A square of `span` metres around the area's middle from above, north at the top.
Painter PaintMap(const Area& area, Season season, int size, float span);

} // namespace sample
