// The inner loops of fills and blits. They work on views that are clipped already, of equal size and
// apart in memory. The display's 32-bit pixels go four at a time; other formats one by one.
#pragma once

#include "platform/surface/pixel_format.h"

#include <span>
#include <vector>

namespace platform {

void FillPixels(const PixelView& to, uint32_t pixel);

// Leaves out the source pixels that equal the key.
void CopyKeyedPixels(const ConstPixelView& from, const PixelView& to, uint32_t key);

// A blend source's pixels worked out ahead for the eight-pixel loop, for a source that is laid over many times
// unchanged, as the heads-up's images are every frame. Per pixel and in the 16-bit lanes of that loop's sums:
// its channels (alpha as full) times its alpha with the rounding added, in two planes, and 255 less its alpha.
// And, row by row, the long stretches of pixels that blend alike, being one value or all clear: a panel of one
// colour is laid over from one pixel's lanes, without reading the others.
struct BlendLanes {
    struct Stretch {
        int start, end; // columns
    };
    Size size;
    std::vector<uint32_t> even, odd, rest;
    std::vector<Stretch> stretches;
    std::vector<uint32_t> rowStretches; // row y's are from rowStretches[y] to rowStretches[y + 1]
};

// Whether the processor has the loop that uses them.
bool HasWideBlending();
// Of 32-bit pixels with alpha.
BlendLanes PrepareBlendLanes(const ConstPixelView& pixels);

// With `lanes`, prepared from the surface whose pixels at `at` `from` shows, where the rows are wide enough.
void BlendPixels(const ConstPixelView& from, const PixelView& to, const BlendLanes* lanes = nullptr, Point at = {});

// Writes the row's pixels at those columns, one after the other, to `to`.
void GatherPixels(const uint8_t* row, std::span<const int> columns, int bytesPerPixel, uint8_t* to);

// `over` laid on `under` by its alpha, rounded to the nearest value. Both are 0xAARRGGBB.
uint32_t BlendColor(uint32_t over, uint32_t under);

} // namespace platform
