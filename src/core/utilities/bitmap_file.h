// Writes pixels as a BMP file, as screenshots are saved.
#pragma once

#include "core/math/geometry.h"
#include "platform/surface/pixel_format.h"

namespace platform {
class File;
}

// Indexed pixels keep their 8 bits and colour table; all others are written with 24. What the area
// has beyond the pixels is 0, and an empty area writes nothing. A file error reaches the caller.
void WriteDCToBitmapFile(platform::File& file, const platform::ConstPixelView& pixels, const SRect& area);
