#include "platform/gpu/texture.h"

#include "platform/gpu/gl/context.h"
#include "platform/gpu/gl/texture_copies.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace platform {
namespace {

constexpr int kTexelBytes = 4;
constexpr size_t kMostColors = size_t{1} << 16;

using PackedTexels = std::vector<uint16_t, PixelMemory<uint16_t>>;

// Gives each texel the index of its colour in `colors`, in the order of first use. False when they have
// more colours than an index reaches. The table of colours grows with them, and stays small for the few
// that most textures have.
bool IndexColors(const uint8_t* texels, std::span<uint16_t> indices, std::vector<uint32_t>& colors)
{
    constexpr uint32_t kNone = UINT32_MAX;
    constexpr int kFirstBits = 8;                // 256 slots to begin with
    constexpr uint32_t kSpreading = 0x9E3779B1u; // 2^32 over the golden ratio: near colours land far apart
    struct Slot {
        uint32_t color = 0;
        uint32_t index = kNone;
    };
    int bits = kFirstBits;
    std::vector<Slot> slots;
    const auto find = [&](uint32_t color) -> Slot& {
        const size_t mask = slots.size() - 1;
        size_t at = (color * kSpreading) >> (32 - bits);
        while (slots[at].index != kNone && slots[at].color != color)
            at = (at + 1) & mask;
        return slots[at];
    };
    const auto grow = [&] {
        slots.assign(size_t{1} << ++bits, {});
        for (uint32_t index = 0; index < colors.size(); ++index)
            find(colors[index]) = {colors[index], index};
    };
    slots.resize(size_t{1} << bits);

    uint32_t last = 0;
    uint16_t lastIndex = 0;
    for (uint16_t& index : indices) {
        uint32_t color = 0;
        std::memcpy(&color, texels, kTexelBytes);
        texels += kTexelBytes;
        if (color == last && !colors.empty()) {
            index = lastIndex;
            continue;
        }
        Slot& slot = find(color);
        if (slot.index == kNone) {
            if (colors.size() == kMostColors)
                return false;
            slot = {color, static_cast<uint32_t>(colors.size())};
            colors.push_back(color);
        }
        last = color;
        index = lastIndex = static_cast<uint16_t>(slot.index);
        if (2 * colors.size() > slots.size())
            grow();
    }
    return true;
}

} // namespace

class Texture::LevelSurface final : public Surface {
public:
    LevelSurface(Texture& texture, int level, Size size, PixelFormat format)
        : Surface(size, format, PixelMemory<uint8_t>(true)), m_texture(texture), m_nLevel(level)
    {
    }

    using Surface::FreePixels;
    using Surface::HoldsPixels;
    using Surface::RawPixels;

    // Of 32-bit pixels with few colours: holds them by the index of their colour in a table until they are
    // next asked for.
    void Pack()
    {
        if (!HoldsPixels() || BytesPerPixel(Format()) != kTexelBytes || !m_aIndices.empty())
            return;
        PackedTexels indices(static_cast<size_t>(Width()) * Height(), 0, PixelMemory<uint16_t>(true));
        std::vector<uint32_t> colors;
        // Less than half as many colours as texels, or the table and the indices hold no less than the pixels.
        if (!IndexColors(RawPixels().bits, indices, colors) || 2 * colors.size() >= indices.size())
            return;
        colors.shrink_to_fit();
        m_aIndices = std::move(indices);
        m_aColors = std::move(colors);
        FreePixels();
    }

    size_t PackedBytes() const { return m_aIndices.size() * sizeof(uint16_t) + m_aColors.size() * kTexelBytes; }
    bool IsPacked() const { return !m_aIndices.empty(); }

private:
    void BeforeAccess(const Rect& area, Access access) override
    {
        if (!HoldsPixels())
            TakeBack(area, access);
        if (access != Access::Read) {
            m_texture.m_nStaleLevels |= 1u << m_nLevel;
            m_texture.m_nUnhashedLevels |= 1u << m_nLevel;
        }
    }

    void TakeBack(const Rect& area, Access access)
    {
        if (!m_aIndices.empty()) {
            Unpack();
            return;
        }
        if (access != Access::Read)
            m_texture.m_bKeepsPixels = true;
        TakeBackPixels();
        if (access != Access::Overwrite || area != Bounds())
            TextureCopies::Get().ReadBack(m_texture, m_nLevel, RawPixels());
    }

    void Unpack()
    {
        TakeBackPixels();
        uint8_t* to = RawPixels().bits;
        for (const uint16_t index : m_aIndices) {
            std::memcpy(to, &m_aColors[index], kTexelBytes);
            to += kTexelBytes;
        }
        PackedTexels(m_aIndices.get_allocator()).swap(m_aIndices);
        m_aColors = {};
    }

    Texture& m_texture;
    int m_nLevel;
    // Texel by texel, of a packed level. Mapped, as the pixels are, so that a level that is drawn at last gives
    // their memory back to the system.
    PackedTexels m_aIndices{PixelMemory<uint16_t>(true)};
    std::vector<uint32_t> m_aColors;
};

std::span<const PixelFormat> TextureFormats()
{
    using enum PixelFormat;
    static constexpr PixelFormat kFormats[] = {Argb8888, Xrgb8888, Argb4444, Rgb565, Rgb555, Argb1555};
    return kFormats;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format, int levelCount, TexturePool pool)
{
    const int longestSide = std::max(width, height);
    if (std::min(width, height) < 1 || longestSide > kMaxSize || levelCount < 1 ||
        std::ranges::count(TextureFormats(), format) == 0)
        return nullptr;

    std::shared_ptr<Texture> texture(new Texture(pool));
    levelCount = std::min<int>(levelCount, std::bit_width(static_cast<unsigned>(longestSide)));
    for (int level = 0; level < levelCount; ++level) {
        const Size size = LevelSize({width, height}, level);
        texture->m_aLevels.push_back(std::make_unique<LevelSurface>(*texture, level, size, format));
    }
    texture->m_aUnusedBits.resize(texture->m_aLevels.size());
    return texture;
}

Texture::Texture(TexturePool pool) : m_ePool(pool) {}

Texture::~Texture()
{
    TextureCopies::Get().Forget(*this);
}

int Texture::Width() const
{
    return Level(0).Width();
}

int Texture::Height() const
{
    return Level(0).Height();
}

PixelFormat Texture::Format() const
{
    return Level(0).Format();
}

Surface& Texture::Level(int level)
{
    return *m_aLevels.at(level);
}

const Surface& Texture::Level(int level) const
{
    return *m_aLevels.at(level);
}

void Texture::SetColorKey(std::optional<uint32_t> key)
{
    if (key == m_nColorKey)
        return;
    // A keyed copy on the device gives back its pixels only by the key that made it.
    TakeBackLevels();
    m_nStaleLevels = kAllLevels;
    m_nColorKey = key;
}

size_t Texture::BytesInMemory() const
{
    size_t bytes = 0;
    for (const auto& level : m_aLevels) {
        if (level->HoldsPixels())
            bytes += static_cast<size_t>(level->Pitch()) * level->Height();
        bytes += level->PackedBytes();
    }
    return bytes;
}

void Texture::PackLevels()
{
    if (m_nName)
        return;
    if (IsDrawHashing())
        ContentHash(); // while the levels are at hand
    for (const auto& level : m_aLevels)
        level->Pack();
}

uint64_t Texture::ContentHash()
{
    const uint32_t unhashed = std::exchange(m_nUnhashedLevels, 0);
    if (!unhashed)
        return m_nContentHash;
    constexpr uint64_t kUnknownLevel = 1;
    m_aLevelHashes.resize(m_aLevels.size());
    uint64_t hash = HashValue(Level(0).GetSize(), HashValue(Format()));
    for (size_t index = 0; index < m_aLevels.size(); ++index) {
        LevelSurface& level = *m_aLevels[index];
        if (unhashed & (1u << index)) {
            if (level.IsPacked())
                level.Read(); // its pixels are in memory still, only held otherwise
            const std::span<const uint8_t> pixels(level.RawPixels().bits, size_t(level.Pitch()) * level.Height());
            m_aLevelHashes[index] = level.HoldsPixels() ? HashBytes(std::as_bytes(pixels)) : kUnknownLevel;
        }
        hash = HashValue(m_aLevelHashes[index], hash);
    }
    return m_nContentHash = hash;
}

void Texture::LetGoOfLevel(int level)
{
    if (!m_bKeepsPixels)
        m_aLevels.at(level)->FreePixels();
}

void Texture::TakeBackLevels()
{
    for (const auto& level : m_aLevels) {
        if (!level->HoldsPixels())
            level->Read();
    }
}

} // namespace platform
