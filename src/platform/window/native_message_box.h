// The desktop's own message box: the presenter that the window installs when there is a display.
#pragma once

#include "platform/system/message_box.h"

namespace platform {

MessageAnswer ShowNativeMessageBox(std::string_view text, std::string_view title, MessageButtons buttons);

} // namespace platform
