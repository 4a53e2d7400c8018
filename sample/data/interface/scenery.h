// The painted backdrops of the menus, the splash picture and the opening movie.
#pragma once

#include "sample/data/tools/painter.h"

namespace sample {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Ridge behind ridge in the morning haze. At a sunrise of 0 the sun is still behind them; at 1 it is up.
void PaintValley(Painter& painter, float sunrise = 1);
// A wall of boards.
void PaintLodgeWall(Painter& painter);
// Antlers over the game's name, about 130 by 100 pixels at a scale of 1. `middle` lies between the two.
void PaintEmblem(Painter& painter, Spot middle, float scale = 1);

} // namespace sample
