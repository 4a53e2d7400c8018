// Shapes, pictures and native text on a surface. A canvas is a short-lived value: it borrows its
// surface and its font, and starts with a black pen, a white brush and black text on white.
#pragma once

#include "platform/geometry.h"
#include "platform/surface/pixel_format.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class NativeFont;
class Surface;

// Solid and one pixel wide.
struct Pen {
    ColorRef color = kBlack;
};

struct Brush {
    ColorRef color = kWhite;
    // In place of the colour: 8 rows of 8 pixels, the leftmost in the high bit, repeated from the
    // surface's corner. A clear bit takes the canvas's text colour, a set bit its background colour.
    std::optional<std::array<uint8_t, 8>> pattern;
};

// The union of its rectangles.
using Region = std::vector<Rect>;

// How a new pixel meets the one that is there.
enum class RasterOp : uint32_t {
    Copy = 0x00CC0020,
    Or = 0x00EE0086,
    And = 0x008800C6,
    Xor = 0x00660046,
};

// The bits of a text format, as layouts and window records store it. Bitmap fonts read them too.
enum TextFormat : uint32_t {
    kTextLeft = 0x000,
    kTextCenter = 0x001,
    kTextRight = 0x002,
    kTextVCenter = 0x004, // native text: only with kTextSingleLine, like the next
    kTextBottom = 0x008,
    kTextWordBreak = 0x010,
    kTextSingleLine = 0x020,
    kTextNoClip = 0x100,
    kTextCalcRect = 0x400, // draw nothing, and fit the rectangle to the text
};

class Canvas {
public:
    explicit Canvas(Surface& surface);

    Surface& GetSurface() const { return *m_pSurface; }

    void SelectPen(const Pen& pen) { m_Pen = pen; }
    void SelectBrush(const Brush& brush) { m_Brush = brush; }
    // Null is the default font.
    void SelectFont(const NativeFont* font) { m_pFont = font; }
    void SetTextColor(ColorRef color) { m_uTextColor = color; }
    void SetBackgroundColor(ColorRef color) { m_uBackgroundColor = color; }
    // Text then leaves the pixels between its letters alone.
    void SetTransparentBackground(bool transparent) { m_bTransparentBackground = transparent; }
    // For Line and Rectangle.
    void SetMix(RasterOp mix) { m_eMix = mix; }

    void FillRect(const Rect& rect, const Brush& brush);
    void FillRegion(const Region& region, const Brush& brush);
    // The outermost pixels of the rectangle.
    void FrameRect(const Rect& rect, const Brush& brush);
    // Framed with the pen and filled with the brush. Swapped edges are put in order.
    void Rectangle(const Rect& rect);
    // The end point is left out.
    void Line(Point from, Point to);

    // Unkeyed and unstretched, converting the format.
    void DrawPixels(const ConstPixelView& pixels, Point at, RasterOp op = RasterOp::Copy);

    void TextOut(Point at, std::string_view text);
    Size GetTextExtent(std::string_view text) const;
    // Breaks lines at line feeds, and with kTextWordBreak also between words. Returns the text's height.
    int DrawText(std::string_view text, Rect& rect, uint32_t format);

private:
    const NativeFont& Font() const;
    uint32_t PixelOf(ColorRef color) const;
    void Paint(const Rect& rect, const Brush& brush, RasterOp op);
    void PaintFrame(const Rect& rect, const Brush& brush, RasterOp op);
    void DrawLineOfText(Point at, std::string_view text, const Rect& clip);

    Surface* m_pSurface;
    Pen m_Pen;
    Brush m_Brush;
    const NativeFont* m_pFont = nullptr;
    ColorRef m_uTextColor = kBlack;
    ColorRef m_uBackgroundColor = kWhite;
    bool m_bTransparentBackground = false;
    RasterOp m_eMix = RasterOp::Copy;
};

} // namespace platform
