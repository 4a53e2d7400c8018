// The canvas's native text: breaking it into lines and placing them in a rectangle.
#include "platform/surface/canvas.h"

#include "platform/files/file.h"
#include "platform/surface/native_font.h"
#include "platform/surface/surface.h"

#include <algorithm>

namespace platform {

namespace {

// The length of the longest run of whole words that fits. The first word is taken even when it does not.
size_t FittingLength(const NativeFont& font, std::string_view text, int width)
{
    // Spaces before a word count with it: from 2 in "ab  cd" the end is 6. With no word left, both
    // searches give npos, which the min turns into the text's size.
    const auto endOfWord = [&](size_t from) {
        return std::min(text.find(' ', text.find_first_not_of(' ', from)), text.size());
    };
    size_t length = endOfWord(0);
    // The whole prefix is measured with the next word added before that word is accepted. For "one
    // two three" the lengths tried are 7 and 13, and 7 is returned if only "one two" fits.
    while (length < text.size() && font.Measure(text.substr(0, endOfWord(length))).width <= width)
        length = endOfWord(length);
    return length;
}

std::vector<std::string_view> BreakLines(const NativeFont& font, std::string_view text, int width, uint32_t format)
{
    if (format & kTextSingleLine)
        return {text};
    if (!(format & kTextWordBreak))
        return SplitLines(text);

    std::vector<std::string_view> lines;
    for (std::string_view rest : SplitLines(text)) {
        // Runs once even for an empty line, which must give a line of its own to keep its height
        // in the text.
        do {
            const size_t length = FittingLength(font, rest, width);
            lines.push_back(rest.substr(0, length));
            // The spaces at a break belong to neither line. If nothing else is left, the search
            // gives npos, and the min keeps remove_prefix within the text.
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    }
    return lines;
}

int LeftOfLine(const Rect& rect, int width, uint32_t format)
{
    // A line wider than the rectangle sticks out equally on both sides: 120 in 100 starts 10 to
    // the left.
    if (format & kTextCenter)
        return rect.left + (rect.Width() - width) / 2;
    return format & kTextRight ? rect.right - width : rect.left;
}

int TopOfText(const Rect& rect, int height, uint32_t format)
{
    if (!(format & kTextSingleLine))
        return rect.top;
    if (format & kTextVCenter)
        return rect.top + (rect.Height() - height) / 2;
    return format & kTextBottom ? rect.bottom - height : rect.top;
}

} // namespace

const NativeFont& Canvas::Font() const
{
    return m_pFont ? *m_pFont : NativeFont::Default();
}

Size Canvas::GetTextExtent(std::string_view text) const
{
    return Font().Measure(text);
}

void Canvas::DrawLineOfText(Point at, std::string_view text, const Rect& clip)
{
    if (at.x >= m_pSurface->Width() || at.y >= m_pSurface->Height())
        return;
    // Comes before the letters, which would otherwise be painted over.
    if (!m_bTransparentBackground)
        Paint(Rect::At(at, GetTextExtent(text)).Intersection(clip), {m_uBackgroundColor}, RasterOp::Copy);
    Font().Draw(*m_pSurface, at, text, m_uTextColor, clip);
}

void Canvas::TextOut(Point at, std::string_view text)
{
    DrawLineOfText(at, text, m_pSurface->Bounds());
}

int Canvas::DrawText(std::string_view text, Rect& rect, uint32_t format)
{
    const std::vector<std::string_view> lines = BreakLines(Font(), text, rect.Width(), format);
    const int height = static_cast<int>(lines.size()) * Font().LineHeight();
    // Only measures. The width passed in has already set the breaks; the rectangle then keeps its
    // corner and takes the text's size.
    if (format & kTextCalcRect) {
        int widest = 0;
        for (const std::string_view line : lines)
            widest = std::max(widest, GetTextExtent(line).width);
        rect = Rect::At(rect.TopLeft(), {widest, height});
        return height;
    }

    const Rect clip = format & kTextNoClip ? m_pSurface->Bounds() : rect;
    int y = TopOfText(rect, height, format);
    for (const std::string_view line : lines) {
        DrawLineOfText({LeftOfLine(rect, GetTextExtent(line).width, format), y}, line, clip);
        y += Font().LineHeight();
    }
    return height;
}

} // namespace platform
