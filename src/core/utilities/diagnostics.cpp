#include "core/utilities/diagnostics.h"

#include "core/files/try_file.h"
#include "platform/files/path.h"
#include "platform/system/message_box.h"

#include <cerrno>
#include <set>
#include <system_error>

bool DebugLog(std::string_view text, bool restart, std::string_view fileName)
{
    platform::DebugTrace(text);
    TryFileOperation([&] {
        using Mode = platform::File::Mode;
        platform::File(fileName, restart ? Mode::Create : Mode::Append).Write(std::string(text) + "\r\n");
    });
    return true;
}

void ReportRefusal(std::string_view subject, std::string_view reason)
{
    static std::set<std::string, std::less<>> told;
    std::string line = std::string(subject).append(" is not used: ").append(reason);
    if (told.insert(line).second)
        platform::Trace(line);
}

void ReportRefusedFile(std::string_view path, std::string_view reason)
{
    ReportRefusal(platform::ShownPath(path), reason);
}

std::string GetLastErrorMessage()
{
    return std::generic_category().message(errno);
}
