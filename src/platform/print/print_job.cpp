/*
 * Draws one page with cairo into a PDF held in memory, and writes it to disk only in Finish. The
 * constructor scales the pen so that drawing calls and font measures alike are in printer dots.
 * Text and pictures can then be placed in any order until Finish closes the document, after which
 * nothing more can be drawn.
 */
#include "platform/print/print_job.h"

#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "platform/system/code_page.h"
#include "platform/system/message_box.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// 72 / 300 = 0.24, so the page of 2550 by 3300 dots measures 612 by 792 points.
constexpr double kPointsPerDot = 72.0 / PrintJob::kDotsPerInch;
constexpr double kFontPoints = 12.0;
// What an average character is measured on.
constexpr const char* kAverageText = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ";

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo hands over the PDF in pieces, in order, and the last ones come only when the surface is
// finished.
cairo_status_t AppendTo(void* document, const unsigned char* bytes, unsigned int count)
{
    static_cast<std::string*>(document)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
}

std::string UnusedFileName(const std::string& documentName)
{
    std::string name = documentName + ".pdf";
    for (int number = 2; Exists(name); ++number)
        name = documentName + " " + std::to_string(number) + ".pdf";
    return name;
}

} // namespace

struct PrintJob::Page {
    // Declared before the surface, so destroyed after it: destroying an unfinished surface still
    // writes here. Cairo holds this string's address, so a Page must not move.
    std::string document;
    CairoSurface surface{cairo_pdf_surface_create_for_stream(AppendTo, &document, kPointsPerDot* kPageSize.width,
                                                             kPointsPerDot* kPageSize.height),
                         cairo_surface_destroy};
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen{cairo_create(surface.get()), cairo_destroy};
    cairo_font_extents_t font{};
    double averageAdvance = 0;
};

PrintJob::PrintJob(std::string_view documentName) : m_sDocumentName(documentName), m_pPage(std::make_unique<Page>())
{
    cairo_pdf_surface_set_metadata(m_pPage->surface.get(), CAIRO_PDF_METADATA_TITLE, ToUtf8(documentName).c_str());
    cairo_t* pen = m_pPage->pen.get();
    // Comes before the font is measured, since cairo reports extents in the pen's current units.
    cairo_scale(pen, kPointsPerDot, kPointsPerDot);
    cairo_select_font_face(pen, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    // In dots: 12 / 0.24 = 50.
    cairo_set_font_size(pen, kFontPoints / kPointsPerDot);
    cairo_font_extents(pen, &m_pPage->font);
    // Not the widest character: a family without a fixed-pitch face falls back to one whose widest
    // glyph is several letters wide, and places measured in it would run off the paper.
    cairo_text_extents_t average;
    cairo_text_extents(pen, kAverageText, &average);
    m_pPage->averageAdvance = average.x_advance / std::strlen(kAverageText);
}

PrintJob::~PrintJob() = default;

int PrintJob::LineHeight() const
{
    // Rounded up, so that lines set this far apart do not overlap.
    return static_cast<int>(std::ceil(m_pPage->font.height));
}

int PrintJob::CharacterWidth() const
{
    return static_cast<int>(std::ceil(m_pPage->averageAdvance));
}

void PrintJob::TextOut(Point at, std::string_view text)
{
    std::string line(text);
    // Tabs and line breaks have no glyph of their own and become spaces. The comparison is
    // unsigned, so bytes from 128 up stay for ToUtf8 to convert.
    std::ranges::replace_if(
        line, [](unsigned char character) { return character < ' '; }, ' ');
    // Cairo places text by its baseline, which lies the ascent below the top edge that callers
    // give.
    cairo_move_to(m_pPage->pen.get(), at.x, at.y + m_pPage->font.ascent);
    cairo_show_text(m_pPage->pen.get(), ToUtf8(line).c_str());
}

void PrintJob::DrawPicture(const ConstPixelView& pixels, const Rect& to)
{
    // An empty picture would also mean a division by zero in the scale below.
    if (pixels.Bounds().IsEmpty() || to.IsEmpty())
        return;
    const CairoSurface image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.size.width, pixels.size.height),
                             cairo_surface_destroy);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS)
        return;
    // Cairo chooses the stride, so it is asked for rather than worked out from the width.
    ConvertPixels(pixels, {cairo_image_surface_get_data(image.get()), cairo_image_surface_get_stride(image.get()),
                           pixels.size, PixelFormat::Xrgb8888});
    // Cairo has to be told of pixels written behind its back.
    cairo_surface_mark_dirty(image.get());

    cairo_t* pen = m_pPage->pen.get();
    cairo_save(pen);
    cairo_translate(pen, to.left, to.top);
    // A picture 640 wide drawn 1280 dots wide is scaled by 2. The factor 1.0 avoids integer
    // division; save and restore keep this scale away from later text.
    cairo_scale(pen, 1.0 * to.Width() / pixels.size.width, 1.0 * to.Height() / pixels.size.height);
    cairo_set_source_surface(pen, image.get(), 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
}

std::string PrintJob::Finish()
{
    // Writes the end of the PDF into the document, so it must precede saving.
    cairo_surface_finish(m_pPage->surface.get());
    if (cairo_surface_status(m_pPage->surface.get()) != CAIRO_STATUS_SUCCESS)
        return {};
    try {
        std::string path = FullPath(UnusedFileName(m_sDocumentName));
        SaveFile(path, m_pPage->document);
        return path;
    } catch (const FileError& error) {
        // A failed save is logged and reported as an empty path, not thrown to the caller.
        Trace(error.what());
        return {};
    }
}

} // namespace platform
