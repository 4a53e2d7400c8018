/*
 * Reads, flips and resamples pixels in memory at 8, 24 or 32 bits. Resizing goes through
 * GetImageColours, which widens the picture to 0xAARRGGBB, and then writes the resampled colours
 * back at the image's old depth. Images without pixels are turned away before any row is touched.
 */
#include "display/images/image_file.h"

#include "display/images/resample.h"
#include "platform/surface/pixel_format.h"

#include <algorithm>
#include <cstring>

using platform::kOpaque;

uint32_t SImageRecord::ColourAt(int x, int y) const
{
    const uint8_t* pixel = Row(y) + size_t(x) * size_t(bitCount / 8);
    if (bitCount == 8)
        return palette[*pixel] | kOpaque;
    // The bytes 10 20 30 (hex) give 0x302010.
    const uint32_t colour = uint32_t(pixel[2] << 16 | pixel[1] << 8 | pixel[0]);
    return colour | (bitCount == 32 ? uint32_t(pixel[3]) << 24 : kOpaque);
}

void SImageRecord::Allocate(int newWidth, int newHeight, int newBitCount)
{
    width = newWidth;
    height = newHeight;
    bitCount = newBitCount;
    hasPalette = bitCount == 8;
    // Pitch works from width and bitCount, so both must be set by now. At 5 by 3 with 24 bits a
    // row is 15 bytes padded to 16, and data gets 48. The palette's entries stay as they were.
    data.assign(Pitch() * size_t(height), 0);
}

void InitImageRecord(SImageRecord& image)
{
    image = {};
}

void FreeImageData(SImageRecord& image)
{
    image.data = std::vector<uint8_t>();
}

void FlipImageRows(SImageRecord& image)
{
    if (!image.HasPixels())
        return;
    // With 5 rows this swaps 0 with 4 and 1 with 3, and leaves row 2.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image.Row(top), image.Row(top + 1), image.Row(bottom));
    image.rowFlag ^= 1;
}

std::vector<uint32_t> GetImageColours(const SImageRecord& image)
{
    std::vector<uint32_t> colours;
    if (!image.HasPixels())
        return colours;
    colours.reserve(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            colours.push_back(image.ColourAt(x, y));
    }
    return colours;
}

bool ResizeImage(SImageRecord& image, int width, int height, std::string_view horizontalFilter,
                 std::string_view verticalFilter, int firstIndex, int lastIndex)
{
    if (width <= 0 || height <= 0 || !image.HasPixels())
        return false;

    std::vector<uint32_t> colours(size_t(width) * size_t(height));
    ResampleARGB(FindResampleFilter(horizontalFilter), FindResampleFilter(verticalFilter), GetImageColours(image),
                 image.width, image.height, colours, width, height);

    // Allocate wipes the old pixels, so it has to follow the resampling. It keeps the palette,
    // which the 8-bit matching below needs.
    image.Allocate(width, height, image.bitCount);
    const size_t pixelBytes = size_t(image.bitCount / 8);
    auto colour = colours.begin();
    for (int y = 0; y < height; ++y) {
        uint8_t* pixel = image.Row(y);
        for (int x = 0; x < width; ++x, ++colour, pixel += pixelBytes) {
            // On a little-endian machine the colour's low bytes come first: at 24 bits 0xFF302010
            // is stored as 10 20 30, without its alpha.
            if (image.hasPalette)
                *pixel = platform::NearestIndex(image.palette, *colour, firstIndex, lastIndex);
            else
                std::memcpy(pixel, &*colour, pixelBytes);
        }
    }
    return true;
}
