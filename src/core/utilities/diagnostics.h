// The debug log, and what the host says about itself.
#pragma once

#include <string>
#include <string_view>

// One line to the debugger's trace (platform::DebugTrace) and to the end of a log file, which `restart` empties first.
// A file that cannot be written is skipped, so the answer is always true.
bool DebugLog(std::string_view text, bool restart, std::string_view fileName);

// One line on standard error, where the other load failures and every message box go, naming a file
// that was read but not taken and why: "PATH is not used: REASON", with the host's path for the program's
// (platform::ShownPath). Each file's refusal is told once a run: a refused sound may be asked for at every shot.
void ReportRefusedFile(std::string_view path, std::string_view reason);
// The same for what is no file, such as a resource of a module, named as it stands.
void ReportRefusal(std::string_view subject, std::string_view reason);

// The host's words for this thread's last error.
std::string GetLastErrorMessage();

// 32, 95, 98, 4 or 2000 on the systems so named, and -1 on any other, as this host is.
constexpr int GetWindowsVersion()
{
    return -1;
}
