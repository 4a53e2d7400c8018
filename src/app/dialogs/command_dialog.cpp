#include "app/dialogs/command_dialog.h"

#include "ui/host.h"
#include "ui/windows/font_selection.h"

SCommandDialog::SCommandDialog()
{
    GetEditBox().SetLimitText(kLongestLine);
}

void SCommandDialog::OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData)
{
    if (key == kKey)
        EndDialog(kDialogOk);
    SEditDialog::OnKeyDown(key, repeatCount, keyData);
}

void SCommandDialog::OnEnterLine(std::string_view line)
{
    if (line.empty())
        return;
    SUiHost& host = UiHost();
    const SString answer = host.ExecuteConsoleLine(line);

    // Between frames the context has no font, and the rows must wrap for the one that they are drawn in.
    SDC* frame = host.GetFrameDC();
    std::optional<SFontSelection> font;
    if (frame)
        font.emplace(*frame, host.GetGlobalFont());
    AddOutput(GetEditBox().GetPrompt() + std::string(line), frame);
    AddOutput(answer, frame);
}

void SCommandDialog::Close()
{
    EndDialog(kDialogOk);
    UiHost().SendMousePosition();
}
