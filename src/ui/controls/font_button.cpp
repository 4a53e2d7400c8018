#include "ui/controls/font_button.h"

#include "display/fonts/font.h"
#include "ui/windows/font_selection.h"

DEFINE_CLASS_RECORD(SFontButton, SButton, 1);

bool SFontButton::DrawImage(SDC* target, const SRect& rect, int index)
{
    if (!target)
        return false;
    const SFontSelection selection(*target, dynamic_cast<SFont*>(GetResource(index)));
    target->TextOut(rect.left, rect.top, m_sCaption);
    return index >= 0 && index < GetResourceCount();
}

SRect SFontButton::GetRect() const
{
    const auto* font = dynamic_cast<const SFont*>(GetResource(0));
    return font ? SRect::At(m_rcWindow.TopLeft(), font->GetTextExtent(m_sCaption)) : m_rcWindow;
}
