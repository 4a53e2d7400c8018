// Points, sizes and rectangles in pixels, y down.
#pragma once

#include <algorithm>

namespace platform {

// Serves as a position and as an offset: Rect::Moved adds one to both corners.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// The right and bottom edges lie outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // A corner of (10, 20) and a size of 5 by 5 give right 15 and bottom 25, the first column and
    // row outside.
    static constexpr Rect At(Point corner, Size size)
    {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size GetSize() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    // Halves round toward zero: edges 1 and 4 give 2.
    constexpr Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Crossed edges count as empty too, so a negative width is no special case.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // An empty rectangle gets no special treatment here: its edges must lie within as well.
    constexpr bool Contains(const Rect& r) const
    {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }

    [[nodiscard]] constexpr Rect Moved(Point by) const
    {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    // Each side moves, so the width grows by twice x; negative values shrink it and may leave it
    // empty.
    [[nodiscard]] constexpr Rect Inflated(int x, int y) const { return {left - x, top - y, right + x, bottom + y}; }

    // All zero when the two have nothing in common.
    [[nodiscard]] constexpr Rect Intersection(const Rect& r) const
    {
        // Spans 0 to 10 and 20 to 30 give left 20 and right 10, which IsEmpty catches.
        const Rect common{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                          std::min(bottom, r.bottom)};
        return common.IsEmpty() ? Rect{} : common;
    }

    // The smallest rectangle around both. An empty one adds nothing.
    [[nodiscard]] constexpr Rect Union(const Rect& r) const
    {
        if (IsEmpty() || r.IsEmpty())
            return IsEmpty() ? r : *this;
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right), std::max(bottom, r.bottom)};
    }

    // Compares edges, so two empty rectangles can differ.
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace platform
