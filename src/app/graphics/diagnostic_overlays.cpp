/*
 * Draws three diagnostic texts on a frame's surface: stage timings with geometry counts, the mouse
 * position and the sound listing. Each function opens its own canvas and draws nothing if that
 * fails. No state is kept between calls; positions follow from the text and the target's size.
 */
#include "app/graphics/diagnostic_overlays.h"

#include "core/text/text.h"
#include "display/device/draw_surface.h"
#include "platform/files/file.h"
#include "platform/surface/native_font.h"
#include "world/session/renderer_context.h"

namespace {

constexpr int kTimingMargin = 10;
constexpr int kTimingWidth = 200;
constexpr int kGeometryLines = 2;

constexpr SPoint kMouseTextAt{15, 30};

constexpr size_t kMaxListing = 4096;
constexpr int kListingTenthsOfPoint = 80;
constexpr SPoint kListingAt{15, 21};
constexpr int kListingLineHeight = 12;
constexpr int kListingHeadLines = 3; // they run over the columns
constexpr int kColumnTop = 45;
constexpr int kColumnGap = 15;
constexpr int kColumnBottomMargin = 20;

SRect PlaceTimingBox(int corner, int height, const SRect& display)
{
    const SRect inside = display.Inflated(-kTimingMargin, -kTimingMargin);
    // A corner that is none of the first three values ends up at the bottom right. On 800 x 600, a
    // box 120 high goes there to (790 - 200, 590 - 120) = (590, 470).
    const bool left = corner == kTimingTopLeft || corner == kTimingBottomLeft;
    const bool top = corner == kTimingTopLeft || corner == kTimingTopRight;
    return SRect::At({left ? inside.left : inside.right - kTimingWidth, top ? inside.top : inside.bottom - height},
                     {kTimingWidth, height});
}

} // namespace

void DrawTimingOverlay(SDXSurface* target, int corner, std::span<const SStageTiming> stages,
                       const SFrameStatistics& statistics)
{
    const SSurfaceCanvas canvas(target);
    if (!canvas)
        return;
    std::string names;
    std::string values;
    for (const SStageTiming& stage : stages) {
        names += FormatText("%s:\n", stage.name);
        values += FormatText("%04.02f\n", stage.average);
    }
    names += FormatText("Num Opaque: %d/%d\n", statistics.opaqueVertices, statistics.opaqueTriangles);
    names += FormatText("Num Transl: %d/%d\n", statistics.translucentVertices, statistics.translucentTriangles);

    // kGeometryLines must match the count lines appended above: five stages make seven lines.
    const int lines = static_cast<int>(stages.size()) + kGeometryLines;
    SRect box = PlaceTimingBox(corner, lines * canvas->GetTextExtent("X").height, target->GetBounds());
    canvas->FillRect(box, {platform::kWhite});
    // Both texts share the box and start at its top, so each value stands beside its stage's name.
    // The counts are part of the names' text and have no line here.
    canvas->DrawText(values, box, platform::kTextRight);
    canvas->DrawText(names, box, platform::kTextLeft);
}

void DrawMouseOverlay(SDXSurface* target, SPoint mouse)
{
    if (const SSurfaceCanvas canvas{target})
        canvas->TextOut(kMouseTextAt, FormatText("Mx: %d My: %d", mouse.x, mouse.y));
}

void DrawSoundOverlay(SDXSurface* target, std::string_view listing)
{
    // Declared before the canvas, and so destroyed after it: the canvas has this font selected
    // until its end.
    const platform::NativeFont font("Times New Roman", kListingTenthsOfPoint);
    const SSurfaceCanvas canvas(target);
    if (!canvas)
        return;
    canvas->SelectFont(&font);
    SPoint at = kListingAt;
    int widest = 0;
    int linesDrawn = 0;
    for (std::string_view line : platform::SplitLines(listing.substr(0, kMaxListing))) {
        canvas->TextOut(at, line);
        at.y += kListingLineHeight;
        // The head lines may run over later columns, so they do not widen the first one.
        if (++linesDrawn > kListingHeadLines)
            widest = std::max(widest, canvas->GetTextExtent(line).width);
        // At a height of 480 the limit is 460: after 37 lines y is 21 + 37 * 12 = 465, and a new
        // column starts. If the widest line took 200, it starts at x = 15 + 200 + 15 = 230, with
        // the width counted afresh.
        if (at.y > target->GetHeight() - kColumnBottomMargin)
            at = {at.x + std::exchange(widest, 0) + kColumnGap, kColumnTop};
    }
}
