/*
 * Looks up, lists, makes, renames and removes files and folders by path. Paths go through
 * ToHostPath on the way in, and names found on the host come back through FromUtf8. HostStatus
 * gathers the facts about one entry for both GetStatus and ListMatches, and Exists and IsFolder
 * rest on GetStatus. Failed system calls show as an empty result or false, without a cause.
 */
#include "platform/files/folder.h"

#include "platform/files/path.h"
#include "platform/system/code_page.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

uint32_t AttributesOf(std::string_view name, mode_t mode)
{
    // An entry is exactly one of folder, archive or system; the other flags are added to that. A
    // regular file ".cfg" with mode 0444 is archive, read-only and hidden.
    uint32_t attributes = S_ISDIR(mode) ? kAttributeFolder : S_ISREG(mode) ? kAttributeArchive : kAttributeSystem;
    if (!(mode & S_IWUSR))
        attributes |= kAttributeReadOnly;
    if (name.starts_with('.'))
        attributes |= kAttributeHidden;
    return attributes;
}

std::optional<FileStatus> HostStatus(const fs::path& hostPath)
{
    struct statx host {};
    // Links are followed, so size and times are those of the target, and a link that leads nowhere
    // has no status.
    if (statx(AT_FDCWD, hostPath.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &host) != 0)
        return {};

    std::error_code error;
    FileStatus status;
    status.name = FromUtf8(hostPath.filename().native());
    status.size = S_ISREG(host.stx_mode) ? static_cast<int64_t>(host.stx_size) : 0;
    status.attributes = AttributesOf(status.name, host.stx_mode);
    // Not every file system records a time of birth; the time of the last change to the content
    // then stands in.
    status.creationTime = (host.stx_mask & STATX_BTIME ? host.stx_btime : host.stx_mtime).tv_sec;
    status.modifyTime = host.stx_mtime.tv_sec;
    status.accessTime = host.stx_atime.tv_sec;
    status.isLink = fs::is_symlink(hostPath, error);
    return status;
}

// After a mismatch the last star takes one more character.
bool MatchesWildcards(std::string_view name, std::string_view pattern)
{
    // afterStar is the place in the pattern behind the last star, with 0 for no star yet, and
    // starEnd is where that star's run ends in the name. For "aab" and "*ab", the b fails against
    // the second a, so the star takes the first a and "ab" then matches.
    size_t n = 0, p = 0, afterStar = 0, starEnd = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            afterStar = ++p;
            starEnd = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
            ++p;
            ++n;
        } else if (afterStar > 0) {
            p = afterStar;
            n = ++starEnd;
        } else {
            return false;
        }
    }
    // The name is used up, so whatever is left of the pattern may only be stars.
    return pattern.find_first_not_of('*', p) == std::string_view::npos;
}

// A closing ".*" also accepts a name without an extension: "save.*" finds "save", and "*.*" finds
// everything.
bool Matches(std::string_view name, std::string_view pattern)
{
    return MatchesWildcards(name, pattern) ||
           (pattern.ends_with(".*") && MatchesWildcards(name, pattern.substr(0, pattern.size() - 2)));
}

} // namespace

std::optional<FileStatus> GetStatus(std::string_view path)
{
    return HostStatus(ToHostPath(path));
}

std::optional<FileVersion> GetVersion(std::string_view path)
{
    struct statx host {};
    if (statx(AT_FDCWD, ToHostPath(path).c_str(), 0, STATX_BASIC_STATS, &host) != 0)
        return {};
    const auto nanoseconds = [](const statx_timestamp& time) { return time.tv_sec * 1'000'000'000 + time.tv_nsec; };
    // A save through SafeFile changes the node, since the new file is made while the old one still
    // exists.
    return FileVersion{
        .device = uint64_t{host.stx_dev_major} << 32 | host.stx_dev_minor,
        .node = host.stx_ino,
        .size = static_cast<int64_t>(host.stx_size),
        .modifyNanoseconds = nanoseconds(host.stx_mtime),
        .changeNanoseconds = nanoseconds(host.stx_ctime),
    };
}

bool Exists(std::string_view path)
{
    return GetStatus(path).has_value();
}

bool IsFolder(std::string_view path)
{
    const std::optional<FileStatus> status = GetStatus(path);
    return status && status->IsFolder();
}

std::vector<FileStatus> ListMatches(std::string_view pattern)
{
    // Without a separator, npos + 1 wraps to 0 and the current folder is searched.
    const size_t nameStart = pattern.find_last_of("\\/:") + 1;
    const std::string folder = ToHostPath(nameStart > 0 ? pattern.substr(0, nameStart) : ".");

    std::vector<FileStatus> matches;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!Matches(FromUtf8(entry->path().filename().native()), pattern.substr(nameStart)))
            continue;
        // An entry that has vanished since it was listed, or a link without a target, is left out.
        if (std::optional<FileStatus> status = HostStatus(entry->path()))
            matches.push_back(std::move(*status));
    }
    std::ranges::sort(matches, [](const FileStatus& a, const FileStatus& b) {
        const int order = CompareFolded(a.name, b.name);
        // The host may hold both "A.txt" and "a.txt". Comparing the exact names keeps their order
        // independent of the folder's.
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return matches;
}

bool MakeFolder(std::string_view path)
{
    // Makes the last level only, and is false when the name already exists.
    return mkdir(ToHostPath(path).c_str(), ACCESSPERMS) == 0;
}

bool RemoveFolder(std::string_view path)
{
    // Fails for a folder that is not empty.
    return rmdir(ToHostPath(path).c_str()) == 0;
}

bool RemoveFile(std::string_view path)
{
    return unlink(ToHostPath(path).c_str()) == 0;
}

bool Rename(std::string_view from, std::string_view to)
{
    // An existing file at the new name is replaced, and a move to another file system fails.
    return rename(ToHostPath(from).c_str(), ToHostPath(to).c_str()) == 0;
}

std::optional<DiskSpace> GetDiskSpace(std::string_view path)
{
    std::error_code error;
    const fs::space_info space = fs::space(ToHostPath(path), error);
    if (error)
        return {};
    return DiskSpace{static_cast<int64_t>(space.available), static_cast<int64_t>(space.capacity)};
}

} // namespace platform
