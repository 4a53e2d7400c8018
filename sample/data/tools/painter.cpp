/*
 * Draws on a cairo image surface through a chain of calls. A shape first lays down a path, then
 * FillPath or StrokePath picks the ink and paints, which also clears the path for the next shape.
 * SelectInk measures the current path to fit a gradient to it, so the path has to come first.
 * Shade and Finish work on the pixels themselves, where colours are multiplied by their alpha.
 */
#include "sample/data/tools/painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace sample {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Values outside 0 to 1 are cut off first, so a channel cannot spill into its neighbour in ToArgb.
uint32_t Byte(float channel)
{
    return static_cast<uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

cairo_t* NewPen(int width, int height)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* pen = cairo_create(surface);
    // The context holds its own reference to the surface, so this gives up only ours. Destroying
    // the pen later frees both.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);

    // Fixed here, so that the desktop's font settings change nothing.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(pen, options);
    cairo_font_options_destroy(options);
    return pen;
}

// Packed rows of pixels whose colours are multiplied by their alpha.
uint32_t* PixelsOf(cairo_t* pen)
{
    // Cairo may hold back drawing, so it has to be flushed before the memory is read or written.
    cairo_surface_flush(cairo_get_target(pen));
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(cairo_get_target(pen)));
}

} // namespace

uint32_t Color::ToArgb() const
{
    return Byte(alpha) << 24 | Byte(red) << 16 | Byte(green) << 8 | Byte(blue);
}

Color Mix(const Color& from, const Color& to, float share)
{
    const float t = std::clamp(share, 0.0f, 1.0f);
    return {std::lerp(from.red, to.red, t), std::lerp(from.green, to.green, t), std::lerp(from.blue, to.blue, t),
            std::lerp(from.alpha, to.alpha, t)};
}

Painter::Painter(int width, int height)
    : m_iWidth(width), m_iHeight(height), m_pPen(NewPen(width, height), cairo_destroy)
{
}

Painter& Painter::Fill(const Box& box, const Ink& ink, float cornerRadius)
{
    AddBox(box, cornerRadius);
    return FillPath(ink);
}

Painter& Painter::Frame(const Box& box, const Ink& ink, float width, float cornerRadius)
{
    // A stroke lies half on each side of its path. Moving the path in by half the width keeps the
    // frame inside the box.
    AddBox(box.Inset(width / 2), cornerRadius);
    return StrokePath(ink, width);
}

Painter& Painter::Ellipse(Spot center, float radiusX, float radiusY, const Ink& ink)
{
    cairo_t* pen = m_pPen.get();
    cairo_save(pen);
    cairo_translate(pen, center.x, center.y);
    cairo_scale(pen, radiusX, radiusY);
    cairo_arc(pen, 0, 0, 1, 0, 4 * kQuarterTurn);
    // The path keeps its stretched shape, but the ink is chosen in unstretched coordinates, so a
    // gradient spans the true height of the ellipse.
    cairo_restore(pen);
    return FillPath(ink);
}

Painter& Painter::Polygon(const std::vector<Spot>& corners, const Ink& ink)
{
    AddPath(corners);
    return FillPath(ink);
}

Painter& Painter::Line(const std::vector<Spot>& points, const Ink& ink, float width)
{
    AddPath(points);
    return StrokePath(ink, width);
}

Painter& Painter::Text(Spot at, std::string_view text, const Typeface& face, const Ink& ink, Align align)
{
    cairo_t* pen = m_pPen.get();
    // TextWidth also selects the face on the pen, and the drawing below relies on that. An align
    // value of 1 moves the text left by half its width, a value of 2 by all of it.
    const float left = at.x - TextWidth(text, face) * static_cast<float>(align) / 2;
    AddBox({at.x, at.y - face.size * 0.75f, at.x + 1, at.y}, 0); // the capitals' height, for the ink
    SelectInk(ink);
    // The box served only to measure the ink and must not be painted.
    cairo_new_path(pen);
    cairo_move_to(pen, left, at.y);
    cairo_show_text(pen, std::string(text).c_str());
    // Showing text leaves a current point behind its last letter, from which the next shape would
    // draw a line.
    cairo_new_path(pen);
    return *this;
}

float Painter::TextWidth(std::string_view text, const Typeface& face)
{
    SelectFace(face);
    cairo_text_extents_t extents;
    cairo_text_extents(m_pPen.get(), std::string(text).c_str(), &extents);
    return static_cast<float>(extents.x_advance);
}

// Asks for the colour at the middle of each pixel, as a share of the size: with a width of 4 the
// first x is 0.125. The result goes on a layer of its own, so it blends with what is already
// painted.
Painter& Painter::Shade(const std::function<Color(float, float)>& colorAt)
{
    Painter layer(m_iWidth, m_iHeight);
    uint32_t* pixel = PixelsOf(layer.m_pPen.get());
    const Box bounds = Bounds();
    for (int y = 0; y < m_iHeight; ++y) {
        for (int x = 0; x < m_iWidth; ++x) {
            // Channels are limited before they are multiplied by alpha. A red of 2 at half alpha
            // thus becomes 0.5; limited afterwards it would be 1, more than its alpha, which
            // cairo's format does not allow.
            const Color c =
                colorAt((static_cast<float>(x) + 0.5f) / bounds.right, (static_cast<float>(y) + 0.5f) / bounds.bottom);
            *pixel++ = Color(std::min(c.red, 1.0f), std::min(c.green, 1.0f), std::min(c.blue, 1.0f), c.alpha)
                           .Times(c.alpha)
                           .ToArgb();
        }
    }
    // Tells cairo that the pixels were changed behind its back, so that it uses no outdated copy.
    cairo_surface_mark_dirty(cairo_get_target(layer.m_pPen.get()));
    return Paste(layer, {});
}

Painter& Painter::Paste(const Painter& other, Spot corner, float alpha)
{
    // The corner is subject to the current placement, as are all coordinates given to the pen.
    cairo_set_source_surface(m_pPen.get(), cairo_get_target(other.m_pPen.get()), corner.x, corner.y);
    cairo_paint_with_alpha(m_pPen.get(), alpha);
    return *this;
}

Painter& Painter::Place(Spot origin, float scale, float turn)
{
    cairo_t* pen = m_pPen.get();
    // Each placement starts afresh. Points are scaled first, then turned and moved last, so the
    // origin is not affected by the scale.
    cairo_identity_matrix(pen);
    cairo_translate(pen, origin.x, origin.y);
    cairo_rotate(pen, turn);
    cairo_scale(pen, scale, scale);
    return *this;
}

authoring::Picture Painter::Finish() const
{
    const uint32_t* pixels = PixelsOf(m_pPen.get());
    return {m_iWidth, m_iHeight, [&](int x, int y) {
                const auto pixel = authoring::Rgba::FromArgb(pixels[y * m_iWidth + x]);
                const auto plain = [&](uint8_t channel) {
                    // Undoes the multiplication by alpha: a stored 64 at alpha 128 becomes 127.
                    // Fully clear pixels have no colour to recover and would divide by 0.
                    return static_cast<uint8_t>(pixel.a ? channel * 255 / pixel.a : 0);
                };
                return authoring::Rgba{plain(pixel.r), plain(pixel.g), plain(pixel.b), pixel.a};
            }};
}

void Painter::AddPath(const std::vector<Spot>& points)
{
    // On an empty path the first cairo_line_to only sets the starting point, so no separate move
    // is needed.
    for (const Spot& point : points)
        cairo_line_to(m_pPen.get(), point.x, point.y);
}

// Four quarter arcs, clockwise from the lower right, which cairo joins with straight lines. A
// radius of 0 shrinks them to the plain corners.
void Painter::AddBox(const Box& box, float cornerRadius)
{
    const Box inner = box.Inset(cornerRadius);
    const Spot centers[] = {
        {inner.right, inner.bottom}, {inner.left, inner.bottom}, {inner.left, inner.top}, {inner.right, inner.top}};
    double angle = 0;
    for (const Spot& center : centers) {
        cairo_arc(m_pPen.get(), center.x, center.y, cornerRadius, angle, angle + kQuarterTurn);
        angle += kQuarterTurn;
    }
    cairo_close_path(m_pPen.get());
}

void Painter::SelectFace(const Typeface& face)
{
    cairo_select_font_face(m_pPen.get(), face.family, CAIRO_FONT_SLANT_NORMAL,
                           face.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t size;
    // Only the width is narrowed: size 10 at 0.88 gives letters 8.8 wide to a height of 10.
    cairo_matrix_init_scale(&size, face.size * face.narrowing, face.size);
    cairo_set_font_matrix(m_pPen.get(), &size);
}

void Painter::SelectInk(const Ink& ink)
{
    const Color &upper = ink.top, &lower = ink.bottom;
    // Inks are compared as bytes, so shades too close to tell apart on the surface also count as
    // one plain colour.
    if (upper.ToArgb() == lower.ToArgb()) {
        cairo_set_source_rgba(m_pPen.get(), upper.red, upper.green, upper.blue, upper.alpha);
        return;
    }
    double left, top, right, bottom;
    // The gradient runs from the top of the path to its bottom, whatever shape it has. The width
    // of a stroke is not counted, and beyond the ends the outer colours continue.
    cairo_path_extents(m_pPen.get(), &left, &top, &right, &bottom);
    const Pattern gradient(cairo_pattern_create_linear(0, top, 0, bottom), cairo_pattern_destroy);
    cairo_pattern_add_color_stop_rgba(gradient.get(), 0, upper.red, upper.green, upper.blue, upper.alpha);
    cairo_pattern_add_color_stop_rgba(gradient.get(), 1, lower.red, lower.green, lower.blue, lower.alpha);
    cairo_set_source(m_pPen.get(), gradient.get());
}

Painter& Painter::FillPath(const Ink& ink)
{
    SelectInk(ink);
    cairo_fill(m_pPen.get());
    return *this;
}

Painter& Painter::StrokePath(const Ink& ink, float width)
{
    SelectInk(ink);
    cairo_set_line_width(m_pPen.get(), width);
    cairo_stroke(m_pPen.get());
    return *this;
}

} // namespace sample
