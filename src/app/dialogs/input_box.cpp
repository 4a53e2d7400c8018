/*
 * Fills in a dialog's prompt and edit box, runs it modally and hands back the typed text.
 */
#include "app/dialogs/input_box.h"

#include "platform/surface/pixel_format.h"
#include "ui/controls/edit_box.h"

namespace {

constexpr int kPromptId = 100;
constexpr int kEditId = 110;

} // namespace

SInputBox::SInputBox(std::string_view prompt, Echo echo) : STransparantDialog("Generic", "Password")
{
    SetControlText(kPromptId, prompt);
    // Without an edit box under this id, the masking and the caret's colour are skipped.
    if (auto* edit = dynamic_cast<SEditBox*>(FindControl(kEditId))) {
        edit->SetMasked(echo == Echo::Masked);
        edit->SetTag(static_cast<int32_t>(platform::kWhite)); // the caret's colour
    }
}

bool SInputBox::Ask(std::string& text, SDC* target)
{
    SetControlText(kEditId, text);
    if (SWindow* edit = FindControl(kEditId))
        edit->SetFocus();
    // Any other ending leaves the caller's text as it was.
    if (DoModal(target) != kDialogOk)
        return false;
    text = GetControlText(kEditId);
    return true;
}
