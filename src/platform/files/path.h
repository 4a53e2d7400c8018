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

// A path as the player finds it on the host, for every line of the log and of standard error that names a
// file: a full one as the host's full path, a relative one as it stands, with the host's separators. Made
// from the text alone, so that it touches no file.
std::string ShownPath(std::string_view path);

// Names that data files give ------------------------------------------------------------------
//
// A zone, a catalog, a layout or a definition may come from anyone, so the names in it must not lead
// to the player's other files. A relative name is taken in a folder, a full one as it stands, and either
// counts only when, once its "." and ".." steps are taken, it lies inside the game's folders: the working
// folder, the folders set below and those that the reader names. Where it climbs on the way does not
// matter. Nothing of a name reaches the host, not even a test or a listing, before it counts.

// Whether `name` lies inside `folder` (or is the folder).
bool StaysInside(std::string_view folder, std::string_view name);

// The game's folders besides the working folder (the catalog's search paths), which the program sets once
// it knows them. Until then only the working folder and the reader's own count.
void SetGameFolders(std::vector<std::string> folders);
// Whether a name taken in `folder` (the working folder when empty) counts; `more` are the reader's folders.
bool LiesInGameFolders(std::string_view folder, std::string_view name, std::span<const std::string> more = {});

// The name taken in the first of the folders where it counts and that path exists, or else in the first where
// it counts. Empty for a name that counts in none of them, which the log tells unless the caller is quiet
// because it tries the name elsewhere too.
enum class Refusal { Logged, Quiet };
std::string FindInside(std::span<const std::string> folders, std::string_view name, Refusal refusal = Refusal::Logged);

// The line in the log for a path that is refused, once a run for each path: a refused sound may be asked
// for at every shot.
void LogRefusedName(std::string_view path);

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
