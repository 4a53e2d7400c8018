/*
 * Draws filled and framed rectangles, lines and pictures by changing a surface's pixels. Shapes
 * are cut to the surface, the remaining area is locked, and pixels are written relative to that
 * area's corner. Fills and frames all end in Paint, which has a fast path for a solid colour that
 * replaces what is there. Other raster operations read the old pixel and combine it with the new
 * one in the surface's own format.
 */
#include "platform/surface/canvas.h"

#include "platform/surface/pixel_loops.h"
#include "platform/surface/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kPatternSide = 8;

uint32_t Combine(uint32_t pixel, uint32_t old, RasterOp op)
{
    switch (op) {
    case RasterOp::Or: return pixel | old;
    case RasterOp::And: return pixel & old;
    case RasterOp::Xor: return pixel ^ old;
    case RasterOp::Copy: break;
    }
    return pixel;
}

// The position counts from the corner of the locked view, not of the surface, and must lie inside
// the view.
void Plot(const PixelView& view, int x, int y, uint32_t pixel, RasterOp op)
{
    const int bytes = BytesPerPixel(view.format);
    uint8_t* at = view.At(x, y);
    StorePixel(at, bytes, Combine(pixel, LoadPixel(at, bytes), op));
}

// Copy does not depend on the old pixels, while the other operations need them to be readable.
Access AccessFor(RasterOp op)
{
    return op == RasterOp::Copy ? Access::Overwrite : Access::Modify;
}

Rect Ordered(const Rect& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}

// Where a line from (fromAlong, fromAcross) to (toAlong, toAcross) crosses `along`, to the nearest pixel.
int Crossing(int along, int fromAlong, int fromAcross, int toAlong, int toAcross)
{
    // Adding a half and taking the floor rounds halves the same way on both sides of zero. From
    // (0, 0) to (10, 4), 3 along gives 1.2 and so 1. The two ends must differ in `along`, or this
    // divides by zero. Doubles keep the differences and their product from overflowing an int.
    const double across = (double(along) - fromAlong) * (double(toAcross) - fromAcross) / (double(toAlong) - fromAlong);
    return static_cast<int>(fromAcross + std::floor(across + 0.5));
}

} // namespace

Canvas::Canvas(Surface& surface) : m_pSurface(&surface) {}

uint32_t Canvas::PixelOf(ColorRef color) const
{
    // The colour gets full alpha and its red and blue exchanged to become ARGB, which is then
    // converted to the surface's format and palette.
    return FromArgb(kOpaque | SwapRedAndBlue(color), m_pSurface->Format(), m_pSurface->GetPalette());
}

void Canvas::Paint(const Rect& rect, const Brush& brush, RasterOp op)
{
    const Rect area = rect.Intersection(m_pSurface->Bounds());
    const PixelView view = m_pSurface->Lock(area, AccessFor(op));
    if (!brush.pattern && op == RasterOp::Copy) {
        FillPixels(view, PixelOf(brush.color));
        return;
    }

    // A solid brush reaches this point only with a mix. Its bits are all 0 below, so each pixel
    // takes the clear colour, which is then the brush's own.
    const uint32_t clearBit = PixelOf(brush.pattern ? m_uTextColor : brush.color);
    const uint32_t setBit = PixelOf(m_uBackgroundColor);
    for (int y = area.top; y < area.bottom; ++y) {
        // The pattern is indexed by surface coordinates, not by the rectangle's, so neighbouring
        // fills join without a seam. Column 10 tests bit 0x80 >> 2, the third from the left.
        const uint8_t bits = brush.pattern ? (*brush.pattern)[y % kPatternSide] : 0;
        for (int x = area.left; x < area.right; ++x)
            Plot(view, x - area.left, y - area.top, bits & (0x80 >> x % kPatternSide) ? setBit : clearBit, op);
    }
}

void Canvas::PaintFrame(const Rect& rect, const Brush& brush, RasterOp op)
{
    if (rect.IsEmpty())
        return;
    // No pixel is painted twice, which a mix would show.
    const Rect inner = rect.Inflated(-1, -1);
    Paint({rect.left, rect.top, rect.right, inner.top}, brush, op);
    // In a rectangle one pixel high, the inner top lies below the inner bottom. Taking the larger
    // makes this strip empty, as the top strip has painted that row already. The right edge below
    // does the same for a width of one.
    Paint({rect.left, std::max(inner.top, inner.bottom), rect.right, rect.bottom}, brush, op);
    Paint({rect.left, inner.top, inner.left, inner.bottom}, brush, op);
    Paint({std::max(inner.left, inner.right), inner.top, rect.right, inner.bottom}, brush, op);
}

void Canvas::FillRect(const Rect& rect, const Brush& brush)
{
    Paint(Ordered(rect), brush, RasterOp::Copy);
}

void Canvas::FillRegion(const Region& region, const Brush& brush)
{
    // Rectangles that overlap do no harm, because painting a pixel twice with Copy gives the same
    // result.
    for (const Rect& rect : region)
        Paint(rect, brush, RasterOp::Copy);
}

void Canvas::FrameRect(const Rect& rect, const Brush& brush)
{
    PaintFrame(rect, brush, RasterOp::Copy);
}

void Canvas::Rectangle(const Rect& rect)
{
    const Rect outer = Ordered(rect);
    if (outer.IsEmpty())
        return;
    PaintFrame(outer, {m_Pen.color}, m_eMix);
    // The interior begins where the frame ends, so a mix is applied once to each pixel here too.
    Paint(outer.Inflated(-1, -1), m_Brush, m_eMix);
}

void Canvas::Line(Point from, Point to)
{
    // The box of the two ends is cut to the surface first, so the walk is short however long the line.
    const Rect ends = Ordered({from.x, from.y, to.x, to.y});
    // The right and bottom edges are exclusive, so 1 is added to take in the end pixels. Limiting
    // them to the surface's size first keeps that from overflowing for a very distant end.
    const Rect area = Rect{ends.left, ends.top, std::min(ends.right, m_pSurface->Width()) + 1,
                           std::min(ends.bottom, m_pSurface->Height()) + 1}
                          .Intersection(m_pSurface->Bounds());
    if (from == to || area.IsEmpty())
        return;

    // Modify even for Copy, since the locked box also holds pixels that the line does not touch
    // and that must survive.
    const PixelView view = m_pSurface->Lock(area, Access::Modify);
    const uint32_t pixel = PixelOf(m_Pen.color);
    const auto plot = [&](Point at) {
        if (at != to && area.Contains(at))
            Plot(view, at.x - area.left, at.y - area.top, pixel, m_eMix);
    };
    // Stepping along the longer axis gives one pixel for each step and leaves no gaps. It also
    // keeps the divisor in Crossing from being 0, as the ends differ. From (0, 0) to (3, 1) this
    // plots (0, 0), (1, 0) and (2, 1), and skips the end. The differences are taken in 64 bits, as
    // they may not fit an int.
    if (std::abs(int64_t{to.x} - from.x) >= std::abs(int64_t{to.y} - from.y)) {
        for (int x = area.left; x < area.right; ++x)
            plot({x, Crossing(x, from.x, from.y, to.x, to.y)});
    } else {
        for (int y = area.top; y < area.bottom; ++y)
            plot({Crossing(y, from.y, from.x, to.y, to.x), y});
    }
}

void Canvas::DrawPixels(const ConstPixelView& pixels, Point at, RasterOp op)
{
    if (op == RasterOp::Copy) {
        m_pSurface->Write(pixels, at);
        return;
    }
    if (at.x >= m_pSurface->Width() || at.y >= m_pSurface->Height())
        return;
    const Rect area = Rect::At(at, pixels.size).Intersection(m_pSurface->Bounds());
    const PixelView view = m_pSurface->Lock(area, Access::Modify);
    const int bytes = BytesPerPixel(pixels.format);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Subtracting the picture's position keeps it aligned when it is cut: placed at x =
            // -3, it starts with its column 3. The colour goes through ARGB because the two
            // formats may differ, and the operation then works on the surface's pixel values.
            const uint32_t color =
                ToArgb(LoadPixel(pixels.At(x - at.x, y - at.y), bytes), pixels.format, pixels.palette);
            Plot(view, x - area.left, y - area.top, FromArgb(color, view.format, view.palette), op);
        }
    }
}

} // namespace platform
