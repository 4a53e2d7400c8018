// The texts that the console's switches put over every frame, in the host's own fonts.
#pragma once

#include "app/hub/stage_timing.h"
#include "core/math/geometry.h"

#include <string_view>

class SDXSurface;
struct SFrameStatistics;

// The values of APP_FPS.
enum STimingCorner : int { kTimingTopLeft = 1, kTimingTopRight = 2, kTimingBottomLeft = 3, kTimingBottomRight = 4 };

void DrawTimingOverlay(SDXSurface* target, int corner, std::span<const SStageTiming> stages,
                       const SFrameStatistics& statistics);
void DrawMouseOverlay(SDXSurface* target, SPoint mouse);
// The sound manager's listing, in as many columns as it takes.
void DrawSoundOverlay(SDXSurface* target, std::string_view listing);
