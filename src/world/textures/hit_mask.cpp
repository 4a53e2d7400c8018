/*
 * Packs a texture's alpha into 32-bit words, one bit a texel, and answers lookups by texel or by
 * texture coordinate, both through the bounds check in IsSolid.
 */
#include "world/textures/hit_mask.h"

#include "core/math/maths.h"

namespace {

constexpr size_t kWordBits = 32;

} // namespace

STextureHitMask::STextureHitMask(std::span<const uint8_t> alpha, int width, int height)
    : m_aWords((alpha.size() + kWordBits - 1) / kWordBits), m_iWidth(width), m_iHeight(height)
{
    for (size_t i = 0; i < alpha.size(); ++i) {
        if (alpha[i] >= kSolidAlpha)
            m_aWords[i / kWordBits] |= 1u << i % kWordBits;
    }
}

bool STextureHitMask::IsSolid(int x, int y) const
{
    if (x < 0 || x >= m_iWidth || y < 0 || y >= m_iHeight)
        return false;
    // With a width of 10, texel (3, 4) has index 43: bit 11 of word 1.
    const auto index = size_t(y) * m_iWidth + x;
    return m_aWords[index / kWordBits] >> index % kWordBits & 1;
}

bool STextureHitMask::IsSolidAt(float u, float v) const
{
    return IsSolid(FloatToInt(u * float(m_iWidth)), FloatToInt(v * float(m_iHeight)));
}
