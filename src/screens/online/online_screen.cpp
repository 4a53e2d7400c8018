/*
 * Gives the online screens their shared notification path and helpers for labels, messages and
 * edit boxes. OnNotify sends clicks to OnClick and every other code to OnOtherNotify, and drops
 * both while the screen is modal.
 */
#include "screens/online/online_screen.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "ui/controls/edit_box.h"
#include "ui/screen_bases/screen_fonts.h"

void WhitenCarets(const SWindow* content)
{
    if (!content)
        return;
    // The edit box takes its caret colour from the tag. Only direct children of the content are
    // reached.
    for (SWindow* control : content->GetChildren())
        if (dynamic_cast<SEditBox*>(control))
            control->SetTag(static_cast<int32_t>(platform::kWhite));
}

void MaskPassword(SWindow* control)
{
    if (auto* edit = dynamic_cast<SEditBox*>(control))
        edit->SetMasked(true);
}

int SOnlineScreen::OnNotify(int id, int code)
{
    if (IsModal())
        return 0;
    if (code == kNotifyClick)
        OnClick(id);
    else
        OnOtherNotify(id, code);
    return 0;
}

void SOnlineScreen::LabelButtons(std::span<const SButtonLabel> labels)
{
    SWindow* content = GetContentWindow();
    if (!content)
        return;
    // Must come before the loop, which copies these fonts from the content to each button.
    LoadListMenuFonts(*content);
    for (const SButtonLabel& label : labels) {
        if (SWindow* button = FindControl(label.id)) {
            button->SetCaption(label.caption);
            // Only the horizontal offset changes; the vertical one is kept.
            button->SetCaptionOffset({label.offset, button->GetCaptionOffset().y});
            CopyCaptionFonts(*content, *button);
        }
    }
}

void SOnlineScreen::ShowMessage(std::string_view text)
{
    Hub().GetGraphics().MessageBox(text, SMessageKind::Ok, this);
}

std::string SOnlineScreen::GetControlText(int id) const
{
    const SWindow* control = FindControl(id);
    return control ? control->GetText() : std::string();
}
