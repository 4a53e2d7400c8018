// The gate between the program's paths and the host's. The program sees drive-and-backslash paths in
// code page 1252, with the host's root as drive C:. Both separators are taken, also doubled ones, and
// each component is matched without regard to case.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Names that data files give ------------------------------------------------------------------
//
// A zone, a catalog, a layout or a definition may come from anyone, so the names in it must not lead
// to the player's other files. A relative name is taken in a folder, a full one as it stands, and either
// counts only when it lies inside that folder once its "." and ".." steps are taken.

// Whether `name` lies inside `folder` (or is the folder).
bool StaysInside(std::string_view folder, std::string_view name);

// The name taken in the first of the folders where that path exists, or else in the first that it stays
// inside. Empty for a name that stays inside none of them, which the log tells.
std::string FindInside(std::span<const std::string> folders, std::string_view name);

// The line in the log for a name that is refused.
void LogRefusedName(std::string_view name);

// While one lives, the gate keeps every host path that it hands out, so that a test can tell which
// files the program reached. One at a time.
class ScopedPathRecord {
public:
    ScopedPathRecord();
    ~ScopedPathRecord();
    ScopedPathRecord(const ScopedPathRecord&) = delete;
    ScopedPathRecord& operator=(const ScopedPathRecord&) = delete;

    const std::vector<std::string>& GetHostPaths() const { return m_aHostPaths; }
    // For the gate.
    void Note(std::string_view hostPath);

private:
    std::vector<std::string> m_aHostPaths;
};

// Without a final separator, except for the root.
std::string CurrentFolder();
bool SetCurrentFolder(std::string_view path);

// The running executable.
std::string ProgramPath();

// The user's folder for state that is no setting, with a final separator. Made when missing.
std::string StateFolder();

} // namespace platform
