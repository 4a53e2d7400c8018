// SLayoutItemMiscWindow, a static text, a list box or a list control in a layout. The script only places
// it: whoever fills it finds it among the layout's children by its id.
#pragma once

#include "ui/layout/items/control_item.h"
#include "ui/layout/layout.h"

class SLayoutItemMiscWindow : public SLayoutControlItem {
public:
    // The argument slots of "textfield", and of "listbox" and "listctrl".
    struct TextSlot {
        enum : int { Left, Top, Right, Bottom, Alignment, Font, Spacing };
    };
    struct ListSlot {
        enum : int { Left, Top, Right, Bottom, Font, Spacing };
    };

    explicit SLayoutItemMiscWindow(SMiscWindowKind kind);

    void Prepare(SDC& target) override;

private:
    SMiscWindowKind m_eKind;
};
