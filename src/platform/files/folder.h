// What lies in folders: status, listings, making, renaming and removing. Nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The bits of FileStatus::attributes, as search filters name them.
enum FileAttribute : uint32_t {
    kAttributeReadOnly = 0x01,
    kAttributeHidden = 0x02, // the name begins with a dot
    kAttributeSystem = 0x04, // neither a file nor a folder
    kAttributeVolume = 0x08,
    kAttributeFolder = 0x10,
    kAttributeArchive = 0x20, // every plain file
    kAttributeDevice = 0x40,
    kAttributeNormal = 0x80,
};

struct FileStatus {
    std::string name; // as stored, without its folder
    int64_t size = 0;
    uint32_t attributes = 0;
    int64_t creationTime = 0; // seconds since 1970
    int64_t modifyTime = 0;
    int64_t accessTime = 0;
    bool isLink = false; // the rest describes what it points at

    bool IsFolder() const { return attributes & kAttributeFolder; }
};

std::optional<FileStatus> GetStatus(std::string_view path);

// Which file lies at a path, and how it was last changed: what a copy that is read once and kept compares to
// know whether it is still what the file holds. Saving writes a new file, and any write changes the times.
struct FileVersion {
    uint64_t device = 0;
    uint64_t node = 0;
    int64_t size = 0;
    int64_t modifyNanoseconds = 0;
    int64_t changeNanoseconds = 0;

    friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// None when nothing lies there.
std::optional<FileVersion> GetVersion(std::string_view path);
bool Exists(std::string_view path);
bool IsFolder(std::string_view path);

// The entries that a path's last component matches, sorted without regard to case, without "." and
// "..". In that component * is any run and ? any one character, and "*.*" matches every name.
std::vector<FileStatus> ListMatches(std::string_view pattern);

// One level; false when it exists already.
bool MakeFolder(std::string_view path);
// Only an empty one.
bool RemoveFolder(std::string_view path);
bool RemoveFile(std::string_view path);
// A file or a folder. An existing file at `to` is replaced in one step.
bool Rename(std::string_view from, std::string_view to);

struct DiskSpace {
    int64_t free = 0;
    int64_t total = 0;
};
std::optional<DiskSpace> GetDiskSpace(std::string_view path);

} // namespace platform
