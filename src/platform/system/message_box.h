// The host's own message boxes, for what the program cannot show in its window, and the debugger's
// trace. Both are always written to standard error; a box is also shown when there is a display.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// With nobody to ask, the answer is the cautious one: Ok, Cancel or No.
MessageAnswer ShowMessageBox(std::string_view text, std::string_view title = "Tolvaren 5",
                             MessageButtons buttons = MessageButtons::Ok);

// Who shows the boxes: the window sets itself, and a test a recorder. Returns the former presenter.
using MessageBoxPresenter = std::function<MessageAnswer(std::string_view text, std::string_view title, MessageButtons)>;
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

// One line to standard error.
void Trace(std::string_view line);

} // namespace platform
