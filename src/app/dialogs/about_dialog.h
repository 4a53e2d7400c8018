// CAboutDlg, the box with the program's name and version.
#pragma once

#include "platform/window/message.h"

class SSystemDialog;

class CAboutDlg {
public:
    // The main window's command that shows it.
    static constexpr int kCommand = 57664;

    // Until OK, Enter, Space or Escape. A quit message ends it too, and is posted again.
    void DoModal();

private:
    bool PumpMessages(const SSystemDialog& dialog);
    bool IsDismissedBy(const platform::Message& message, const platform::Rect& button);

    bool m_bPressed = false;
};
