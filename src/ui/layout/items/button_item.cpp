/*
 * Binds a scripted button to a cached control in Prepare, then places and shows that control in
 * Paint. Both find their arguments through IndexOf, because the slots shift with the face and the
 * style. Prepare sets the caption, group and commands, whereas Paint reads the switches for sound,
 * enabling and check again at each call.
 */
#include "ui/layout/items/button_item.h"

#include "display/drawing/drawing_context.h"
#include "ui/controls/button.h"
#include "ui/layout/layout.h"

// Before the position stand the name, a text button's caption and a radio button's group.
int SLayoutItemButton::IndexOf(Argument argument) const
{
    // For a text radio button the caption is 1 and the group 2, so the position starts at 3 and
    // Command is 5.
    return LeadingSlot::Name + 1 + (m_eFace == Face::Text) + (m_uStyle == kButtonRadio) + argument;
}

void SLayoutItemButton::Prepare(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target);
    if (!arguments.Has(LeadingSlot::ShortestLast))
        return;
    m_sName = arguments.Text(LeadingSlot::Name);
    m_ptPosition = arguments.Point(IndexOf(Position));

    SLayout& layout = *GetLayout();
    SButton* button = layout.GetButton(m_sName, this);
    if (!button)
        HideControl(); // the one that it had under another name
    m_pControl = button;
    if (!button)
        return;

    const bool isRadio = m_uStyle == kButtonRadio;
    button->SetCaption(m_eFace == Face::Text ? arguments.Text(LeadingSlot::Caption) : std::string_view());
    // The group stands just before the position: slot 1 for an image radio button, 2 for a text
    // one.
    button->SetGroup(isRadio ? arguments.WithoutBlock().Int(IndexOf(Position) - 1) : 0);
    button->SetStyle(m_uStyle);
    // A radio button keeps its check through a new Prepare.
    if (!isRadio)
        button->SetCheck(false);
    button->SetClickSound(true);
    layout.SetCommand(button, arguments.Text(IndexOf(Command)));
    layout.SetToolTip(button, arguments.Text(IndexOf(ToolTip)));
}

void SLayoutItemButton::Paint(SDC& target)
{
    auto* button = static_cast<SButton*>(m_pControl);
    if (!button) {
        target.TextOut(m_ptPosition.x, m_ptPosition.y, m_sName);
        return;
    }

    const SLayoutArguments arguments = Arguments(target);
    if (arguments.Has(IndexOf(Silent)))
        button->SetClickSound(!arguments.Flag(IndexOf(Silent)));
    if (arguments.Has(IndexOf(Disabled)))
        button->Enable(!arguments.Flag(IndexOf(Disabled)));
    if (arguments.Has(IndexOf(Checked)))
        button->SetCheck(arguments.Flag(IndexOf(Checked)));
    // The script gives only a corner; the size is the control's own.
    m_rcItem = SRect::At(m_ptPosition, button->GetRect().GetSize());
    SLayoutControlItem::Paint(target);
}
