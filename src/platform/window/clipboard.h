// The desktop's clipboard, as text in the program's code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

bool SetClipboardText(std::string_view text);
// Nothing when the clipboard holds no text.
std::optional<std::string> GetClipboardText();

} // namespace platform
