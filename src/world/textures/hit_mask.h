// One bit for each texel of a texture's mask level, set where the picture is solid. Traces pass
// through the clear texels of tree sprites and model faces. Owned by the texture object.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class STextureHitMask {
public:
    // Alpha from this value up is solid.
    static constexpr uint8_t kSolidAlpha = 128;

    STextureHitMask() = default;
    STextureHitMask(std::span<const uint8_t> alpha, int width, int height);

    // A texture without alpha has no mask.
    bool IsEmpty() const { return m_aWords.empty(); }
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }

    // False outside the mask.
    bool IsSolid(int x, int y) const;
    // The texel under texture coordinates from 0 to below 1.
    bool IsSolidAt(float u, float v) const;

private:
    std::vector<uint32_t> m_aWords; // row by row, the lowest bit first
    int m_iWidth = 0;
    int m_iHeight = 0;
};
