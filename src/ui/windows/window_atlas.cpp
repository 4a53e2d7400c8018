// Packing a window's images into a keyed surface, row by row, and drawing them from there.
#include "ui/windows/window.h"

#include "display/drawing/surface_dc.h"

#include <cmath>

namespace {

constexpr SSize kOwnSurfaceWithoutImages{640, 480};
constexpr int kOwnSurfaceSlack = 10;

SSize SizeOf(const SResource* image)
{
    return image ? SSize{image->GetWidth(), image->GetHeight()} : SSize{};
}

// Roughly square, on the assumption that all the images are as large as the first.
SSize OwnSurfaceSize(const SResourceArray& images)
{
    if (images.empty())
        return kOwnSurfaceWithoutImages;
    const int count = static_cast<int>(images.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const SSize cell = SizeOf(images.front());
    return {cell.width * columns + kOwnSurfaceSlack, cell.height * (count / columns) + kOwnSurfaceSlack};
}

// Puts the image at `position`, or at the start of a new row when it would touch the right edge.
// False when that row does not fit.
bool PlaceImage(SDC& surface, SSize limit, SResource& image, SPoint& position, int& rowBottom)
{
    SRect place = SRect::At(position, SizeOf(&image));
    if (place.right >= limit.width) {
        place = SRect::At({0, rowBottom + 1}, place.GetSize());
        if (place.bottom > limit.height)
            return false;
    }
    rowBottom = std::max(rowBottom, place.bottom);
    surface.DrawDIB(place.TopLeft(), &image);
    image.SetPlacement(place);
    WindowFramework().imagePlaces.Set(&surface, &image, place);
    position = {place.right, place.top};
    return true;
}

// An image that is left over forgets any place that it had on an earlier surface: drawing from there
// would show some other picture.
void LeaveOut(SDC& surface, SResource& image)
{
    image.SetPlacement({});
    WindowFramework().imagePlaces.Remove(&surface, &image);
}

// Before a blit from the surface. An image that lies elsewhere only is drawn without its key; one that
// was never packed keeps whatever place its owner gave it.
void TakePlaceOn(const SDC& surface, SResource& image)
{
    const SImagePlaces& places = WindowFramework().imagePlaces;
    if (const SRect* place = places.Find(&surface, &image))
        image.SetPlacement(*place);
    else if (places.Contains(&image))
        image.SetPlacement({});
}

} // namespace

bool SWindow::PackImages(SDC* packer, int maxWidth, int maxHeight, SPoint& position)
{
    if (!packer)
        return false;
    if (position == SPoint{}) {
        WindowFramework().packedResources.clear();
        WindowFramework().imagePlaces.ForgetSurface(packer);
    }

    if (m_bPacked && m_aChildren.empty()) {
        PackOnOwnSurface(*packer);
        return true;
    }
    for (SWindow* child : m_aChildren)
        if (!child->PackImages(packer, maxWidth, maxHeight, position))
            return false;
    return PackIntoAtlas(*packer, {maxWidth, maxHeight}, position);
}

void SWindow::PackOnOwnSurface(SDC& packer)
{
    const SSize size = OwnSurfaceSize(m_aResources);
    ReleaseOwnImageDC();
    m_pOwnImageDC = packer.CreateOffscreenDC(size.width, size.height);
    // It may stand where a surface that nobody forgot stood before.
    WindowFramework().imagePlaces.ForgetSurface(m_pOwnImageDC.get());

    bool fits = m_pOwnImageDC != nullptr;
    SPoint position;
    int rowBottom = 0;
    for (SResource* image : m_aResources) {
        if (!image)
            continue;
        fits = fits && PlaceImage(*m_pOwnImageDC, size, *image, position, rowBottom);
        if (!fits)
            LeaveOut(*m_pOwnImageDC, *image);
    }
}

void SWindow::ReleaseOwnImageDC()
{
    WindowFramework().imagePlaces.ForgetSurface(m_pOwnImageDC.get());
    m_pOwnImageDC.reset();
}

bool SWindow::PackIntoAtlas(SDC& packer, SSize limit, SPoint& position)
{
    SWindowFramework& framework = WindowFramework();
    std::vector<const SResource*>& packed = framework.packedResources;

    bool fits = true;
    for (SResource* image : m_aResources) {
        if (!image || std::ranges::find(packed, image) != packed.end())
            continue;
        fits = fits && PlaceImage(packer, limit, *image, position, framework.atlasRowBottom);
        if (fits)
            packed.push_back(image);
        else
            LeaveOut(packer, *image);
    }
    return fits;
}

bool SWindow::DrawImage(SDC* target, const SRect& rect, int index)
{
    if (!target || index < 0 || index >= GetResourceCount())
        return false;
    SResource* image = m_aResources[index];
    if (!image)
        return true;

    if (SDC* source = m_pOwnImageDC ? m_pOwnImageDC.get() : WindowFramework().imageDC) {
        TakePlaceOn(*source, *image);
        target->BltFromDC(rect.TopLeft(), image, source);
    } else {
        target->DrawDIB(rect.TopLeft(), image);
    }
    return true;
}
