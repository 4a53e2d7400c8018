// SGraphics: the program's own message box and input box.
#include "app/dialogs/input_box.h"
#include "app/graphics/graphics.h"
#include "platform/system/message_box.h"

namespace {

// Both boxes run modally on a context from CreateBackDC, so both need a ready device. Without one,
// the message box falls back to the host's, while the input box returns false and leaves the text
// alone.
constexpr std::string_view kGroup = "Generic";
constexpr int kTextId = 100;

int AskThroughHost(std::string_view text, SMessageKind kind)
{
    const auto buttons = kind == SMessageKind::Ok ? platform::MessageButtons::Ok : platform::MessageButtons::YesNo;
    const platform::MessageAnswer answer = platform::ShowMessageBox(text, "Tolvaren 5", buttons);
    // Only No maps to cancel; every other answer counts as OK.
    return answer == platform::MessageAnswer::No ? kDialogCancel : kDialogOk;
}

} // namespace

int SGraphics::MessageBox(std::string_view text, SMessageKind kind, SWindow* parent)
{
    STransparantDialog dialog(kGroup, kind == SMessageKind::Ok ? "OK" : "YesNo");
    if (!m_bDeviceReady || !dialog.GetContent())
        return AskThroughHost(text, kind);
    dialog.SetParent(parent);
    dialog.SetControlText(kTextId, text);
    // The temporary context lives until the whole expression ends, and so outlasts DoModal.
    return dialog.DoModal(CreateBackDC().get());
}

bool SGraphics::InputBox(std::string_view prompt, std::string& text, SWindow* parent)
{
    if (!m_bDeviceReady)
        return false;
    SInputBox box(prompt, SInputBox::Echo::Plain);
    box.SetParent(parent);
    return box.Ask(text, CreateBackDC().get());
}
