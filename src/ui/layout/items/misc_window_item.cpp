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
    if (!arguments.Has(3))
        return;
    m_rcItem = arguments.Rect(0);
    m_pControl = GetLayout()->GetMiscWindow(m_sName, m_eKind, this);

    int font = 4;
    if (m_eKind == SMiscWindowKind::Text) {
        m_pControl->SetStyle(arguments.Has(4) ? TextStyleFor(SScriptAlignment{arguments.WithoutBlock().Int(4)}) : 0);
        font = 5;
    }
    GiveFont(arguments, font);
}
