// SFileSystem: searches, and operations on many files and on folders.
#include "core/files/file_system.h"
#include "core/files/try_file.h"
#include "core/text/text.h"
#include "platform/files/path.h"

#include <algorithm>

using platform::FileStatus;

namespace {

constexpr std::string_view kProbeFileName = "xxxxtest.999";

bool PassesFilter(const FileStatus& entry, int filter)
{
    using namespace platform;
    constexpr uint32_t kNotPlain =
        kAttributeHidden | kAttributeSystem | kAttributeFolder | kAttributeVolume | kAttributeDevice;
    // Must come before the test of bits, since a filter of 0 shares no bit with any entry and
    // would reject them all.
    if (filter == SFileSystem::kPlainFiles || filter == static_cast<int>(kAttributeNormal))
        return !(entry.attributes & kNotPlain);
    // One shared bit is enough. kEverything has every bit set but still needs its own test,
    // because an entry without attributes would fail the mask.
    return filter == SFileSystem::kEverything || (entry.attributes & static_cast<uint32_t>(filter));
}

std::vector<FileStatus> ListEntries(std::string_view folder)
{
    return platform::ListMatches(SFileSystem::JoinPath(folder, "*.*"));
}

// Links are not followed into: one could lead back up the tree, or out of it.
bool IsRealFolder(const FileStatus& entry)
{
    return entry.IsFolder() && !entry.isLink;
}

} // namespace

bool SFileSystem::FindNext(std::string& name, std::string_view pattern, int filter)
{
    if (!pattern.empty()) {
        // The whole result is taken at the start and kept in the object, so later calls only step
        // through it. A new pattern drops the rest of a running search.
        m_aMatches = platform::ListMatches(pattern);
        m_nNextMatch = 0;
    }
    // Cleared only after the pattern has been used, as the pattern may be a view of this same
    // string.
    name.clear();
    if (m_nNextMatch == m_aMatches.size())
        return false;
    // The position moves on for a rejected entry too. Callers must therefore loop on the returned
    // bool and skip empty names.
    if (const FileStatus& entry = m_aMatches[m_nNextMatch++]; PassesFilter(entry, filter))
        name = entry.name;
    return true;
}

SFileSystem::PathList SFileSystem::ListFiles(std::string_view pattern, int filter)
{
    // The matches carry bare names, so the full folder is put before each. In c:\game, the pattern
    // maps\*.dat gives paths that begin with c:\game\maps\.
    const std::string folder = GetDirectory(platform::FullPath(pattern));
    PathList paths;
    for (const FileStatus& entry : platform::ListMatches(pattern)) {
        if (PassesFilter(entry, filter))
            paths.push_back(folder + entry.name);
    }
    return paths;
}

SFileSystem::PathList SFileSystem::ListFolders(std::string_view folder, bool fullPaths)
{
    PathList folders = ListFiles(JoinPath(folder, "*.*"), platform::kAttributeFolder);
    if (!fullPaths)
        std::ranges::transform(folders, folders.begin(), GetFileName);
    return folders;
}

// One list is moved down through the recursion and back, so it grows without being copied. The
// matches of a folder come before those of its sub-folders.
SFileSystem::PathList SFileSystem::FindFiles(std::string_view pattern, int filter, bool recursive, PathList list)
{
    std::ranges::move(ListFiles(pattern, filter), std::back_inserter(list));
    if (!recursive || pattern.empty())
        return list;

    const std::string fullPattern = platform::FullPath(pattern);
    const std::string folder = GetDirectory(fullPattern);
    // Lists all entries and not just the matches, since a folder's name need not fit the pattern:
    // *.dat also searches the sub-folder north, as north\*.dat.
    for (const FileStatus& entry : ListEntries(folder)) {
        if (IsRealFolder(entry))
            list = FindFiles(JoinPath(folder + entry.name, GetFileName(fullPattern)), filter, true, std::move(list));
    }
    return list;
}

int64_t SFileSystem::GetTreeSize(std::string_view folder, std::string_view pattern, bool recursive)
{
    int64_t total = 0;
    for (const std::string& path : FindFiles(JoinPath(folder, pattern), kEverything, recursive)) {
        // A path whose size cannot be read adds nothing, and the sum goes on.
        if (int64_t size = 0; GetSize(path, size))
            total += size;
    }
    return total;
}

void SFileSystem::SortList(PathList& list, bool matchCase)
{
    if (matchCase)
        std::ranges::sort(list);
    else
        std::ranges::stable_sort(list, LessNoCase());
}

void SFileSystem::FillListBox(std::vector<std::string>& items, const PathList& list)
{
    items.insert(items.end(), list.begin(), list.end());
}

bool SFileSystem::DeleteFiles(std::string_view pattern, int filter)
{
    bool allDeleted = true;
    // Goes on after a failure, which only turns the answer to false. A pattern without matches
    // gives true.
    for (const std::string& path : ListFiles(pattern, filter))
        allDeleted &= DeleteFile(path);
    return allDeleted;
}

bool SFileSystem::CopyFiles(std::string_view pattern, std::string_view folder, bool continueAfterFailure)
{
    bool allCopied = true;
    for (const std::string& path : ListFiles(pattern)) {
        // A file that already exists in the folder counts as a failure, because CopyFile refuses
        // it. Copies made before a stop remain.
        allCopied &= CopyFile(path, JoinPath(folder, GetFileName(path)));
        if (!allCopied && !continueAfterFailure)
            break;
    }
    return allCopied;
}

bool SFileSystem::CreateDirectories(std::string_view path)
{
    // The added backslash lets the loop treat the last folder like those before it.
    const std::string terminated = JoinPath(path, {});
    bool created = false;
    for (std::size_t end = 1; end < terminated.size(); ++end) {
        const bool endsFolder = terminated[end] == '\\' || terminated[end] == '/';
        // A separator after a colon or another separator ends no folder name. For c:\a\b the root
        // is passed over, then c:\a and c:\a\b are made, and the last answer overwrites the
        // earlier one.
        if (endsFolder && std::string_view(":\\/").find(terminated[end - 1]) == std::string_view::npos)
            created = platform::MakeFolder(terminated.substr(0, end));
    }
    return created;
}

bool SFileSystem::RemoveTree(std::string_view folder, bool recursive)
{
    // This also refuses the empty path, whose entries would be those of the current folder.
    const std::optional<FileStatus> status = platform::GetStatus(folder);
    if (!status || !status->IsFolder())
        return false;
    if (status->isLink)
        return DeleteFile(folder);

    // Failures in the loop are not collected. Whatever could not be deleted keeps the folder from
    // being empty, and then RemoveFolder gives the false answer.
    for (const FileStatus& entry : recursive ? ListEntries(folder) : std::vector<FileStatus>()) {
        if (IsRealFolder(entry))
            RemoveTree(JoinPath(folder, entry.name), true);
        else
            DeleteFile(JoinPath(folder, entry.name));
    }
    return platform::RemoveFolder(folder);
}

bool SFileSystem::MoveDirectory(std::string_view source, std::string_view destination)
{
    if (source == destination)
        return true;
    return IsDirectory(source) && !IsDirectory(destination) && platform::Rename(source, destination);
}

// Any failure to create the probe file counts as read-only, not just a lack of permission.
bool SFileSystem::IsReadOnlyFolder(std::string_view folder)
{
    // Never committed, so nothing stays behind and a file of that name is not harmed.
    return !TryFileOperation([&] { platform::SafeFile probe(JoinPath(folder, kProbeFileName)); });
}
