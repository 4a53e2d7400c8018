// SLayoutControlItem, the base of the items that show a real control. The control belongs to the
// layout's cache, where the item finds it again by name at every Prepare.
#pragma once

#include "ui/layout/layout_item.h"

class SWindow;

class SLayoutControlItem : public SLayoutItem {
public:
    void Reset() override;

    // Null until it is prepared, and when there is no control of its name.
    SWindow* GetControl() const { return m_pControl; }

protected:
    // Shows the control at the item's rectangle, while that lies inside the block.
    void Paint(SDC& target) override;
    int32_t* GetTimeCounter() const override;

    // For a control that the script does not name.
    static std::string MakeName(std::string_view prefix, int& counter);
    void HideControl();
    // From two arguments: a font, and the spacing that it keeps from now on.
    void GiveFont(const SLayoutArguments& arguments, int fontSlot, int spacingSlot);

    std::string m_sName;
    SWindow* m_pControl = nullptr;
    SRect m_rcItem;
};
