// SLayoutItemButton, a push, check or radio button that runs a console line. A missing button shows as
// its name.
#pragma once

#include "ui/layout/items/control_item.h"

class SLayoutItemButton : public SLayoutControlItem {
public:
    // A text button has a caption among its arguments.
    enum class Face { Image, Text };

    // The style is none, kButtonToggle or kButtonRadio.
    explicit SLayoutItemButton(Face face, uint32_t style = 0) : m_eFace(face), m_uStyle(style) {}

    void Prepare(SDC& target) override;
    void Hide() override { HideControl(); }

protected:
    void Paint(SDC& target) override;

private:
    // The slots before the position: the name, and a text button's caption. No button has fewer arguments than
    // the name and a position.
    struct LeadingSlot {
        enum : int { Name, Caption, ShortestLast = 2 };
    };
    // The arguments that all buttons have, counted from the position.
    enum Argument { Position = 0, Command = 2, ToolTip, Silent, Disabled, Checked };

    int IndexOf(Argument argument) const;

    Face m_eFace;
    uint32_t m_uStyle;
    SPoint m_ptPosition;
};
