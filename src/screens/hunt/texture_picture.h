// STexturePicture, what a texture layout last drew into its surface and copied into its texture, and what
// that pass found. A still layout (SLayout::IsStill) paints only what its expressions give and what its
// cache holds; once a pass has found them as the pass before did and left the picture as it was, a
// further pass that finds them so again would paint the same picture once more. Such a pass is left out,
// and so is the copy, while the texture still holds it. The texture layout owns it.
#pragma once

#include "core/math/geometry.h"
#include "ui/layout/layout_trace.h"

#include <cstdint>
#include <optional>
#include <vector>

class SAppLayout;
class SDXSurface;
class SParser;

namespace platform {
class Surface;
}

class STexturePicture {
public:
    // Draws the layout over the surface and copies that into the texture, unless neither would change.
    void Render(SAppLayout& layout, SDXSurface& surface, SParser& renderer, int16_t texture);

    // For tests: passes drawn, and copies made.
    int GetPasses() const { return m_iPasses; }
    int GetCopies() const { return m_iCopies; }

private:
    // An image or a cached picture of the layout.
    struct CacheEntry {
        const platform::Surface* pixels;
        uint64_t changeCount;
        std::optional<uint32_t> key;
        bool operator==(const CacheEntry&) const = default;
    };
    // What a pass reads besides its expressions.
    struct Surroundings {
        uint32_t itemSerial = 0;
        uint32_t surfaceSerial = 0;
        SRect rect;
        int level = 0;
        bool operator==(const Surroundings&) const = default;
    };

    bool IsStill(const SAppLayout& layout);
    static Surroundings Describe(SAppLayout& layout);
    static void DescribeCache(SAppLayout& layout, std::vector<CacheEntry>& entries);
    bool FindsAsBefore(SAppLayout& layout, SDXSurface& surface);
    void Copy(SDXSurface& surface, SParser& renderer, int16_t texture);
    void KeepPixels(const platform::Surface& pixels);
    bool HasPixelsKept(const platform::Surface& pixels) const;

    std::optional<uint32_t> m_oStillSerial; // of the items that m_bStill describes
    bool m_bStill = false;
    SLayoutTrace m_Trace;
    bool m_bTraced = false;
    bool m_bSettled = false; // the last pass left the picture as it found it
    Surroundings m_Surroundings;
    std::vector<CacheEntry> m_aCache;
    std::vector<CacheEntry> m_aCacheNow;
    uint64_t m_uPictureChangeCount = 0;
    std::optional<uint64_t> m_oTextureChangeCount;
    std::vector<uint8_t> m_aPixelsBefore; // of a pass that may settle
    int m_iPasses = 0;
    int m_iCopies = 0;
};
