/*
 * Passes message boxes to a replaceable presenter and writes trace lines to standard error as
 * UTF-8. A box is traced before it is shown, so its text is on record even while the presenter
 * waits.
 */
#include "platform/system/message_box.h"

#include "platform/system/code_page.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

MessageBoxPresenter g_presenter;

} // namespace

MessageAnswer ShowMessageBox(std::string_view text, std::string_view title, MessageButtons buttons)
{
    Trace(std::string(title).append(": ").append(text));
    if (g_presenter)
        return g_presenter(text, title, buttons);
    switch (buttons) {
    case MessageButtons::OkCancel: return MessageAnswer::Cancel;
    case MessageButtons::YesNo: return MessageAnswer::No;
    default: return MessageAnswer::Ok;
    }
}

MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter)
{
    // Handing back the former presenter lets a caller restore it later.
    return std::exchange(g_presenter, std::move(presenter));
}

void Trace(std::string_view line)
{
    // The text goes in as an argument, so percent signs in it are printed as they are.
    std::fprintf(stderr, line.ends_with('\n') ? "%s" : "%s\n", ToUtf8(line).c_str());
}

bool IsTracing()
{
    // The environment is read once, at the first call; later changes have no effect. An empty
    // value counts as unset.
    static const bool tracing = [] {
        const char* value = std::getenv("TOLVAREN_TRACE");
        return value && *value;
    }();
    return tracing;
}

void DebugTrace(std::string_view line)
{
    if (IsTracing())
        Trace(line);
}

} // namespace platform
