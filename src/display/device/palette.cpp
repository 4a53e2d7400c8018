/*
 * Fills a table of 256 entries from an image and turns it into colours that a surface can take. In
 * normal cooperative mode both ends of the table become references to system colours; they stay
 * references in the stored entries and are resolved each time the colours are asked for. The
 * swatches show bare indices, so what they look like depends on the palette attached to the
 * surface, not on this one.
 */
#include "display/device/palette.h"

#include "core/resources/resource.h"
#include "display/device/draw_device.h"
#include "display/device/draw_surface.h"

DEFINE_CLASS_RECORD(SDXPalette, SObject, kNoSchema);

namespace {

// The desktop's fixed colours, at both ends of its palette.
constexpr size_t kSystemEntries = 10;
// 256 - 10 = 246, so the high range is 246 to 255.
constexpr size_t kFirstHighEntry = 256 - kSystemEntries;
// Red is in the high byte, the order that ColorOf returns, so these need no swap.
constexpr uint32_t kLowSystemColors[kSystemEntries] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080,
                                                       0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0};
constexpr uint32_t kHighSystemColors[kSystemEntries] = {0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00,
                                                        0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

constexpr int kSwatchesInRow = 16;
constexpr int kSwatchSide = 16;

// Entry 5 becomes a reference with red = 5, and entry 250 one with red = 250; their image colours
// are lost. Entries 10 to 245 keep their colours, but their flags are replaced.
void ShareWithSystem(SDXPalette::Entries& entries)
{
    for (size_t index = 0; index < entries.size(); ++index) {
        if (index < kSystemEntries || index >= kFirstHighEntry)
            entries[index] = {.red = static_cast<uint8_t>(index), .flags = kPaletteExplicit};
        else
            entries[index].flags = kPaletteNoCollapse;
    }
}

// A reference with red = 5 gives 0x800080, and one with red = 250 gives high colour 250 - 246 = 4,
// 0x00FF00. A reference to the middle range falls through and is read as a plain colour.
uint32_t ColorOf(const SPaletteEntry& entry)
{
    if ((entry.flags & kPaletteExplicit) && entry.red < kSystemEntries)
        return kLowSystemColors[entry.red];
    if ((entry.flags & kPaletteExplicit) && entry.red >= kFirstHighEntry)
        return kHighSystemColors[entry.red - kFirstHighEntry];
    return platform::SwapRedAndBlue(platform::Rgb(entry.red, entry.green, entry.blue));
}

} // namespace

bool SDXPalette::CreatePalette(const SResource* image, SDXDraw* device)
{
    if (!image || !device || !device->IsCreated())
        return false;
    const Operation operation(*this, "CreatePalette");
    image->GetPaletteEntries(0, static_cast<int>(m_aEntries.size()), m_aEntries.data());
    // Outside normal mode all 256 colours stay the image's own.
    if (device->GetMode() == CooperativeMode::Normal)
        ShareWithSystem(m_aEntries);
    m_bCreated = true;
    return Report(kResultOk);
}

platform::Palette SDXPalette::GetColors() const
{
    platform::Palette colors;
    std::ranges::transform(m_aEntries, colors.begin(), ColorOf);
    return colors;
}

bool SDXPalette::DrawSwatches(SDXSurface* surface)
{
    // 16 squares of 16 pixels make 256 pixels each way.
    constexpr int kSide = kSwatchesInRow * kSwatchSide;
    if (!surface || surface->GetWidth() < kSide || surface->GetHeight() < kSide)
        return false;
    const Operation operation(*this, "Draw");
    if (surface->GetDescription().format != platform::PixelFormat::Indexed8)
        return Report(kDrawInvalidPixelFormat);
    platform::PixelView pixels;
    if (!surface->Lock(pixels))
        return Report(surface->GetLastResult());
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            pixels.Row(y)[x] = static_cast<uint8_t>(y / kSwatchSide * kSwatchesInRow + x / kSwatchSide);
    }
    surface->Unlock();
    return Report(kResultOk);
}

std::string SDXPalette::DescribeError() const
{
    return DescribeAs("SDXPalette", GetDDErrorName(GetLastResult()));
}
