// How the archive stores counts, the two kinds of string and the geometry types, vectors and matrices
// included.
#include "core/archive/archive.h"
#include "core/math/matrix.h"
#include "core/math/vector.h"

#include "platform/system/code_page.h"

namespace {

// A prefix with all its bits set announces the next wider one.
constexpr uint8_t kWordFollows = 0xFF;
constexpr uint16_t kLongFollows = 0xFFFF;
// In place of a 16-bit length: a second prefix follows, and then UTF-16. Read, but never written.
constexpr uint16_t kWideMarker = 0xFFFE;

struct StringPrefix {
    uint32_t length = 0;
    bool isWideMarker = false;
};

// Lengths take one, two or four bytes, and a prefix with all bits set leads on to the next wider
// one. A length of 300 comes as 0xFF and then the word 0x012C. Only a word can be the wide marker,
// so a 32-bit length of 0xFFFE is an ordinary length.
StringPrefix ReadStringPrefix(SArchive& archive)
{
    const auto byte = archive.Read<uint8_t>();
    if (byte != kWordFollows)
        return {byte};
    const auto word = archive.Read<uint16_t>();
    if (word == kLongFollows)
        return {archive.Read<uint32_t>()};
    return {word, word == kWideMarker};
}

std::string ReadWideText(SArchive& archive)
{
    const StringPrefix prefix = ReadStringPrefix(archive);
    if (prefix.isWideMarker)
        throw SArchiveException(SArchiveException::Cause::BadData, "a string without a length");
    std::string text(archive.CheckCount(prefix.length, sizeof(char16_t)), '\0');
    // Each UTF-16 unit becomes exactly one char, with '?' where FromUnicode yields none, so the
    // result is as long as the prefix says.
    for (char& c : text)
        c = platform::FromUnicode(archive.Read<char16_t>()).value_or('?');
    return text;
}

} // namespace

// When loading, `count` is ignored and the stored one comes back, so callers must loop over the
// result and not over what they passed in.
std::size_t SArchive::TransferCount(std::size_t count, std::size_t minElementSize)
{
    if (IsLoading()) {
        const auto word = Read<uint16_t>();
        return CheckCount(word == kLongFollows ? Read<uint32_t>() : word, minElementSize);
    }
    // 65535 itself needs the long form, since as a word it would announce a 32-bit count: 65534
    // takes two bytes, 65535 takes six.
    if (count < kLongFollows)
        Write(static_cast<uint16_t>(count));
    else
        Write(kLongFollows, static_cast<uint32_t>(count));
    return count;
}

std::size_t SArchive::TransferCount32(std::size_t count, std::size_t minElementSize)
{
    if (IsLoading())
        return CheckCount(Read<int32_t>(), minElementSize);
    Write(static_cast<int32_t>(count));
    return count;
}

void SArchive::WriteString(std::string_view text)
{
    // The word form stops at 65533, because a word of 0xFFFE would be read back as the wide
    // marker. A text of 65534 bytes already takes the 32-bit form.
    if (text.size() < kWordFollows)
        Write(static_cast<uint8_t>(text.size()));
    else if (text.size() < kWideMarker)
        Write(kWordFollows, static_cast<uint16_t>(text.size()));
    else
        Write(kWordFollows, kLongFollows, static_cast<uint32_t>(text.size()));
    WriteBytes(text.data(), text.size());
}

std::string SArchive::ReadString()
{
    const StringPrefix prefix = ReadStringPrefix(*this);
    return prefix.isWideMarker ? ReadWideText(*this) : ReadText(CheckCount(prefix.length));
}

std::string SArchive::ReadText(std::size_t length)
{
    std::string text(length, '\0');
    ReadBytes(text.data(), length);
    return text;
}

void SArchive::TransferOne(std::string& text)
{
    if (IsStoring())
        WriteString(text);
    else
        text = ReadString();
}

void SArchive::TransferOne(SString& text)
{
    // A stored length of 0 leaves `text` as it was when loading, so whoever loads into a used
    // object has to clear it first.
    const std::size_t length = TransferCount32(text.View().size());
    if (IsStoring())
        WriteBytes(text.c_str(), length);
    else if (length > 0)
        text = ReadText(length);
}

void SArchive::TransferOne(SPoint& point)
{
    Transfer(point.x, point.y);
}

void SArchive::TransferOne(SSize& size)
{
    Transfer(size.width, size.height);
}

void SArchive::TransferOne(SRect& rect)
{
    Transfer(rect.left, rect.top, rect.right, rect.bottom);
}

void SVector::Serialize(SArchive& archive)
{
    archive.Transfer(x, y, z);
}

void SMatrix::Serialize(SArchive& archive)
{
    archive.Transfer(m);
}
