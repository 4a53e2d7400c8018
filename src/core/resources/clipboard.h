// The clipboard object with which edit boxes copy and paste.
#pragma once

#include "core/archive/object.h"

#include <string>
#include <string_view>

class SClipboard : public SObject {
public:
    virtual bool SetText(std::string_view text);
    // False, with `text` unchanged, when the clipboard holds no text.
    virtual bool GetText(std::string& text);
};
