// SDXPalette, the 256 colours of an 8-bit surface, taken from an image. A surface copies the colours
// when the palette is attached.
#pragma once

#include "core/archive/object.h"
#include "display/device/draw_results.h"
#include "platform/surface/pixel_format.h"

#include <array>

class SDXDraw;
class SDXSurface;
class SResource;

enum PaletteFlags : uint8_t {
    kPaletteExplicit = 0x2, // `red` is an index into the system's colours
    kPaletteNoCollapse = 0x4,
};

struct SPaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;

    bool operator==(const SPaletteEntry&) const = default;
};

// An entry of a bitmap's colour table.
struct SColorQuad {
    uint8_t blue = 0;
    uint8_t green = 0;
    uint8_t red = 0;
    uint8_t reserved = 0;
};

class SDXPalette : public SObject, public SDeviceWrapper {
    DECLARE_CLASS_RECORD;

    using Entries = std::array<SPaletteEntry, 256>;

    // In a window, the first and the last ten entries belong to the system.
    bool CreatePalette(const SResource* image, SDXDraw* device);
    // Every index as a square of 16 pixels, 16 to a row. The surface must be 8-bit and large enough.
    bool DrawSwatches(SDXSurface* surface);

    bool IsCreated() const { return m_bCreated; }
    const Entries& GetEntries() const { return m_aEntries; }
    // With the references to the system's colours resolved.
    platform::Palette GetColors() const;

private:
    std::string DescribeError() const override;

    bool m_bCreated = false;
    Entries m_aEntries;
};
