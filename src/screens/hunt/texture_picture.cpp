/*
 * Spares a still layout the drawing and copying that would only give the same texture again.
 * Render compares the surroundings, cached surfaces and traced expressions with those of the last
 * pass. The first matching pass is still drawn, with the old pixels kept beside it, and if it
 * changes none of them the picture counts as settled; from then on a match skips the drawing. Copy
 * notes the change counts of surface and texture, by which later writes from elsewhere are
 * noticed.
 */
#include "screens/hunt/texture_picture.h"

#include "display/device/draw_surface.h"
#include "display/drawing/surface_dc.h"
#include "platform/gpu/texture.h"
#include "ui/layout/game/app_layout.h"
#include "world/renderer/parser.h"
#include "world/textures/texture_object.h"

#include <algorithm>
#include <cstring>

namespace {

// Read first, as a texture's level may only then bring its pixels up to date.
std::optional<uint64_t> TextureChangeCount(SParser& renderer, int16_t texture)
{
    const SD3D6Lock* found = renderer.GetTexture(texture);
    if (!found || !found->GetSurface())
        return std::nullopt;
    const platform::Surface& level = found->GetSurface()->Level(0);
    level.Read();
    return level.ChangeCount();
}

// Counts only the bytes of the pixels themselves, so 64 pixels of 2 bytes give 128, whatever
// distance lies between two rows.
size_t RowBytes(const platform::ConstPixelView& pixels)
{
    return static_cast<size_t>(pixels.size.width) * platform::BytesPerPixel(pixels.format);
}

} // namespace

STexturePicture::Surroundings STexturePicture::Describe(SAppLayout& layout)
{
    return {layout.GetItemSerial(), layout.GetResourceSet()->GetSurfaceSerial(), layout.GetRect(), layout.GetLevel()};
}

void STexturePicture::DescribeCache(SAppLayout& layout, std::vector<CacheEntry>& entries)
{
    entries.clear();
    for (const SLayoutRes& entry : layout.GetResourceSet()->GetSurfaceList()) {
        // An entry without pixels still takes its place in the list, so that two lists compare
        // position by position. The stored pointer is only compared, never followed.
        const platform::Surface* pixels = entry.object ? entry.As<SDXSurface>()->GetPixels() : nullptr;
        if (pixels)
            entries.push_back({pixels, pixels->ChangeCount(), pixels->ColorKey()});
        else
            entries.push_back({nullptr, 0, std::nullopt});
    }
}

bool STexturePicture::FindsAsBefore(SAppLayout& layout, SDXSurface& surface)
{
    // The plain comparisons go before the evaluation of expressions. The surface's count differs
    // from the one that Copy noted if anything has drawn there since.
    if (!m_bTraced || surface.GetPixels()->ChangeCount() != m_uPictureChangeCount || Describe(layout) != m_Surroundings)
        return false;
    DescribeCache(layout, m_aCacheNow);
    if (m_aCacheNow != m_aCache)
        return false;
    SSurfaceDC context(&surface);
    return layout.EvaluatesAsTraced(m_Trace, context);
}

bool STexturePicture::IsStill(const SAppLayout& layout)
{
    if (m_oStillSerial != layout.GetItemSerial()) {
        m_bStill = layout.IsStill();
        m_oStillSerial = layout.GetItemSerial();
    }
    return m_bStill;
}

void STexturePicture::Render(SAppLayout& layout, SDXSurface& surface, SParser& renderer, int16_t texture)
{
    if (!IsStill(layout)) {
        // With both flags down, the first pass after the layout turns still has nothing to match
        // and is drawn in full.
        m_bTraced = m_bSettled = false;
        SSurfaceDC context(&surface);
        layout.Draw(&context);
        ++m_iPasses;
        Copy(surface, renderer, texture);
        return;
    }

    const bool asBefore = FindsAsBefore(layout, surface);
    // If nothing changes, three calls bring the pass count to 1, 2 and 2: the first records, the
    // second proves the picture stable, the third ends here. A texture written to in the meantime
    // gets the copy again, without a drawing.
    if (asBefore && m_bSettled) {
        if (TextureChangeCount(renderer, texture) != m_oTextureChangeCount)
            Copy(surface, renderer, texture);
        return;
    }

    // A pass that finds what the last one found may leave the picture as it is, and so settle it.
    platform::Surface& pixels = *surface.GetPixels();
    if (asBefore)
        KeepPixels(pixels);
    m_Trace.Clear();
    layout.SetTrace(&m_Trace);
    {
        SSurfaceDC context(&surface);
        layout.Draw(&context);
    }
    layout.SetTrace(nullptr);
    ++m_iPasses;

    // Taken after the drawing, since the pass itself may change what the cache holds.
    DescribeCache(layout, m_aCacheNow);
    const Surroundings surroundings = Describe(layout);
    // Compares with the members of the previous pass, so they are replaced only afterwards.
    // HasPixelsKept stands behind asBefore, without which KeepPixels has not run for this pass.
    m_bSettled = asBefore && layout.GetProfile().firstPrepares == 0 && surroundings == m_Surroundings &&
                 m_aCacheNow == m_aCache && HasPixelsKept(pixels);
    std::swap(m_aCache, m_aCacheNow);
    m_Surroundings = surroundings;
    m_bTraced = true;
    Copy(surface, renderer, texture);
}

void STexturePicture::Copy(SDXSurface& surface, SParser& renderer, int16_t texture)
{
    renderer.CopySurfaceToTexture(surface.GetPixels(), texture);
    ++m_iCopies;
    // Both counts are read after the copy, so that its own effect on them is not taken for a later
    // change.
    m_uPictureChangeCount = surface.GetPixels()->ChangeCount();
    m_oTextureChangeCount = TextureChangeCount(renderer, texture);
}

void STexturePicture::KeepPixels(const platform::Surface& pixels)
{
    const platform::ConstPixelView view = pixels.Read();
    const size_t rowBytes = RowBytes(view);
    m_aPixelsBefore.resize(rowBytes * view.size.height);
    for (int y = 0; y < view.size.height; ++y)
        std::memcpy(m_aPixelsBefore.data() + rowBytes * y, view.Row(y), rowBytes);
}

bool STexturePicture::HasPixelsKept(const platform::Surface& pixels) const
{
    const platform::ConstPixelView view = pixels.Read();
    const size_t rowBytes = RowBytes(view);
    if (m_aPixelsBefore.size() != rowBytes * view.size.height)
        return false;
    for (int y = 0; y < view.size.height; ++y) {
        if (std::memcmp(m_aPixelsBefore.data() + rowBytes * y, view.Row(y), rowBytes) != 0)
            return false;
    }
    return true;
}
