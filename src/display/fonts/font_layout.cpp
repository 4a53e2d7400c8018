// SFont: measuring text and breaking it into lines.
#include "display/device/draw_surface.h"
#include "display/fonts/font.h"

#include <algorithm>

namespace {

// Wider than any picture, and far from overflowing when added to a position.
constexpr int64_t kMaxWidth = 1 << 24;

} // namespace

int SFont::Advance(char character) const
{
    // The glyph's blank right-hand columns are taken off, which makes the font proportional: a
    // cell of 15 with 6 blank columns and a spacing of 1 advances 10. A strongly negative spacing
    // makes the result negative, which the line breaking has to allow for.
    const int64_t advance =
        int64_t{m_Fields.cell.width} + m_Fields.spacing - m_Fields.trailingBlanks[CharIndex(character)];
    return static_cast<int>(std::clamp(advance, -kMaxWidth, kMaxWidth));
}

int SFont::LineHeight() const
{
    // The first glyph's rectangle is empty until the metrics are computed; the cell's height
    // stands in until then.
    const int height = m_Fields.glyphRects[0].Height();
    return height > 0 ? height : m_Fields.cell.height;
}

SSize SFont::GetTextExtent(std::string_view text, int count) const
{
    // The sum is clamped only at the end, so a result at either limit may not be the true width.
    // NextLine relies on this to know when to measure again.
    int64_t width = 0;
    for (const char character : FirstCharacters(text, count))
        width += Advance(character);
    return {static_cast<int>(std::clamp(width, -kMaxWidth, kMaxWidth)), LineHeight()};
}

SFont::Words SFont::SplitWords(std::string_view text) const
{
    // The words joined together give the text again. "a b\n" becomes "a", " ", "b", "\n" and an
    // empty word, and an empty text gives one empty word, so it still makes one line.
    Words words;
    for (size_t separator; (separator = FindWordSeparator(text)) != std::string_view::npos;) {
        words.push_back(text.substr(0, separator));
        words.push_back(text.substr(separator, 1));
        text.remove_prefix(separator + 1);
    }
    words.push_back(text);
    return words;
}

// Cuts the first word into the pieces that lines will take of it, each the longest beginning of the rest
// that fits, in one pass over the word. A piece whose first character alone is too wide is left whole with
// what follows it.
void SFont::BreakLongWord(Words& words, int width) const
{
    const std::string_view word = words.front();
    // The pieces are collected apart and `words` is changed only at the end, so the switch to
    // BreakAtLongestFit below still finds the word whole. With a width of 25 and five characters
    // of 10 each, the pieces have 2 and 2 characters and the rest has 1.
    Words pieces;
    size_t start = 0;
    int64_t used = 0;
    for (size_t index = 0; index < word.size(); ++index) {
        const int advance = Advance(word[index]);
        // A narrowing character may let a longer beginning fit after all.
        if (advance < 0)
            return BreakAtLongestFit(words, width);
        if (used + advance > width) {
            if (index == start)
                break;
            pieces.push_back(word.substr(start, index - start));
            start = index;
            used = 0;
            if (advance > width)
                break;
        }
        used += advance;
    }
    if (pieces.empty())
        return;
    words.front() = word.substr(start);
    words.insert(words.begin(), pieces.begin(), pieces.end());
}

// Splits the first word after its longest beginning that fits, if any does.
void SFont::BreakAtLongestFit(Words& words, int width) const
{
    const std::string_view word = words.front();
    size_t fitting = 0;
    int64_t used = 0;
    // The scan goes on past a beginning that is too wide, since a negative advance may bring the
    // sum back. With advances 10, 10, -8, 10 and a width of 15, the sums are 10, 20 and 12, so
    // three characters fit. The full length is left out because the caller found it too wide.
    for (size_t length = 1; length < word.size(); ++length) {
        used += Advance(word[length - 1]);
        if (used <= width)
            fitting = length;
    }
    if (fitting > 0) {
        words.front() = word.substr(fitting);
        words.push_front(word.substr(0, fitting));
    }
}

bool SFont::NextLine(int number, Words& words, const SRect& rect, uint32_t format, Line& line) const
{
    if (words.empty())
        return false;
    std::string text;
    int64_t used = 0;
    // While no width was clamped, `used` is the line's own width.
    bool measured = true;
    while (!words.empty()) {
        int width = GetTextExtent(words.front()).width;
        if (used + width > rect.Width()) {
            // A word that does not fit waits for the next line unless this line is still empty.
            // Then it is broken, or taken whole if even its first character is too wide, so each
            // call uses up at least one word and the callers' loops end.
            if (!text.empty())
                break;
            const size_t length = words.front().size();
            BreakLongWord(words, rect.Width());
            if (words.front().size() != length)
                width = GetTextExtent(words.front()).width;
        }
        const std::string_view word = words.front();
        words.pop_front();
        if (word == "\n") {
            // The line break stays in the line as a space whose width is not in `used`, so the
            // line has to be measured again.
            text += ' ';
            measured = false;
            break;
        }
        // A word that is just "&&" is shown as one ampersand. It was tested for fit at its full
        // width, and only the narrower width is counted.
        const std::string_view shown = word == "&&" ? "&" : word;
        text += shown;
        if (shown.size() != word.size())
            width = GetTextExtent(shown).width;
        used += width;
        measured = measured && std::abs(width) < kMaxWidth;
    }

    line.text = TrimLeft(text);
    // The running sum serves only if nothing was trimmed, replaced by a space or clamped;
    // otherwise the final text is measured.
    if (measured && line.text.size() == text.size() && std::abs(used) < kMaxWidth)
        line.size = {static_cast<int>(used), LineHeight()};
    else
        line.size = GetTextExtent(line.text);
    // With 100 pixels for a line of 60, right alignment moves it by 40 and centring by 20. A line
    // that is too wide gives a negative value and starts left of the rectangle.
    const int spareWidth = rect.Width() - line.size.width;
    const int cellHeight = m_Fields.cell.height;
    line.position = rect.TopLeft();
    if (format & platform::kTextRight)
        line.position.x += spareWidth;
    else if (format & platform::kTextCenter)
        line.position.x += spareWidth / 2;
    line.position.y +=
        format & platform::kTextVCenter ? (rect.Height() - (number + 1) * cellHeight) / 2 : number * cellHeight;
    return true;
}

void SFont::CalcRect(std::string_view text, SRect& rect, uint32_t format) const
{
    // The result is built apart because NextLine needs the original width for every line. `rect`
    // changes only after the last one.
    SRect fitted = SRect::At(rect.TopLeft(), {});
    Words words = SplitWords(text);
    Line line;
    for (int number = 0; NextLine(number, words, rect, format, line); ++number) {
        fitted.right = std::max(fitted.right, rect.left + line.size.width);
        fitted.bottom = std::max(fitted.bottom, line.position.y + m_Fields.cell.height);
    }
    rect = fitted;
}

int SFont::GetLineStart(std::string_view text, const SRect& rect, int line, int offset, uint32_t format) const
{
    Words words = SplitWords(text);
    Line current;
    // The number is tested before NextLine, so no line after the wanted one is laid out. A
    // negative line gives -1.
    for (int number = 0; number <= line && NextLine(number, words, rect, format, current); ++number) {
        if (number == line)
            return offset < GetTextLength(text) ? offset : -1;
        offset += GetTextLength(current.text);
    }
    return -1;
}

int SFont::GetLine(std::string_view text, const SRect& rect, int line, uint32_t format, std::span<char> buffer) const
{
    Words words = SplitWords(text);
    Line current;
    for (int number = 0; number <= line && NextLine(number, words, rect, format, current); ++number) {
        if (number == line && !buffer.empty()) {
            // One byte is kept for the terminator, which the result counts: "abc" returns 4 in a
            // buffer of 8, and is cut to "ab" and returns 3 in a buffer of 3. An empty line
            // returns 1.
            const size_t length = current.text.copy(buffer.data(), buffer.size() - 1);
            buffer[length] = '\0';
            return static_cast<int>(length) + 1;
        }
    }
    return 0;
}
