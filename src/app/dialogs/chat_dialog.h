// SChatDialog, the game room's chat box. It prints each entered line after the speaker's name, and sends
// it nowhere.
#pragma once

#include "ui/screen_bases/edit_dialog.h"

class SChatDialog : public SEditDialog {
public:
    void OnEnterLine(std::string_view line) override;

    void SetPlayerName(std::string_view name) { m_strPlayerName = name; }

private:
    std::string m_strPlayerName;
};
