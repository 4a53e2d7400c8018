// SFileSystem: the scrambler and single files.
#include "core/files/file_system.h"

#include "core/files/try_file.h"

#include <algorithm>

using platform::File;
using platform::FileStatus;

namespace {

// Serves all the getters below: the member pointer picks the field to copy. When the path has no
// status, the caller's value is left untouched.
template <class Field, class Value>
bool GetStatusField(std::string_view path, Field FileStatus::*field, Value& value)
{
    const std::optional<FileStatus> status = platform::GetStatus(path);
    if (status)
        value = (*status).*field;
    return status.has_value();
}

// Empty at the end of the file.
std::span<const uint8_t> ReadBlock(File& file, std::vector<uint8_t>& block)
{
    // A short read shortens the view and not the vector, so the block keeps its full size for the
    // next read. The view holds good only until then.
    return std::span(block).first(file.Read(block.data(), block.size()));
}

// Goes by the length at the start. With blocks of 10240, a file of 25000 bytes is copied as 10240,
// 10240 and 4520.
void CopyContents(File& source, File& destination, int blockSize)
{
    std::vector<uint8_t> block(blockSize);
    for (int64_t remaining = source.Length(); remaining > 0;) {
        const std::span<const uint8_t> bytes = ReadBlock(source, block);
        // The source ended before its stated length. Without the throw, remaining would stay above
        // 0 and the loop would never end.
        if (bytes.empty())
            throw platform::FileError(platform::FileError::Cause::EndOfFile, source.Path());
        destination.Write(bytes.data(), bytes.size());
        remaining -= std::ssize(bytes);
    }
}

bool HaveSameContents(File first, File second, int blockSize)
{
    std::vector<uint8_t> firstBlock(blockSize);
    std::vector<uint8_t> secondBlock(blockSize);
    for (int64_t position = 0; position < first.Length(); position += blockSize) {
        if (!std::ranges::equal(ReadBlock(first, firstBlock), ReadBlock(second, secondBlock)))
            return false;
    }
    // Catches a longer second file when the first ends with a full block. With blocks of 4 and
    // lengths of 8 and 10, both blocks match and only the lengths differ.
    return first.Length() == second.Length();
}

} // namespace

bool SFileSystem::ScrambleBuffer(std::span<uint8_t> bytes, std::string_view key)
{
    // Also keeps the remainder below from dividing by zero.
    if (key.empty())
        return false;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    return true;
}

bool SFileSystem::ScrambleBlocks(std::span<uint8_t> bytes, std::string_view key, int blockSize)
{
    if (key.empty() || blockSize <= 0)
        return false;
    // As the key restarts, the block size is part of the format: with a key of 3 and blocks of 10,
    // byte 10 meets key byte 0, where an unbroken run would use key byte 1. Restoring needs the
    // block size used for scrambling.
    for (std::size_t start = 0; start < bytes.size(); start += blockSize)
        ScrambleBuffer(bytes.subspan(start, std::min<std::size_t>(blockSize, bytes.size() - start)), key);
    return true;
}

bool SFileSystem::ScrambleFile(std::string_view path, std::string_view key, int blockSize)
{
    // A half-scrambled file could never be read again, so it is replaced whole.
    return blockSize > 0 && TryFileOperation([&] {
               // Write access is asked for although only reads follow, so a file that cannot be
               // opened for writing fails before any work is done.
               File file(path, File::Mode::ReadWrite);
               std::vector<uint8_t> bytes(file.Length());
               bytes.resize(file.Read(bytes.data(), bytes.size()));
               // An empty key ends here without a save, which does not count as a failure.
               if (ScrambleBlocks(bytes, key, blockSize))
                   platform::SaveFile(path, bytes);
           });
}

bool SFileSystem::GetCreationTime(std::string_view path, std::time_t& time)
{
    return GetStatusField(path, &FileStatus::creationTime, time);
}

bool SFileSystem::GetModifyTime(std::string_view path, std::time_t& time)
{
    return GetStatusField(path, &FileStatus::modifyTime, time);
}

bool SFileSystem::GetAccessTime(std::string_view path, std::time_t& time)
{
    return GetStatusField(path, &FileStatus::accessTime, time);
}

bool SFileSystem::GetSize(std::string_view path, int64_t& size)
{
    return GetStatusField(path, &FileStatus::size, size);
}

bool SFileSystem::GetAttributes(std::string_view path, uint32_t& attributes)
{
    return GetStatusField(path, &FileStatus::attributes, attributes);
}

bool SFileSystem::CopyFile(std::string_view source, std::string_view destination, int blockSize)
{
    if (blockSize <= 0 || Exists(destination))
        return false;
    return TryFileOperation([&] {
        File input(source);
        // The destination appears only with Commit, so a throw from CopyContents leaves none
        // behind.
        platform::SafeFile output(destination);
        CopyContents(input, output, blockSize);
        output.Commit();
    });
}

bool SFileSystem::MoveFile(std::string_view source, std::string_view destination)
{
    // Compares the text alone: equal paths succeed without a look at the disk, and two spellings
    // of one path do not count as equal. Folders are refused below; MoveDirectory takes those.
    if (source == destination)
        return true;
    return !IsDirectory(source) && !Exists(destination) && platform::Rename(source, destination);
}

bool SFileSystem::CompareFiles(std::string_view first, std::string_view second, int blockSize)
{
    // Stays false when a file cannot be read, so false does not prove that the contents differ.
    bool same = false;
    if (blockSize > 0)
        TryFileOperation([&] { same = HaveSameContents(File(first), File(second), blockSize); });
    return same;
}

bool SFileSystem::CloseFile(File& file)
{
    return TryFileOperation([&] { file.Close(); });
}
