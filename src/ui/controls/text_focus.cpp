#include "ui/controls/text_focus.h"

#include "ui/controls/combo_box.h"
#include "ui/controls/edit_box.h"
#include "ui/windows/framework.h"

namespace {

const SEditBox* TypedInto(const SWindow* focus)
{
    if (const auto* combo = dynamic_cast<const SComboBox*>(focus))
        return combo->IsEnabled() ? &combo->GetEditBox() : nullptr;
    return dynamic_cast<const SEditBox*>(focus);
}

} // namespace

bool IsTypingOn(const SWindow* root)
{
    const SWindow* focus = WindowFramework().focus;
    const SEditBox* box = TypedInto(focus);
    if (!root || !box || !box->TakesText())
        return false;
    // A screen keeps its windows when another comes in front, and the focus may still be one of them.
    for (const SWindow* window = focus; window; window = window->GetParent()) {
        if (!window->IsVisible())
            return false;
        if (window == root)
            return true;
    }
    return false;
}
