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
    const std::string text = GetShownText();
    const int lineHeight = Measure(text.substr(0, 1)).height;
    return lineHeight > 0 ? MeasureWrappedHeight(text) / lineHeight : 1;
}

std::string SEditBox::GetLine(int line) const
{
    std::string text = GetShownText();
    if (!IsMultiline() || text.empty())
        return text;
    const SFont* font = FindFont();
    if (!font)
        return GetNativeLine(line);

    std::string buffer(text.size() + 1, '\0');
    font->GetLine(text, GetTextRect(), line, platform::kTextWordBreak, buffer);
    return buffer.c_str();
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
    SPoint point{m_rcWindow.left + Measure(m_sPrompt).width, m_rcWindow.top};

    const int lineCount = GetLineCount(kLinesAsWrapped);
    int before = 0;
    for (int index = 0; index < lineCount; ++index) {
        const std::string line = GetLine(index);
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
    target->DrawText(GetShownText(), GetTextRect(), format);

    if (IsEditable())
        DrawCaret(*target);
    DrawSelection(*target);
    return 0;
}

void SEditBox::DrawCaret(SDC& target)
{
    if (platform::Ticks() - m_Caret.lastToggle > kCaretBlinkTime)
        RestartBlink(!m_Caret.visible);
    if (!m_Caret.visible || !HasFocus(true))
        return;
    // Edged, within the box, so that a caret of the field's own colour still shows: the default one is
    // black, and many fields are dark.
    const auto colour = static_cast<platform::ColorRef>(GetTag());
    const SRect caret = SRect::At(GetCaretPoint(), {kCaretWidth, Measure({}).height});
    const SBrush edge{ContrastingEdge(colour), std::nullopt};
    const SBrush brush{colour, std::nullopt};
    target.FillRect(caret.Inflated(1, 1).Intersection(m_rcWindow), &edge);
    target.FillRect(caret, &brush);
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
