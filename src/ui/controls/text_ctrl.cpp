/*
 * Draws the text with a single DrawText call, after cutting off what lies before the first line to
 * show. GetTextFormat turns the style into format bits, and Draw uses the same bits to find that
 * line and to draw, so that both wrap alike. DescribeDrawing reports the state on which the
 * picture depends.
 */
#include "ui/controls/text_ctrl.h"

#include "core/resources/resource_visitor.h"
#include "display/fonts/font.h"
#include "ui/windows/font_selection.h"

#include <typeinfo>

DEFINE_CLASS_RECORD(STextCtrl, SWindow, 1);

int STextCtrl::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitTextCtrl(*this);
}

uint32_t STextCtrl::GetTextFormat() const
{
    uint32_t format = platform::kTextLeft;
    // Right wins when both alignment styles are set.
    if (HasStyle(kTextCtrlRight))
        format = platform::kTextRight;
    else if (HasStyle(kTextCtrlCenter))
        format = platform::kTextCenter;
    if (!HasStyle(kTextCtrlNoWrap))
        format |= platform::kTextWordBreak;
    if (HasStyle(kTextCtrlVCenter))
        format |= platform::kTextVCenter;
    return format;
}

bool STextCtrl::DescribeDrawing(SDrawnState& state) const
{
    // A class that draws otherwise gives an answer of its own, or none.
    if (typeid(*this) != typeid(STextCtrl))
        return false;
    // Scrolling changes the picture, so it must change the description too.
    state.Add(m_iFirstLine);
    return DescribeWindow(state);
}

int STextCtrl::Draw(SDC* target)
{
    if (!m_bVisible || !target)
        return 0;
    // Selected before GetSFont is asked, so that lines are found in the font that draws them.
    const SFontSelection selection(*target, m_pFont);
    DrawBackground(*target);

    const uint32_t format = GetTextFormat();
    std::string_view text = m_sText;
    if (const SFont* font = target->GetSFont()) {
        const int start = font->GetLineStart(text, m_rcWindow, m_iFirstLine, 0, format);
        // A start equal to the length is valid and leaves nothing to draw.
        if (start >= 0 && start <= std::ssize(text))
            text.remove_prefix(start);
    }
    target->DrawText(text, GetRect(), format);
    return 0;
}
