/*
 * Prints an entered line as the name, "> " and the line.
 */
#include "app/dialogs/chat_dialog.h"

void SChatDialog::OnEnterLine(std::string_view line)
{
    AddOutput(m_strPlayerName + "> " + std::string(line), nullptr);
}
