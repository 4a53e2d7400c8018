/*
 * Places, shows and draws a control that the item only points to, and lends derived items the
 * shared steps for naming, hiding and fonts. Derived items set the pointer and the rectangle
 * before Paint uses them.
 */
#include "ui/layout/items/control_item.h"

#include "display/fonts/font.h"
#include "ui/layout/layout.h"

void SLayoutControlItem::Reset()
{
    m_pControl = nullptr;
    SLayoutItem::Reset();
}

void SLayoutControlItem::Paint(SDC& target)
{
    if (!m_pControl)
        return;
    const SLayoutPlace place = GetPlace(target);
    const SRect rect = m_rcItem.Moved(place.origin);
    if (rect != m_pControl->GetRect())
        m_pControl->SetRect(rect);
    // A control that is only partly inside the block is hidden whole, not cut.
    m_pControl->SetVisible(place.bounds.Contains(rect));
    GetLayout()->DrawInto(*m_pControl, target);
}

int32_t* SLayoutControlItem::GetTimeCounter() const
{
    return &GetLayout()->GetProfile().windowTime;
}

std::string SLayoutControlItem::MakeName(std::string_view prefix, int& counter)
{
    constexpr int kNameCount = 1000;
    // The name takes the old count, and 999 is followed by 0.
    return std::string(prefix) + std::to_string(std::exchange(counter, (counter + 1) % kNameCount));
}

void SLayoutControlItem::HideControl()
{
    if (m_pControl)
        m_pControl->SetVisible(false);
}

void SLayoutControlItem::GiveFont(const SLayoutArguments& arguments, int fontSlot, int spacingSlot)
{
    // Needs m_pControl to be set. Without a font argument the control is left as it is.
    if (SFont* font = arguments.Font(fontSlot)) {
        font->SetSpacing(arguments.Pixels(spacingSlot));
        m_pControl->SetFont(font);
    }
}
