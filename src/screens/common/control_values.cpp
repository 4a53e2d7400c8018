/*
 * Finds a control by its id on a screen, then writes a setting into it or reads one back; a failed
 * lookup does nothing. Numbers for lists and scroll bars are first brought into the control's
 * range, so a caller can pass a stored value unchecked. GiveControlsMenuFonts works on the
 * content's children instead of on one id.
 */
#include "screens/common/control_values.h"

#include "platform/surface/canvas.h"
#include "ui/screen_bases/screen_fonts.h"

#include <algorithm>

namespace {

constexpr SPoint kCheckCaptionOffset{34, 2};

} // namespace

void SetControlCaption(const SAppScreen& screen, int id, std::string_view caption, uint32_t format)
{
    if (SWindow* control = screen.FindControl(id)) {
        control->SetCaption(caption);
        control->SetCaptionFormat(format);
    }
}

void SetCheckCaption(const SAppScreen& screen, int id, std::string_view caption)
{
    SetControlCaption(screen, id, caption);
    if (SWindow* control = screen.FindControl(id))
        control->SetCaptionOffset(kCheckCaptionOffset);
}

void GiveControlsMenuFonts(const SAppScreen& screen)
{
    if (!screen.GetContentWindow())
        return;
    for (SWindow* control : screen.GetContentWindow()->GetChildren()) {
        LoadListMenuFonts(*control);
        // The flag is added to the format in force, so the control keeps the rest of its
        // alignment.
        control->SetCaptionFormat(control->GetCaptionFormat() | platform::kTextVCenter);
    }
}

void EnableControl(const SAppScreen& screen, int id, bool enable)
{
    if (SWindow* control = screen.FindControl(id))
        control->Enable(enable);
}

void ShowCheck(const SAppScreen& screen, int id, bool checked)
{
    if (auto* button = screen.FindControl<SButton>(id))
        button->SetCheck(checked);
}

bool IsControlChecked(const SAppScreen& screen, int id)
{
    const auto* button = screen.FindControl<SButton>(id);
    // A missing button counts as unchecked here, whereas ReadCheck then leaves its value alone.
    return button && button->IsChecked();
}

void ReadCheck(const SAppScreen& screen, int id, int32_t& value)
{
    if (const auto* button = screen.FindControl<SButton>(id))
        value = button->IsChecked();
}

void ShowChoice(const SAppScreen& screen, int id, int index)
{
    // With three texts, 7 becomes 2 and -1 becomes 0. The lower bound is applied last, so an empty
    // list, whose upper bound is -1, gets 0.
    if (auto* button = screen.FindControl<SButtonTextList>(id))
        button->SetCurSel(std::max(std::min(index, button->GetCount() - 1), 0));
}

void ShowScrollPos(const SAppScreen& screen, int id, int position)
{
    if (auto* bar = screen.FindControl<SScrollBar>(id))
        bar->SetPos(std::max(std::min(position, bar->GetMax()), bar->GetMin()));
}
