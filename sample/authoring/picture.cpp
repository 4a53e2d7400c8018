/*
 * Keeps the pixels in one array, row after row from the top, and converts them from and to image
 * records. Fill works through Paste, which does the clipping for both.
 */
#include "sample/authoring/picture.h"

#include "display/images/image_file.h"

#include <algorithm>
#include <cstring>

namespace authoring {

Picture::Picture(int width, int height, Rgba colour)
    : m_iWidth(width), m_iHeight(height), m_aPixels(size_t(width) * size_t(height), colour)
{
}

Picture::Picture(const SImageRecord& image)
    : Picture(image.width, image.height, [&](int x, int y) { return Rgba::FromArgb(image.ColourAt(x, y)); })
{
}

bool Picture::IsOpaque() const
{
    return std::ranges::all_of(m_aPixels, [](Rgba pixel) { return pixel.a == 255; });
}

void Picture::Fill(int left, int top, int width, int height, Rgba colour)
{
    // A negative size becomes an empty picture, where a cast to size_t would make it huge.
    Paste(Picture(std::max(width, 0), std::max(height, 0), colour), left, top);
}

void Picture::Paste(const Picture& other, int left, int top)
{
    // Pasting 5 columns at left -2 writes columns 0 to 2 from the other's columns 2 to 4.
    for (int y = std::max(top, 0); y < std::min(top + other.m_iHeight, m_iHeight); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.m_iWidth, m_iWidth); ++x)
            At(x, y) = other.At(x - left, y - top);
    }
}

SImageRecord Picture::ToImage() const
{
    SImageRecord image;
    image.Allocate(m_iWidth, m_iHeight, 32);
    image.source = ImageSource::Bmp;
    for (size_t i = 0; i < m_aPixels.size(); ++i) {
        const uint32_t colour = m_aPixels[i].ToArgb();
        // Rows of 32-bit pixels need no padding, so the pixels can follow each other directly.
        std::memcpy(&image.data[i * sizeof colour], &colour, sizeof colour);
    }
    return image;
}

} // namespace authoring
