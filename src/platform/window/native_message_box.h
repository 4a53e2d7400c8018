// The message box that the window installs as the presenter when there is a display: a small window of
// its own over the main one, drawn by the program. While it is open the main window takes no input, and a
// quit signal closes it with the cautious answer.
#pragma once

#include "platform/system/message_box.h"

namespace platform {

MessageAnswer ShowNativeMessageBox(std::string_view text, std::string_view title, MessageButtons buttons);

} // namespace platform
