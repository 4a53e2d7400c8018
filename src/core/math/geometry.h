// The engine's names for points, sizes and rectangles in pixels.
#pragma once

#include "platform/geometry.h"

using SPoint = platform::Point;
using SSize = platform::Size;
using SRect = platform::Rect;
