#include "ui/layout/items/stretched_image.h"

namespace {

// A larger picture, such as a scope's, is stretched each time rather than kept twice and compared.
constexpr int64_t kMostKeptBytes = int64_t{256} << 10;

bool IsWorthKeeping(const platform::Surface& image, const SRect& shown, const SRect& source)
{
    const int64_t bytes = platform::BytesPerPixel(image.Format());
    return int64_t{shown.Width()} * shown.Height() * bytes <= kMostKeptBytes &&
           int64_t{source.Width()} * source.Height() * bytes <= kMostKeptBytes;
}

// Whether a keyed copy would leave out any of these pixels.
bool ShowsKey(const platform::ConstPixelView& pixels, const std::optional<uint32_t>& key)
{
    if (!key)
        return false;
    const int bytes = platform::BytesPerPixel(pixels.format);
    for (int y = 0; y < pixels.size.height; ++y) {
        for (int x = 0; x < pixels.size.width; ++x) {
            if ((platform::LoadPixel(pixels.Row(y) + x * bytes, bytes) & platform::kColorBits) ==
                (*key & platform::kColorBits))
                return true;
        }
    }
    return false;
}

} // namespace

SStretchedImage::Made SStretchedImage::Describe(const platform::Surface& image, const SSize& shownSize,
                                                const SRect& source)
{
    Made made{
        .image = &image, .format = image.Format(), .key = image.ColorKey(), .shownSize = shownSize, .source = source};
    if (const platform::Palette* palette = image.GetPalette())
        made.palette = *palette;
    // Reading first lets a surface bring its pixels up to date, which counts as a change.
    image.Read(source);
    made.changeCount = image.ChangeCount();
    return made;
}

bool SStretchedImage::WasMadeFrom(const platform::Surface& image, const SSize& shownSize, const SRect& source) const
{
    const platform::Palette* palette = image.GetPalette();
    if (!m_Made.image || m_Made.image != &image || m_Made.format != image.Format() || m_Made.key != image.ColorKey() ||
        m_Made.shownSize != shownSize || m_Made.source != source ||
        m_Made.palette.has_value() != (palette != nullptr) || (palette && *m_Made.palette != *palette))
        return false;
    image.Read(source);
    return image.ChangeCount() == m_Made.changeCount;
}

void SStretchedImage::Paint(SDXSurface& target, SDXSurface& image, const SRect& shown, const SRect& source)
{
    platform::Surface* to = target.GetPixels();
    const platform::Surface* from = image.GetPixels();
    // A lost surface is restored by Blt, and the screen shows some blits in place of copying them.
    if (!to || !from || to->IsLost() || from->IsLost() || target.IsPrimary() || shown.IsEmpty() || source.IsEmpty() ||
        !IsWorthKeeping(*from, shown, source)) {
        m_pPicture.reset();
        m_Made = {};
        target.Blt(&image, &shown, &source, kBltKeyed);
        return;
    }

    // Unstretched, the image itself is the picture.
    const bool stretched = shown.GetSize() != source.GetSize();
    if (!WasMadeFrom(*from, shown.GetSize(), source)) {
        m_Made = Describe(*from, shown.GetSize(), source);
        m_pPicture.reset();
        if (stretched) {
            m_pPicture = std::make_unique<platform::Surface>(shown.GetSize(), m_Made.format);
            if (m_Made.palette)
                m_pPicture->SetPalette(*m_Made.palette);
            m_pPicture->Blit(*from, m_pPicture->Bounds(), source);
            m_pPicture->SetColorKey(m_Made.key);
            ++m_iResamplings;
        }
        m_bShowsKey = ShowsKey(stretched ? m_pPicture->Read() : from->Read(source), m_Made.key);
    }
    if (stretched)
        to->Blit(*m_pPicture, shown, m_pPicture->Bounds(), {.useColorKey = m_bShowsKey});
    else
        to->Blit(*from, shown, source, {.useColorKey = m_bShowsKey});
}
