// A picture in the making, with smooth edges. It starts out clear, and each stroke lies over the rest.
#pragma once

#include "sample/authoring/picture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

struct _cairo;

namespace sample {

// Channels run from 0 to 1.
struct Color {
    float red = 0, green = 0, blue = 0, alpha = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : red(r), green(g), blue(b), alpha(a) {}
    // From 0xRRGGBB.
    constexpr Color(uint32_t rgb, float a = 1)
        : Color((rgb >> 16) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, a)
    {
    }

    constexpr Color Times(float light) const { return {red * light, green * light, blue * light, alpha}; }
    constexpr Color WithAlpha(float a) const { return {red, green, blue, a}; }
    uint32_t ToArgb() const;
};

// The share is kept between 0 and 1.
Color Mix(const Color& from, const Color& to, float share);

struct Spot {
    float x = 0, y = 0;
};

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Box Inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
};

// One colour, or one that turns into another from the shape's top to its bottom.
struct Ink {
    Color top, bottom;

    constexpr Ink(const Color& color) : top(color), bottom(color) {}
    constexpr Ink(const Color& upper, const Color& lower) : top(upper), bottom(lower) {}
};

struct Typeface {
    float size = 12; // pixels
    bool bold = false;
    const char* family = "DejaVu Sans";
    float narrowing = 1;
};

enum class Align { Left, Center, Right };

class Painter {
public:
    Painter(int width, int height);

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    Box Bounds() const { return {0, 0, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight)}; }

    Painter& Fill(const Ink& ink) { return Fill(Bounds(), ink); }
    Painter& Fill(const Box& box, const Ink& ink, float cornerRadius = 0);
    // The line lies inside the box.
    Painter& Frame(const Box& box, const Ink& ink, float width = 1, float cornerRadius = 0);
    Painter& Ellipse(Spot center, float radiusX, float radiusY, const Ink& ink);
    Painter& Polygon(const std::vector<Spot>& corners, const Ink& ink);
    Painter& Line(const std::vector<Spot>& points, const Ink& ink, float width);
    // `at` is on the base line.
    Painter& Text(Spot at, std::string_view text, const Typeface& face, const Ink& ink, Align align = Align::Left);
    // A colour for every pixel, by where its centre lies: both coordinates run from 0 to 1.
    Painter& Shade(const std::function<Color(float u, float v)>& colorAt);
    Painter& Paste(const Painter& other, Spot corner, float alpha = 1);

    // What follows is moved, and then turned (radians, clockwise) and scaled about its own origin.
    Painter& Place(Spot origin = {}, float scale = 1, float turn = 0);

    float TextWidth(std::string_view text, const Typeface& face);

    authoring::Picture Finish() const;

private:
    void AddPath(const std::vector<Spot>& points);
    void AddBox(const Box& box, float cornerRadius);
    void SelectFace(const Typeface& face);
    void SelectInk(const Ink& ink);
    Painter& FillPath(const Ink& ink);
    Painter& StrokePath(const Ink& ink, float width);

    int m_iWidth;
    int m_iHeight;
    std::unique_ptr<_cairo, void (*)(_cairo*)> m_pPen;
};

} // namespace sample
