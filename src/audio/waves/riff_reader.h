// SRiffReader finds the chunks of a RIFF wave in a file or in memory. No stored size is trusted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {
class File;
}

class SRiffReader {
public:
    // A chunk's contents, cut to what is really there.
    struct Chunk {
        uint64_t offset;
        uint32_t size;
    };

    // Both borrow. Reading a file may throw platform::FileError.
    explicit SRiffReader(platform::File& file);
    explicit SRiffReader(std::span<const uint8_t> bytes);

    // The first form of that kind, "RIFF" or "RF64", whose type is "WAVE". Its size counts the type.
    std::optional<Chunk> FindWaveForm(std::string_view kind) const;
    // The first of that name inside the "RIFF" "WAVE" form.
    std::optional<Chunk> FindChunk(std::string_view name) const;
    // Fewer bytes than asked for only at the end.
    size_t Read(uint64_t offset, std::span<uint8_t> bytes) const;

private:
    std::optional<Chunk> FindBetween(uint64_t begin, uint64_t end, std::string_view name) const;
    bool HasName(uint64_t offset, std::string_view name) const;

    platform::File* m_pFile = nullptr;
    std::span<const uint8_t> m_aMemory;
    uint64_t m_uLength;
};
