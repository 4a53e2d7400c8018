// The inner loops of fills and blits. They work on views that are clipped already, of equal size and
// apart in memory. The display's 32-bit pixels go four at a time; other formats one by one.
#pragma once

#include "platform/surface/pixel_format.h"

#include <span>

namespace platform {

void FillPixels(const PixelView& to, uint32_t pixel);

// Leaves out the source pixels that equal the key.
void CopyKeyedPixels(const ConstPixelView& from, const PixelView& to, uint32_t key);

void BlendPixels(const ConstPixelView& from, const PixelView& to);

// Writes the row's pixels at those columns, one after the other, to `to`.
void GatherPixels(const uint8_t* row, std::span<const int> columns, int bytesPerPixel, uint8_t* to);

// `over` laid on `under` by its alpha, rounded to the nearest value. Both are 0xAARRGGBB.
uint32_t BlendColor(uint32_t over, uint32_t under);

} // namespace platform
