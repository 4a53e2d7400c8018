// SLayoutItemEdit, text entry in a layout. A field is always there and runs nothing. A line opens, empty,
// when its first argument is not 0, has the keyboard while it is open, and runs a console line with
// what was typed.
#pragma once

#include "ui/layout/items/control_item.h"

class SLayoutItemEdit : public SLayoutControlItem {
public:
    enum class Kind { Line, Field };

    // The argument slots of "edit" and of "editfield".
    struct LineSlot {
        enum : int { Open, Left, Top, Right, Bottom, Command, Prompt, Font, Spacing, CloseOnEnter };
    };
    struct FieldSlot {
        enum : int { Left, Top, Right, Bottom, Multiline, Font, Spacing };
    };

    explicit SLayoutItemEdit(Kind kind);

    void Prepare(SDC& target) override;

    bool IsLine() const { return m_eKind == Kind::Line; }
    // Enter and Escape in an open line. Both return the console line to run.
    std::string Accept();
    std::string Cancel();

protected:
    void Paint(SDC& target) override;

private:
    void PrepareField(const SLayoutArguments& arguments);
    void PrepareLine(const SLayoutArguments& arguments);
    void PaintLine(SDC& target);

    Kind m_eKind;
    std::string m_sCommand;
    bool m_bHideAfterEnter = true;
};
