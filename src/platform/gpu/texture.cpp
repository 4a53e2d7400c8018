#include "platform/gpu/texture.h"

#include "platform/gpu/gl/texture_copies.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace platform {

class Texture::LevelSurface final : public Surface {
public:
    LevelSurface(Texture& texture, int level, Size size, PixelFormat format)
        : Surface(size, format, PixelMemory<uint8_t>(true)), m_texture(texture), m_nLevel(level)
    {
    }

    using Surface::FreePixels;
    using Surface::HoldsPixels;
    using Surface::RawPixels;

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
        if (access != Access::Read)
            m_texture.m_bKeepsPixels = true;
        TakeBackPixels();
        if (access != Access::Overwrite || area != Bounds())
            TextureCopies::Get().ReadBack(m_texture, m_nLevel, RawPixels());
    }

    Texture& m_texture;
    int m_nLevel;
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
    }
    return bytes;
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
