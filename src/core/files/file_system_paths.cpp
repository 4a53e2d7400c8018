// SFileSystem: paths as text, and drives.
#include "core/files/file_system.h"
#include "core/text/text.h"
#include "platform/files/path.h"

#include <array>

namespace {

constexpr std::size_t kMaxPathLength = 1024;
constexpr std::size_t npos = std::string_view::npos;

// 0 without a backslash.
std::size_t StartOfName(std::string_view path)
{
    // When nothing is found, rfind gives npos, and adding 1 wraps it to 0.
    return path.rfind('\\') + 1;
}

} // namespace

// Adds a backslash only where one is needed: maps and a.dat give maps\a.dat, with or without a
// backslash after maps. An empty folder gives the name alone, and an empty name gives the folder
// with its backslash, which CreateDirectories relies on.
std::string SFileSystem::JoinPath(std::string_view folder, std::string_view name)
{
    return std::string(folder).append(folder.empty() || folder.ends_with('\\') ? "" : "\\").append(name);
}

std::string SFileSystem::JoinInside(std::string_view folder, std::string_view name)
{
    // Joined first, so that the check judges the path that would really be used.
    std::string path = JoinPath(folder, name);
    if (platform::LiesInGameFolders({}, path, std::array{std::string(folder)}))
        return path;
    platform::LogRefusedName(path);
    return {};
}

std::string SFileSystem::GetDirectory(std::string_view path, bool keepDrive)
{
    const std::string_view folder = path.substr(0, StartOfName(path));
    return std::string(keepDrive ? folder : folder.substr(folder.find(':') + 1));
}

std::string SFileSystem::GetFileName(std::string_view path)
{
    return std::string(path.substr(StartOfName(path)));
}

std::string SFileSystem::GetExtension(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // A dot in a folder's name does not count, so c:\v1.2\readme has no extension, and neither has
    // a bare .cfg.
    if (dot == npos || dot == 0 || dot < StartOfName(path))
        return {};
    return std::string(path.substr(dot + 1));
}

std::string SFileSystem::GetBaseName(std::string_view path)
{
    std::string name = GetFileName(path);
    // The extra 1 is the dot: map.txt has 7 characters, less 3 and 1 leaves map. A name that ends
    // in a dot has an empty extension and stays whole.
    if (const std::string extension = GetExtension(name); !extension.empty())
        name.resize(name.size() - extension.size() - 1);
    return name;
}

std::string SFileSystem::GetDrive(std::string_view path)
{
    const std::size_t root = path.find(":\\");
    return std::string(path.substr(0, root != npos ? root + 2 : path.find(':') + 1));
}

std::string SFileSystem::GetFullPath(std::string_view path)
{
    std::string full = platform::FullPath(path);
    // A path that is too long is dropped and not cut, as a cut one could name something else.
    return full.size() <= kMaxPathLength ? full : std::string();
}

bool SFileSystem::SetCurrentDirectory(std::string_view folder)
{
    return platform::SetCurrentFolder(folder);
}

std::string SFileSystem::GetCurrentDriveRoot()
{
    return ToLower(platform::kDriveRoot);
}

SFileSystem::PathList SFileSystem::GetDrives()
{
    return {GetCurrentDriveRoot()};
}

bool SFileSystem::SetCurrentDrive(char letter)
{
    // Only compares, in either case; with a single drive there is nothing to switch.
    return ToLower(letter) == GetCurrentDriveRoot().front();
}

bool SFileSystem::IsDrive(std::string_view root)
{
    return EqualsNoCase(root, platform::kDriveRoot);
}

SFileSystem::DriveType SFileSystem::GetDriveType(std::string_view root)
{
    return IsDrive(root) ? DriveType::Fixed : DriveType::NoSuchRoot;
}

std::string SFileSystem::GetVolumeName(std::string_view)
{
    return {};
}

int64_t SFileSystem::GetFreeSpace(std::string_view root)
{
    const auto space = platform::GetDiskSpace(root);
    // Failure is -1 because 0 is a real answer for a full disk.
    return space ? space->free : -1;
}

int64_t SFileSystem::GetTotalSpace(std::string_view root)
{
    const auto space = platform::GetDiskSpace(root);
    return space ? space->total : -1;
}
