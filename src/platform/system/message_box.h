// The host's own message boxes, for what the program cannot show in its window, and the traces. A box
// is always written to standard error, and also shown when there is a display.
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

// Whether the player asked for the debugger's trace, by setting TOLVAREN_TRACE in the environment. Without
// it the trace and the sound libraries' own complaints stay unwritten.
bool IsTracing();
// One line of the debugger's trace: to standard error while tracing, else nowhere.
void DebugTrace(std::string_view line);

} // namespace platform
