// SStretchedImage keeps an image item's last stretched picture, so that a stretch whose source (unchanged
// since, by its change count), key and places are those of the pass before is only copied in place of worked out anew;
// a picture in which no pixel is the key is copied whole. The item owns it; a miss, or a surface that cannot take the
// shortcut, draws as a plain stretch would.
#pragma once

#include "display/device/draw_surface.h"

#include <cstdint>
#include <memory>
#include <optional>

class SStretchedImage {
public:
    // Stretches the image's `source` over `shown` on the target, keyed, as SDXSurface::Blt does.
    void Paint(SDXSurface& target, SDXSurface& image, const SRect& shown, const SRect& source);

    // How many times the stretch was worked out: for tests.
    int GetResamplings() const { return m_iResamplings; }

private:
    struct Made {
        const platform::Surface* image = nullptr;
        platform::PixelFormat format{};
        std::optional<platform::Palette> palette;
        std::optional<uint32_t> key;
        SSize shownSize;
        SRect source;
        uint64_t changeCount = 0; // the image's, when it was read
    };

    static Made Describe(const platform::Surface& image, const SSize& shownSize, const SRect& source);
    bool WasMadeFrom(const platform::Surface& image, const SSize& shownSize, const SRect& source) const;

    std::unique_ptr<platform::Surface> m_pPicture; // in the image's format, palette and key; null unstretched
    bool m_bShowsKey = false;                      // else it is copied whole, which is quicker
    Made m_Made;
    int m_iResamplings = 0;
};
