/*
 * Walks RIFF chunks by their eight-byte headers, over either a file or a span of memory.
 * FindBetween does the walking: FindWaveForm uses it on the whole input, and FindChunk inside the
 * form found. Both sources are reached through Read, so the search is the same for either.
 */
#include "audio/waves/riff_reader.h"

#include "core/archive/archive.h"
#include "platform/files/file.h"

#include <algorithm>

namespace {

constexpr size_t kNameSize = 4;
constexpr size_t kHeaderSize = 8;

// Chunks start at even offsets.
uint64_t After(const SRiffReader::Chunk& chunk)
{
    // A chunk of 5 bytes at offset 20 is followed by one pad byte, so the next header is at 26.
    return chunk.offset + chunk.size + chunk.size % 2;
}

} // namespace

SRiffReader::SRiffReader(platform::File& file) : m_pFile(&file), m_uLength(static_cast<uint64_t>(file.Length())) {}

SRiffReader::SRiffReader(std::span<const uint8_t> bytes) : m_aMemory(bytes), m_uLength(bytes.size()) {}

std::optional<SRiffReader::Chunk> SRiffReader::FindWaveForm(std::string_view kind) const
{
    for (auto form = FindBetween(0, m_uLength, kind); form; form = FindBetween(After(*form), m_uLength, kind)) {
        if (HasName(form->offset, "WAVE"))
            return form;
    }
    return std::nullopt;
}

std::optional<SRiffReader::Chunk> SRiffReader::FindChunk(std::string_view name) const
{
    const std::optional<Chunk> form = FindWaveForm("RIFF");
    if (!form)
        return std::nullopt;
    // The form's contents begin with the four bytes of its type, and the first chunk comes after
    // them.
    return FindBetween(form->offset + kNameSize, form->offset + form->size, name);
}

size_t SRiffReader::Read(uint64_t offset, std::span<uint8_t> bytes) const
{
    if (offset >= m_uLength)
        return 0;
    if (m_pFile) {
        m_pFile->Seek(static_cast<int64_t>(offset));
        return m_pFile->Read(bytes.data(), bytes.size());
    }
    const size_t count = std::min<size_t>(bytes.size(), m_uLength - offset);
    std::copy_n(&m_aMemory[offset], count, bytes.begin());
    return count;
}

std::optional<SRiffReader::Chunk> SRiffReader::FindBetween(uint64_t begin, uint64_t end, std::string_view name) const
{
    std::array<uint8_t, kHeaderSize> header;
    while (begin + kHeaderSize <= end && Read(begin, header) == kHeaderSize) {
        const uint64_t offset = begin + kHeaderSize;
        const uint32_t claimed = SArchive(std::span(header).subspan(kNameSize)).Read<uint32_t>();
        // The whole header was read, so offset is at most the length and the subtraction cannot
        // wrap. A claim of 1000 bytes at offset 44 of a 100-byte input becomes 56.
        const Chunk chunk{offset, static_cast<uint32_t>(std::min<uint64_t>(claimed, m_uLength - offset))};
        if (std::ranges::equal(std::span(header).first(kNameSize), name))
            return chunk;
        begin = After(chunk);
    }
    return std::nullopt;
}

bool SRiffReader::HasName(uint64_t offset, std::string_view name) const
{
    // Zeroed, so a short read leaves bytes that match no letters.
    std::array<uint8_t, kNameSize> found = {};
    Read(offset, found);
    return std::ranges::equal(found, name);
}
