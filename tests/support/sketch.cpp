/*
 * Turns small pictures into text and back, so that a test can compare pixels as a string. Both
 * directions use the same pair of tables: SurfaceFromSketch looks a letter up to get its colour,
 * and Sketch looks a colour up to get its letter. WriteSketchBmp goes through a surface as well,
 * so its files follow the same letters.
 */
#include "tests/support/sketch.h"

#include "core/text/text.h"
#include "sample/authoring/image_writer.h"

#include <algorithm>

namespace {

constexpr std::string_view kLetters = ".WRGBYm";
// Index n here belongs to letter n of kLetters, so the two change together. A letter without a
// colour would get 0, which is black.
constexpr std::array<uint32_t, kLetters.size()> kColors = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                                           0x0000FF, 0xFFFF00, 0xFF00FF};

} // namespace

std::string Sketch(const platform::Surface& surface, const platform::Rect& area)
{
    std::string sketch;
    for (int y = area.top; y < area.bottom; ++y) {
        if (y > area.top)
            sketch += '|';
        for (int x = area.left; x < area.right; ++x) {
            // Alpha is masked off because the table holds bare RGB. The right and bottom edges of
            // the area are excluded.
            const auto found = std::ranges::find(kColors, surface.ColorAt({x, y}) & platform::kColorBits);
            sketch += found == kColors.end() ? '?' : kLetters[found - kColors.begin()];
        }
    }
    return sketch;
}

std::string Sketch(const platform::Surface& surface)
{
    return Sketch(surface, surface.Bounds());
}

std::unique_ptr<platform::Surface> SurfaceFromSketch(std::string_view sketch, platform::PixelFormat format)
{
    const std::vector<std::string_view> rows = SplitText(sketch, '|');
    auto surface =
        std::make_unique<platform::Surface>(platform::Size{int(rows.at(0).size()), int(rows.size())}, format);
    for (int y = 0; y < surface->Height(); ++y) {
        for (int x = 0; x < surface->Width(); ++x) {
            // The first row sets the width: a shorter row or an unknown letter, '?' included,
            // throws std::out_of_range. 'G' is at index 3, so it becomes opaque 0x00FF00.
            const uint32_t color = platform::kOpaque | kColors.at(kLetters.find(rows[y].at(x)));
            surface->Fill({x, y, x + 1, y + 1}, platform::FromArgb(color, format));
        }
    }
    return surface;
}

void WriteSketchBmp(std::string_view path, std::string_view sketch, bool indexed)
{
    const auto surface = SurfaceFromSketch(sketch);
    const authoring::Picture picture(surface->Width(), surface->Height(), [&](int x, int y) {
        return authoring::Rgba::FromArgb(surface->ColorAt({x, y}));
    });
    authoring::WriteBmp(path, picture, indexed ? authoring::BmpDepth::Indexed : authoring::BmpDepth::Colour);
}
