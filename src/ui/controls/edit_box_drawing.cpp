// The edit box's picture: its lines, and where characters and the caret lie.
#include "ui/controls/edit_box.h"

#include "display/fonts/font.h"
#include "platform/system/clock.h"
#include "ui/windows/font_selection.h"

namespace {

constexpr uint32_t kCaretBlinkTime = 530;
constexpr int kCaretWidth = 2;

// A press this close to the left edge is before the first character.
constexpr int kLeftEdgeWidth = 5;
// Assumed for a box without a font.
constexpr int kAverageCharacterWidth = 6;

// For GetLineCount.
constexpr int kLinesAsWrapped = 1;

// Tells one native font from another.
constexpr std::string_view kNativeSample = "Wg";

// Black or white, whichever stands out more against the colour.
platform::ColorRef ContrastingEdge(platform::ColorRef colour)
{
    const uint32_t red = colour & 0xFF;
    const uint32_t green = (colour >> 8) & 0xFF;
    const uint32_t blue = (colour >> 16) & 0xFF;
    constexpr uint32_t kMidGrey = 128;
    return (299 * red + 587 * green + 114 * blue) / 1000 < kMidGrey ? platform::kWhite : platform::kBlack;
}

} // namespace

SFont* SEditBox::FindFont() const
{
    return m_pFont || !m_pDrawTarget ? m_pFont : m_pDrawTarget->GetSFont();
}

SSize SEditBox::Measure(std::string_view text) const
{
    if (m_pFont)
        return m_pFont->GetTextExtent(text);
    return m_pDrawTarget ? MeasureText(*m_pDrawTarget, text) : SSize{};
}

// Lines are broken in the rectangle that they are drawn in, or the caret would stray from its place.
SRect SEditBox::GetTextRect() const
{
    return {m_rcWindow.left + Measure(m_sPrompt).width + 1, m_rcWindow.top, m_rcWindow.right, m_rcWindow.bottom};
}

int SEditBox::MeasureWrappedHeight(std::string_view text) const
{
    constexpr uint32_t kFormat = platform::kTextWordBreak | platform::kTextCalcRect;
    SRect rect = GetTextRect();
    if (m_pFont)
        m_pFont->DrawText(text, rect, kFormat, nullptr);
    else if (m_pDrawTarget)
        m_pDrawTarget->DrawText(text, rect, kFormat);
    return rect.Height();
}

int SEditBox::GetLineCount(int mode) const
{
    if ((mode == kLinesByStyle && !IsMultiline()) || m_sText.empty())
        return 1;
    const int lineHeight = Measure(GetShownText().substr(0, 1)).height;
    return lineHeight > 0 ? GetLayout().wrappedHeight / lineHeight : 1;
}

std::string SEditBox::GetLine(int line) const
{
    if (!IsMultiline() || m_sText.empty())
        return GetShownText();
    const Layout& layout = GetLayout();
    if (line >= 0 && line < std::ssize(layout.lines))
        return layout.lines[line];
    return FindFont() ? std::string() : GetNativeLine(line);
}

SEditBox::LayoutKey SEditBox::GetLayoutKey() const
{
    const SFont* font = FindFont();
    LayoutKey key{.masked = m_bMasked, .rect = GetTextRect(), .font = font};
    if (font) {
        key.spacing = font->GetSpacing();
        key.spaceTrim = font->GetSpaceTrim();
        key.cell = font->GetCellSize();
    } else if (m_pDrawTarget) {
        key.nativeTarget = m_pDrawTarget;
        key.nativeSample = Measure(kNativeSample);
    }
    return key;
}

SEditBox::Layout& SEditBox::GetLayout() const
{
    const LayoutKey key = GetLayoutKey();
    if (!m_bLaidOut || m_Layout.key != key || m_Layout.text != m_sText) {
        m_Layout = {.text = m_sText, .key = key};
        BreakLines(m_Layout);
        m_bLaidOut = true;
    }
    return m_Layout;
}

// The lines as the font's drawing breaks them, in one pass over the text.
void SEditBox::BreakLines(Layout& layout) const
{
    const std::string shown = GetShownText();
    const SFont* font = layout.key.font;
    if (!font) {
        layout.wrappedHeight = MeasureWrappedHeight(shown);
        const int lineHeight = Measure(shown.substr(0, 1)).height;
        const int count = lineHeight > 0 ? layout.wrappedHeight / lineHeight : 1;
        for (int line = 0; line < count; ++line)
            layout.lines.push_back(GetNativeLine(line));
        return;
    }
    SFont::Words words = font->SplitWords(shown);
    SFont::Line line;
    size_t start = 0;
    for (int number = 0; font->NextLine(number, words, layout.key.rect, platform::kTextWordBreak, line); ++number) {
        layout.lines.push_back(line.text);
        layout.starts.push_back(start);
        start = words.empty() ? shown.size() : static_cast<size_t>(words.front().data() - shown.data());
    }
    // The font measures a text by laying it out just so, one cell from one line's top to the next; a box without a
    // width is measured as one that is wide.
    const SRect& rect = layout.key.rect;
    if (shown.empty() || rect.left == rect.right)
        layout.wrappedHeight = MeasureWrappedHeight(shown);
    else
        layout.wrappedHeight = std::max(0, static_cast<int>(layout.lines.size()) * layout.key.cell.height);
}

// Native text does not tell where it breaks: a word starts a line when adding it makes the text taller.
std::string SEditBox::GetNativeLine(int line) const
{
    const std::string text = GetShownText();
    std::string words;
    int current = -1;
    int height = -1;
    for (size_t start = 0; start < text.size() && current <= line;) {
        const size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (const int grown = MeasureWrappedHeight(text.substr(0, std::max<size_t>(end, 1))); grown > height) {
            height = grown;
            ++current;
        }
        if (current == line)
            words += text.substr(start, end - start + 1);
        start = end + 1;
    }
    return words;
}

SPoint SEditBox::GetCaretPoint()
{
    SetMultiline(true);
    Layout& layout = GetLayout();
    if (layout.caretPosition != m_Caret.position) {
        layout.caretPoint = FindCaretPoint(layout);
        layout.caretPosition = m_Caret.position;
    }
    return layout.caretPoint;
}

SPoint SEditBox::FindCaretPoint(const Layout& layout) const
{
    SPoint point{m_rcWindow.left + Measure(m_sPrompt).width, m_rcWindow.top};
    const int lineCount = GetLineCount(kLinesAsWrapped);
    int before = 0;
    for (int index = 0; index < lineCount; ++index) {
        const std::string line = index < std::ssize(layout.lines) ? layout.lines[index] : GetLine(index);
        const int through = before + static_cast<int>(line.size());
        if ((through > 0 && m_Caret.position <= through) || index == lineCount - 1) {
            point.x += Measure(line.substr(0, std::max(m_Caret.position - before, 0))).width;
            break;
        }
        point.y += Measure(line).height;
        before = through;
    }
    return point;
}

int SEditBox::HitChar(SPoint point) const
{
    const SPoint inside = point - m_rcWindow.TopLeft();
    if (inside.x < kLeftEdgeWidth)
        return 0;
    if (!m_pFont)
        return inside.x / kAverageCharacterWidth;

    const std::string text = GetShownText();
    const int lineHeight = Measure(text).height;
    const int targetLine = lineHeight > 0 ? inside.y / lineHeight : 0;
    int line = 0;
    int x = Measure(m_sPrompt).width;
    for (int i = 0; i < GetLength(); ++i) {
        x += Measure(text.substr(i, 1)).width;
        if (x > m_rcWindow.Width()) {
            ++line;
            x -= m_rcWindow.Width();
        }
        if (line >= targetLine && x >= inside.x)
            return i;
    }
    return GetLength();
}

int SEditBox::Draw(SDC* target)
{
    m_pDrawTarget = target;
    if (!m_bVisible || !target)
        return 0;
    const SFontSelection font(*target, m_pFont);
    DrawBackground(*target);

    const SPoint promptAt = m_rcWindow.TopLeft() + m_ptPromptOffset;
    target->TextOut(promptAt.x, promptAt.y, m_sPrompt);

    const uint32_t format = IsMultiline() ? (m_uStyle & ~kEditMultiline) | platform::kTextWordBreak : m_uStyle;
    const std::string shown = GetShownText();
    target->DrawText(GetDrawnPart(shown, format), GetTextRect(), format);

    if (IsEditable())
        DrawCaret(*target);
    DrawSelection(*target);
    return 0;
}

// What the font draws of the text inside the box: up to the first line that begins below it, or, when that
// line begins inside a word, to the end of the word, whose breaking the lines above it must not see change.
std::string_view SEditBox::GetDrawnPart(std::string_view shown, uint32_t format) const
{
    const SFont* font = FindFont();
    const int cellHeight = font ? font->GetCellSize().height : 0;
    if (cellHeight <= 0 || (format & (platform::kTextVCenter | platform::kTextCalcRect)))
        return shown;
    const Layout& layout = GetLayout();
    const auto firstHidden = static_cast<size_t>((GetTextRect().Height() + cellHeight - 1) / cellHeight);
    if (firstHidden >= layout.starts.size() || layout.starts[firstHidden] >= shown.size())
        return shown;

    size_t end = layout.starts[firstHidden];
    if (end > 0 && !SFont::IsWordSeparator(shown[end]) && !SFont::IsWordSeparator(shown[end - 1]))
        end = std::min(SFont::FindWordSeparator(shown, end), shown.size());
    return shown.substr(0, end);
}

void SEditBox::DrawCaret(SDC& target)
{
    if (platform::Ticks() - m_Caret.lastToggle > kCaretBlinkTime)
        RestartBlink(!m_Caret.visible);
    if (!m_Caret.visible || !HasFocus(true))
        return;
    // Edged, within the box, so that a caret of the field's own colour still shows: the default one is
    // black, and many fields are dark. A caret on a line that the box does not show is not drawn at all.
    const auto colour = static_cast<platform::ColorRef>(GetTag());
    const SRect caret = SRect::At(GetCaretPoint(), {kCaretWidth, Measure({}).height});
    if (caret.Intersection(m_rcWindow).IsEmpty())
        return;
    const SBrush edge{ContrastingEdge(colour), std::nullopt};
    const SBrush brush{colour, std::nullopt};
    target.FillRect(caret.Inflated(1, 1).Intersection(m_rcWindow), &edge);
    target.FillRect(caret.Intersection(m_rcWindow), &brush);
}

void SEditBox::DrawSelection(SDC& target)
{
    const auto [first, last] = GetSelection();
    if (first == last || !target.GetSFont())
        return;
    const std::string text = GetShownText();
    const int textLeft = m_rcWindow.left + Measure(m_sPrompt).width;
    const SRect selection{textLeft + Measure(text.substr(0, first)).width, m_rcWindow.top + m_ptPromptOffset.y,
                          textLeft + Measure(text.substr(0, last)).width, m_rcWindow.bottom - m_ptPromptOffset.y};
    target.HighlightRect(selection.Intersection(m_rcWindow));
}
