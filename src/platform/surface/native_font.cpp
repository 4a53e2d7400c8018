/*
 * Measures and draws single lines of text with cairo. A text first has its control characters
 * blanked and is turned into UTF-8. Drawing then measures it, cuts its box to what can be seen,
 * renders the letters into a temporary layer of that size and blends the layer onto the target.
 * Each font holds its face twice, with smooth and with hard edges, and takes its metrics from the
 * smooth one alone, so a text is laid out alike on either kind of target.
 */
#include "platform/surface/native_font.h"

#include "platform/surface/surface.h"
#include "platform/system/code_page.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

// An inch is 720 tenths of a point, so 90 tenths make 12 pixels.
constexpr double kPixelsPerTenthOfPoint = 96.0 / 720.0;
constexpr double kMinPixels = 1.0;
constexpr double kMaxPixels = 1000.0;
constexpr const char* kDefaultFace = "DejaVu Sans";
constexpr int kDefaultTenthsOfPoint = 90;

template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};
using ScaledFont = std::unique_ptr<cairo_scaled_font_t, Destroyer<cairo_scaled_font_destroy>>;
using Image = std::unique_ptr<cairo_surface_t, Destroyer<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Destroyer<cairo_destroy>>;
using FontFace = std::unique_ptr<cairo_font_face_t, Destroyer<cairo_font_face_destroy>>;
using FontOptions = std::unique_ptr<cairo_font_options_t, Destroyer<cairo_font_options_destroy>>;

// The scaled font holds its own reference to the face, so the caller may release the one it has.
ScaledFont MakeFont(cairo_font_face_t* face, double pixels, cairo_antialias_t antialias)
{
    const FontOptions options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), antialias);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_ON);
    cairo_matrix_t scale;
    cairo_matrix_t identity;
    cairo_matrix_init_scale(&scale, pixels, pixels);
    cairo_matrix_init_identity(&identity);
    return ScaledFont(cairo_scaled_font_create(face, &scale, &identity, options.get()));
}

// Control characters have no glyphs, and a zero would end the text.
std::string Printable(std::string_view text)
{
    std::string printable(text);
    // Compared as unsigned, since a signed char would put the letters from 128 up below the space
    // and blank them.
    std::ranges::replace_if(
        printable, [](unsigned char c) { return c < ' '; }, ' ');
    return ToUtf8(printable);
}

int AdvanceOf(cairo_scaled_font_t* font, const std::string& utf8)
{
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(font, utf8.c_str(), &extents);
    // The cap comes before the rounding, so that a very long text still gives a number that an int
    // can hold.
    return static_cast<int>(std::lround(std::min(extents.x_advance, double{Surface::kMaxPixels})));
}

} // namespace

class NativeFont::Face {
public:
    Face(std::string_view name, double pixels, bool bold)
    {
        const FontFace face(cairo_toy_font_face_create(Printable(name).c_str(), CAIRO_FONT_SLANT_NORMAL,
                                                       bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL));
        smooth = MakeFont(face.get(), pixels, CAIRO_ANTIALIAS_GRAY);
        sharp = MakeFont(face.get(), pixels, CAIRO_ANTIALIAS_NONE);
        cairo_font_extents_t extents;
        cairo_scaled_font_extents(smooth.get(), &extents);
        // Ascent and descent are rounded up separately, so that the baseline lies on a whole
        // pixel: 11.2 and 2.9 give 12 + 3 = 15.
        ascent = static_cast<int>(std::ceil(extents.ascent));
        lineHeight = ascent + static_cast<int>(std::ceil(extents.descent));
    }

    // The text in its colour, each pixel's alpha telling how much of it the letters cover.
    void Render(Surface& layer, Point at, const std::string& utf8, ColorRef color, bool smoothEdges) const
    {
        const Image mask(cairo_image_surface_create(CAIRO_FORMAT_A8, layer.Width(), layer.Height()));
        const Context context(cairo_create(mask.get()));
        cairo_set_scaled_font(context.get(), smoothEdges ? smooth.get() : sharp.get());
        // Cairo places text by its baseline, which lies the ascent below the top. `at` is negative
        // where the clip cuts off the start.
        cairo_move_to(context.get(), at.x, at.y + ascent);
        cairo_show_text(context.get(), utf8.c_str());
        cairo_surface_flush(mask.get());

        const uint8_t* coverage = cairo_image_surface_get_data(mask.get());
        if (!coverage)
            return;
        // One ready pixel per coverage, the colour not multiplied by its alpha: red, 0x0000FF, at
        // coverage 128 gives 0x80FF0000.
        Palette shades;
        for (uint32_t alpha = 0; alpha < shades.size(); ++alpha)
            shades[alpha] = alpha << 24 | (SwapRedAndBlue(color) & kColorBits);
        const ptrdiff_t stride = cairo_image_surface_get_stride(mask.get());
        const PixelView pixels = layer.Lock(Access::Overwrite);
        for (int y = 0; y < pixels.size.height; ++y) {
            for (int x = 0; x < pixels.size.width; ++x)
                StorePixel(pixels.At(x, y), sizeof(uint32_t), shades[coverage[y * stride + x]]);
        }
    }

    ScaledFont smooth;
    ScaledFont sharp;
    int ascent = 0;
    int lineHeight = 0;
};

NativeFont::NativeFont(std::string_view face, int tenthsOfPoint, bool bold)
{
    // Made a double before abs, as the lowest int has no positive counterpart. The sign is
    // dropped: -120 and 120 both give 16 pixels.
    const double tenths = tenthsOfPoint == 0 ? kDefaultTenthsOfPoint : std::abs(double(tenthsOfPoint));
    const double pixels = std::clamp(std::round(tenths * kPixelsPerTenthOfPoint), kMinPixels, kMaxPixels);
    m_pFace = std::make_unique<Face>(face, pixels, bold);
}

// Defined here, where Face is complete, as unique_ptr needs it to be for deleting.
NativeFont::~NativeFont() = default;

const NativeFont& NativeFont::Default()
{
    static const NativeFont font(kDefaultFace, kDefaultTenthsOfPoint);
    return font;
}

void NativeFont::Prepare()
{
    static_cast<void>(Default().Measure("Tolvaren"));
}

int NativeFont::LineHeight() const
{
    return m_pFace->lineHeight;
}

Size NativeFont::Measure(std::string_view text) const
{
    return {AdvanceOf(m_pFace->smooth.get(), Printable(text)), LineHeight()};
}

void NativeFont::Draw(Surface& target, Point at, std::string_view text, ColorRef color, const Rect& clip) const
{
    if (at.x >= target.Width() || at.y >= target.Height())
        return;
    // Letters may reach past their advance.
    const Size size = Measure(text);
    // The box is widened by one line height for such overhang: 40 by 15 becomes 55 by 15. Cutting
    // it keeps the layer no larger than what shows.
    const Rect area =
        Rect::At(at, {size.width + size.height, size.height}).Intersection(clip).Intersection(target.Bounds());
    if (area.IsEmpty())
        return;
    Surface layer(area.GetSize(), PixelFormat::Argb8888);
    m_pFace->Render(layer, at - area.TopLeft(), Printable(text), color, !target.ColorKey());
    target.AlphaBlend(layer, area.TopLeft(), layer.Bounds());
}

} // namespace platform
