// SInputBox, the dialog that asks for one line of text. It is made, given a parent and asked once.
#pragma once

#include "app/dialogs/transparant_dialog.h"

class SInputBox : public STransparantDialog {
public:
    enum class Echo { Plain, Masked };

    SInputBox(std::string_view prompt, Echo echo);

    // Offers the text, and replaces it by the answer. False when the player cancels.
    bool Ask(std::string& text, SDC* target);
};
