// The gate between the program's paths and the host's. The program sees drive-and-backslash paths in
// code page 1252, with the host's root as drive C:. Both separators are taken, also doubled ones, and
// each component is matched without regard to case.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The only drive.
inline constexpr std::string_view kDriveRoot = "C:\\";

// The host's name of a path. Components that exist take their stored spelling and the rest stay as
// given. Empty for an empty path, another drive or a path with a zero byte in it.
std::string ToHostPath(std::string_view path);

// An absolute host path gains the drive. A final separator stays.
std::string FromHostPath(std::string_view hostPath);

// The path from the drive on, without "." and "..". It need not exist. A final separator stays.
std::string FullPath(std::string_view path);

// Without a final separator, except for the root.
std::string CurrentFolder();
bool SetCurrentFolder(std::string_view path);

// The running executable.
std::string ProgramPath();

// The user's folder for state that is no setting, with a final separator. Made when missing.
std::string StateFolder();

} // namespace platform
