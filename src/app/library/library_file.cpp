/*
 * Reads a file's fixed-size header, then its program header table, and compares each range they
 * name with the file's length. Each check has to pass before the next step relies on it, because
 * the byte decoding does no bounds check of its own. An error from the file itself gives an empty
 * result, not a fault text.
 */
#include "app/library/library_file.h"

#include "core/text/text.h"
#include "platform/files/file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The 64-bit, little-endian form of the header, and of each entry of its program header table.
constexpr uint8_t kMagic[] = {0x7F, 'E', 'L', 'F'};
constexpr size_t kClassAt = 4, kDataAt = 5;
constexpr uint8_t kClass64 = 2, kLittleEndian = 1;
constexpr size_t kTypeAt = 16;
constexpr uint16_t kSharedObject = 3;
constexpr size_t kTableAt = 32, kEntrySizeAt = 54, kEntryCountAt = 56;
constexpr size_t kHeaderSize = 64;
constexpr size_t kEntrySize = 56;
constexpr size_t kSegmentOffsetAt = 8, kSegmentFileSizeAt = 32;

uint64_t ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t at, size_t width)
{
    uint64_t value = 0;
    // Goes from the last byte down, so the first one ends up lowest: the bytes 38 00 in
    // hexadecimal give 0x0038, which is 56.
    for (size_t i = width; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

// Fewer bytes at the end of the file.
std::vector<uint8_t> ReadAt(platform::File& file, uint64_t position, size_t count)
{
    std::vector<uint8_t> bytes(count);
    file.Seek(static_cast<int64_t>(position));
    bytes.resize(file.Read(bytes.data(), count));
    return bytes;
}

std::string CutShort(uint64_t size)
{
    return FormatText("It is cut short: its headers ask for more than its %llu bytes.",
                      static_cast<unsigned long long>(size));
}

std::optional<std::string> FindFault(platform::File& file)
{
    const uint64_t size = static_cast<uint64_t>(file.Length());
    const std::vector<uint8_t> header = ReadAt(file, 0, kHeaderSize);
    // The length is tested first, since the other conditions and the fields below index into the
    // header up to byte 57.
    if (header.size() < kHeaderSize || !std::equal(std::begin(kMagic), std::end(kMagic), header.begin()) ||
        header[kClassAt] != kClass64 || header[kDataAt] != kLittleEndian ||
        ReadLittleEndian(header, kTypeAt, 2) != kSharedObject)
        return "It is no 64-bit library.";

    const uint64_t tableAt = ReadLittleEndian(header, kTableAt, 8);
    const uint64_t count = ReadLittleEndian(header, kEntryCountAt, 2);
    // Dividing the room that is left avoids a product that could wrap. With 1000 bytes and the
    // table at 64, 936 / 56 allows 16 entries, and a 17th is refused.
    if (ReadLittleEndian(header, kEntrySizeAt, 2) != kEntrySize || tableAt > size ||
        count > (size - tableAt) / kEntrySize)
        return CutShort(size);

    const std::vector<uint8_t> table = ReadAt(file, tableAt, count * kEntrySize);
    for (size_t entry = 0; entry < count; ++entry) {
        const uint64_t offset = ReadLittleEndian(table, entry * kEntrySize + kSegmentOffsetAt, 8);
        const uint64_t length = ReadLittleEndian(table, entry * kEntrySize + kSegmentFileSizeAt, 8);
        // The offset is tested first, so that the subtraction cannot wrap to a huge value.
        if (offset > size || length > size - offset)
            return CutShort(size);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindLibraryFileFault(std::string_view path)
{
    try {
        platform::File file(path);
        return FindFault(file);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}
