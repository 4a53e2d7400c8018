// A texture of the 3D device: a chain of levels, each half the size of the one before.
#pragma once

#include "platform/geometry.h"
#include "platform/surface/surface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A managed texture gives up its copy on the device when managed textures are evicted.
enum class TexturePool { Managed, Unmanaged };

// The formats that textures can have.
std::span<const PixelFormat> TextureFormats();

// Every level is a surface with a packed pitch: lock it, or blit to and from it. Levels that were
// written reach the device when the texture is next drawn with. Ownership is shared because a
// stage of the device keeps its texture alive.
//
// A level whose copy on the device gives back its exact pixels (with the unused bits of its format,
// where all its texels have the same) lets go of its memory once it is
// there, and an access reads it back. A texture that is written again after that is likely to be
// written often, and keeps its pixels in memory from then on.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static constexpr int kMaxSize = 4096;

    // Null for a format that textures cannot have, a side outside 1 to kMaxSize or a level count
    // below 1. The chain ends early at a level of 1 x 1. Needs no device.
    static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format, int levelCount,
                                           TexturePool pool = TexturePool::Managed);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const;
    int Height() const;
    PixelFormat Format() const;
    TexturePool Pool() const { return m_ePool; }

    int LevelCount() const { return static_cast<int>(m_aLevels.size()); }
    Surface& Level(int level);
    const Surface& Level(int level) const;

    // Texels of all levels with exactly this value, in the texture's format, are not drawn while
    // the colour key is enabled on the device.
    void SetColorKey(std::optional<uint32_t> key);
    std::optional<uint32_t> ColorKey() const { return m_nColorKey; }

    // What its levels hold in memory, in bytes.
    size_t BytesInMemory() const;
    // For a texture that waits to be drawn, as the sky of another hour does: until a level is next read or
    // written, its 32-bit pixels are held by the index of their colour in a table, in about half their
    // memory, where they have at most 65536 colours. A texture on the device holds nothing to pack.
    void PackLevels();

    // For the draw hash: of its format, size and levels, those written since the last call taken from memory.
    // A level that was written and then went to the device while nobody asked is taken as unknown.
    uint64_t ContentHash();

private:
    friend class TextureCopies;
    class LevelSurface;

    static constexpr uint32_t kAllLevels = ~0u;

    explicit Texture(TexturePool pool);
    // Of a level whose device copy is current and gives back its pixels exactly.
    void LetGoOfLevel(int level);
    void TakeBackLevels();

    std::vector<std::unique_ptr<LevelSurface>> m_aLevels;
    std::vector<uint32_t> m_aUnusedBits; // a level's, which all its texels share, of one let go of
    std::optional<uint32_t> m_nColorKey;
    TexturePool m_ePool;
    uint32_t m_nStaleLevels = kAllLevels; // one bit a level
    uint32_t m_nName = 0;                 // of the device's copy; 0 without one
    uint32_t m_nCoverageName = 0;         // where the key texels of a keyed copy with alpha lie
    uint32_t m_nUnhashedLevels = kAllLevels;
    uint64_t m_nContentHash = 0;
    std::vector<uint64_t> m_aLevelHashes;
    bool m_bUploadedKeyed = false;
    bool m_bKeepsPixels = false;
};

} // namespace platform
