// SLayoutItemSlider, a slider that runs a console line with its position when it is let go. A missing
// slider shows as a box with its name.
#pragma once

#include "ui/layout/items/control_item.h"

class SLayoutItemSlider : public SLayoutControlItem {
public:
    // The argument slots of "slider".
    struct Slot {
        enum : int { Name, Left, Top, Right, Bottom, Command, Minimum, Maximum, Setting, Position };
    };

    void Prepare(SDC& target) override;
    void Hide() override { HideControl(); }

protected:
    void Paint(SDC& target) override;
};
