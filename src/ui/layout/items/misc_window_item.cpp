/*
 * Each item makes up its name when it is built. Prepare fetches the control of that name from the
 * layout and gives it a place and a font, and a text its alignment too. Painting is left to the
 * base class.
 */
#include "ui/layout/items/misc_window_item.h"

#include "ui/layout/items/alignment.h"

namespace {

uint32_t TextStyleFor(SScriptAlignment alignment)
{
    switch (alignment) {
    case SScriptAlignment::Centre: return kTextCtrlCenter;
    case SScriptAlignment::Right: return kTextCtrlRight;
    default: return 0;
    }
}

} // namespace

SLayoutItemMiscWindow::SLayoutItemMiscWindow(SMiscWindowKind kind) : m_eKind(kind)
{
    static int counter = 0;
    m_sName = MakeName("~Misc_Window_", counter);
}

void SLayoutItemMiscWindow::Prepare(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target);
    // Too few arguments for a rectangle leave the item as it was.
    if (!arguments.Has(ListSlot::Bottom))
        return;
    m_rcItem = arguments.Rect(ListSlot::Left);
    m_pControl = GetLayout()->GetMiscWindow(m_sName, m_eKind, this);

    int font = ListSlot::Font;
    int spacing = ListSlot::Spacing;
    // The alignment moves a text's font from slot 4 to 5 and its spacing from 5 to 6.
    if (m_eKind == SMiscWindowKind::Text) {
        const bool aligned = arguments.Has(TextSlot::Alignment);
        m_pControl->SetStyle(aligned ? TextStyleFor(SScriptAlignment{arguments.WithoutBlock().Int(TextSlot::Alignment)})
                                     : 0);
        font = TextSlot::Font;
        spacing = TextSlot::Spacing;
    }
    GiveFont(arguments, font, spacing);
}
