// SFileSystem: paths, files, folders and drives, and the scrambler that the hunter and trophy files
// are stored with. Paths have the drive-and-backslash form. Nothing here throws or shows a message:
// a failure gives false, -1 or an empty result. Only FindNext needs an object.
#pragma once

#include "core/archive/object.h"
#include "platform/files/folder.h"

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class File;
}

class SFileSystem : public SObject {
public:
    using PathList = std::vector<std::string>;

    enum class DriveType { NoSuchRoot = 1, Fixed = 3 };

    static constexpr int kBlockSize = 10240;

    // Filters for searches. Any other is a set of platform::FileAttribute bits, one of which an entry
    // must have.
    static constexpr int kPlainFiles = 0; // not hidden, system or folder; kAttributeNormal is the same
    static constexpr int kEverything = -1;

    // The scrambler. Scrambling twice restores the bytes ------------------------------------------

    // Exclusive-or with the repeated key. False, with nothing changed, for an empty key.
    static bool ScrambleBuffer(std::span<uint8_t> bytes, std::string_view key);
    // As ScrambleFile does to a file's bytes: the key starts again with every block.
    static bool ScrambleBlocks(std::span<uint8_t> bytes, std::string_view key, int blockSize = kBlockSize);
    // All or nothing: after a failure the file is as it was. An empty key changes nothing.
    static bool ScrambleFile(std::string_view path, std::string_view key, int blockSize = kBlockSize);

    // Paths as text -------------------------------------------------------------------------------

    static std::string JoinPath(std::string_view folder, std::string_view name);
    // The same for a name that a file gives, which must lead inside the folder or the game's folders
    // (platform::LiesInGameFolders); empty for one that leads out of them, which the log tells.
    static std::string JoinInside(std::string_view folder, std::string_view name);
    // Up to and including the last backslash.
    static std::string GetDirectory(std::string_view path, bool keepDrive = true);
    static std::string GetFileName(std::string_view path);
    // Without its dot.
    static std::string GetExtension(std::string_view path);
    static std::string GetBaseName(std::string_view path);
    static std::string GetDrive(std::string_view path);
    // Empty when it would be longer than 1024 characters.
    static std::string GetFullPath(std::string_view path);

    // Single files --------------------------------------------------------------------------------

    static bool Exists(std::string_view path) { return platform::Exists(path); }
    static bool IsDirectory(std::string_view path) { return platform::IsFolder(path); }
    static bool GetCreationTime(std::string_view path, std::time_t& time);
    static bool GetModifyTime(std::string_view path, std::time_t& time);
    static bool GetAccessTime(std::string_view path, std::time_t& time);
    static bool GetSize(std::string_view path, int64_t& size);
    static bool GetAttributes(std::string_view path, uint32_t& attributes);

    // Never over an existing file. A copy that fails leaves no destination.
    static bool CopyFile(std::string_view source, std::string_view destination, int blockSize = kBlockSize);
    // Never over an existing file.
    static bool MoveFile(std::string_view source, std::string_view destination);
    static bool DeleteFile(std::string_view path) { return platform::RemoveFile(path); }
    // True when both can be read and hold the same bytes.
    static bool CompareFiles(std::string_view first, std::string_view second, int blockSize = kBlockSize);
    static bool CloseFile(platform::File& file);

    // Searches, in name order. A pattern is a path with wildcards in its last part ----------------

    // A pattern starts a search, an empty one continues it; false at its end. An entry that the
    // filter rejects comes as an empty name.
    bool FindNext(std::string& name, std::string_view pattern = {}, int filter = kPlainFiles);
    // Full paths.
    static PathList ListFiles(std::string_view pattern, int filter = kPlainFiles);
    static PathList ListFolders(std::string_view folder, bool fullPaths);
    // `list` with the matches appended; when recursive, those of every sub-folder too, depth first.
    static PathList FindFiles(std::string_view pattern, int filter, bool recursive, PathList list = {});
    static int64_t GetTreeSize(std::string_view folder, std::string_view pattern, bool recursive);

    static void SortList(PathList& list, bool matchCase);
    // Append a list to the items of a list box or a combo box.
    static void FillListBox(std::vector<std::string>& items, const PathList& list);
    static void FillComboBox(std::vector<std::string>& items, const PathList& list) { FillListBox(items, list); }

    // Many files, and folders ---------------------------------------------------------------------

    // True when all succeeded.
    static bool DeleteFiles(std::string_view pattern, int filter = kPlainFiles);
    static bool CopyFiles(std::string_view pattern, std::string_view folder, bool continueAfterFailure);

    // Every folder on the way. The answer is that for the last one, so false when it exists already.
    static bool CreateDirectories(std::string_view path);
    // Unless recursive, only an empty folder. A link is removed, never what it points at.
    static bool RemoveTree(std::string_view folder, bool recursive);
    static bool MoveDirectory(std::string_view source, std::string_view destination);
    static bool IsReadOnlyFolder(std::string_view folder);
    static bool SetCurrentDirectory(std::string_view folder);

    // Drives. There is one, and it has no label ---------------------------------------------------

    // Roots are in lower case.
    static std::string GetCurrentDriveRoot();
    static PathList GetDrives();
    static bool SetCurrentDrive(char letter);
    static bool IsDrive(std::string_view root);
    static DriveType GetDriveType(std::string_view root);
    static std::string GetVolumeName(std::string_view root);
    static int64_t GetFreeSpace(std::string_view root);
    static int64_t GetTotalSpace(std::string_view root);

private:
    std::vector<platform::FileStatus> m_aMatches; // of the running search
    std::size_t m_nNextMatch = 0;
};
