// SCommandDialog, the console: each entered line is run, and printed with its answer. The message
// handler owns it, gives it its colours and opens it.
#pragma once

#include "ui/screen_bases/edit_dialog.h"

class SCommandDialog : public SEditDialog {
public:
    // Opens the console, and closes it again.
    static constexpr platform::Key kKey = platform::Key::F8;
    // The longest line that can be typed or pasted: the interpreter is built for lines of 1024 bytes, the
    // terminating zero included.
    static constexpr int kLongestLine = 1023;

    SCommandDialog();

    void OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData) override;
    void OnEnterLine(std::string_view line) override;

    virtual void Close();
};
