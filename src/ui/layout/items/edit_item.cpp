/*
 * Ties an edit box from the layout's cache to a scripted text entry. A field is painted like other
 * controls. A line is opened and emptied by PaintLine, which also moves the focus and the input
 * capture, and Accept and Cancel return the console line for their caller to run.
 */
#include "ui/layout/items/edit_item.h"

#include "ui/controls/edit_box.h"
#include "ui/layout/layout.h"

SLayoutItemEdit::SLayoutItemEdit(Kind kind) : m_eKind(kind)
{
    static int counter = 0;
    // The script gives no name, so the item takes one here and asks for its box by it at every
    // Prepare.
    m_sName = MakeName("Edit", counter);
}

void SLayoutItemEdit::Prepare(SDC& target)
{
    if (IsLine())
        PrepareLine(Arguments(target));
    else
        PrepareField(Arguments(target));
}

void SLayoutItemEdit::PrepareField(const SLayoutArguments& arguments)
{
    if (!arguments.Has(FieldSlot::Bottom))
        return;
    m_rcItem = arguments.Rect(FieldSlot::Left);
    // Comes before GiveFont, which writes through this pointer.
    m_pControl = GetLayout()->GetEditBox(m_sName, this);
    m_pControl->SetStyle(arguments.Flag(FieldSlot::Multiline) ? kEditMultiline : 0);
    GiveFont(arguments, FieldSlot::Font, FieldSlot::Spacing);
}

void SLayoutItemEdit::PrepareLine(const SLayoutArguments& arguments)
{
    if (!arguments.Has(LineSlot::Bottom))
        return;
    m_rcItem = arguments.Rect(LineSlot::Left);
    m_sCommand = arguments.Text(LineSlot::Command);
    m_bHideAfterEnter = arguments.Flag(LineSlot::CloseOnEnter, true);

    SEditBox* box = GetLayout()->GetEditBox(m_sName, this);
    m_pControl = box;
    GiveFont(arguments, LineSlot::Font, LineSlot::Spacing);
    box->SetStyle(kEditMultiline);
    box->SetPrompt(arguments.Text(LineSlot::Prompt));
    GetLayout()->SetCommand(box, m_sCommand);
    box->SetFocus();
}

void SLayoutItemEdit::Paint(SDC& target)
{
    if (!IsLine())
        SLayoutControlItem::Paint(target);
    else if (m_pControl)
        PaintLine(target);
}

void SLayoutItemEdit::PaintLine(SDC& target)
{
    // Read before SetVisible below changes it, as the later steps depend on whether the line was
    // open already.
    const bool wasOpen = m_pControl->IsVisible();
    // The Open argument matters only while the line is hidden; going back to 0 does not close it.
    if (!wasOpen && !Arguments(target).Flag(LineSlot::Open))
        return;

    const SLayoutPlace place = GetPlace(target);
    const SRect rect = m_rcItem.Moved(place.origin);
    // A change of place empties the box just as opening does.
    if (!wasOpen || rect != m_pControl->GetRect()) {
        m_pControl->SetRect(rect);
        m_pControl->SetText({});
    }

    SLayout& layout = *GetLayout();
    SWindow* owner = layout.GetParent();
    m_pControl->SetVisible(place.bounds.Contains(rect));
    if (m_pControl->IsVisible()) {
        layout.SetInputCapture(false);
        // The focus is taken only if the layout or its parent window has it.
        if (layout.HasFocus() || (owner && owner->HasFocus()))
            m_pControl->SetFocus();
    } else {
        // No Enter or Escape can reach it now, and so give the game its keyboard back.
        if (wasOpen)
            layout.SetInputCapture(true);
        if (owner)
            owner->SetFocus();
    }
    layout.DrawInto(*m_pControl, target);
}

std::string SLayoutItemEdit::Accept()
{
    if (m_bHideAfterEnter)
        HideControl();
    // The command "say" and the text "hi" give "say hi". The text stays in the box until PaintLine
    // next opens it.
    return m_sCommand + ' ' + m_pControl->GetText();
}

std::string SLayoutItemEdit::Cancel()
{
    m_pControl->SetText({});
    HideControl();
    return "+exit";
}
