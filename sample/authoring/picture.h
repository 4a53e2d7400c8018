// A picture to paint on before it becomes an image file or a texture. Row 0 is the top.
#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

struct SImageRecord;

namespace authoring {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    static constexpr Rgba FromArgb(uint32_t argb)
    {
        return {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
    }
    constexpr uint32_t ToArgb() const { return uint32_t(a) << 24 | uint32_t(r << 16 | g << 8 | b); }

    bool operator==(const Rgba&) const = default;
};

constexpr Rgba kClear{0, 0, 0, 0};
// What bitmaps, sprites and glyph sheets leave out when they are drawn.
constexpr Rgba kKeyColour{255, 0, 255};

class Picture {
public:
    Picture(int width, int height, Rgba colour = {});

    // Every pixel is paint(x, y).
    template <std::invocable<int, int> Paint>
    Picture(int width, int height, Paint paint) : Picture(width, height)
    {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                At(x, y) = paint(x, y);
        }
    }

    // The image's first row becomes the top.
    explicit Picture(const SImageRecord& image);

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    // The pixel must lie inside.
    Rgba& At(int x, int y) { return m_aPixels[y * m_iWidth + x]; }
    Rgba At(int x, int y) const { return m_aPixels[y * m_iWidth + x]; }
    bool IsOpaque() const;

    // Both replace pixels, alpha too, and are clipped to the picture.
    void Fill(int left, int top, int width, int height, Rgba colour);
    void Paste(const Picture& other, int left, int top);

    // With 32 bits, top row first.
    SImageRecord ToImage() const;

    bool operator==(const Picture&) const = default;

private:
    int m_iWidth;
    int m_iHeight;
    std::vector<Rgba> m_aPixels;
};

} // namespace authoring
