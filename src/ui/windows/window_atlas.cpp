// Packing a window's images into a keyed surface, row by row, and drawing them from there. The rules of
// the packing are the image atlas's.
#include "ui/windows/window.h"

#include "display/drawing/surface_dc.h"
#include "ui/windows/image_atlas.h"

#include <cmath>

namespace {

constexpr SSize kOwnSurfaceWithoutImages{640, 480};
constexpr int kOwnSurfaceSlack = 10;

// Roughly square, on the assumption that all the images are as large as the first.
SSize OwnSurfaceSize(const SResourceArray& images)
{
    if (images.empty())
        return kOwnSurfaceWithoutImages;
    const int count = static_cast<int>(images.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const SResource* first = images.front();
    const SSize cell = first ? SSize{first->GetWidth(), first->GetHeight()} : SSize{};
    return {cell.width * columns + kOwnSurfaceSlack, cell.height * (count / columns) + kOwnSurfaceSlack};
}

} // namespace

void SWindow::SetImageDC(SDC* atlas)
{
    ImageAtlas().SetSurface(atlas);
}

bool SWindow::PackImages(SDC* packer, int maxWidth, int maxHeight, SPoint& position)
{
    if (!packer)
        return false;
    if (position == SPoint{})
        ImageAtlas().StartPacking(*packer);

    if (m_bPacked && m_aChildren.empty()) {
        PackOnOwnSurface(*packer);
        return true;
    }
    for (SWindow* child : m_aChildren)
        if (!child->PackImages(packer, maxWidth, maxHeight, position))
            return false;
    return ImageAtlas().PackShared(*packer, {maxWidth, maxHeight}, m_aResources, position);
}

void SWindow::PackOnOwnSurface(SDC& packer)
{
    const SSize size = OwnSurfaceSize(m_aResources);
    ReleaseOwnImageDC();
    m_pOwnImageDC = packer.CreateOffscreenDC(size.width, size.height);
    ImageAtlas().PackOwn(m_pOwnImageDC.get(), size, m_aResources);
}

void SWindow::ReleaseOwnImageDC()
{
    ImageAtlas().ForgetSurface(m_pOwnImageDC.get());
    m_pOwnImageDC.reset();
}

bool SWindow::DrawImage(SDC* target, const SRect& rect, int index)
{
    if (!target || index < 0 || index >= GetResourceCount())
        return false;
    SResource* image = m_aResources[index];
    if (!image)
        return true;

    if (SDC* source = m_pOwnImageDC ? m_pOwnImageDC.get() : ImageAtlas().GetSurface()) {
        ImageAtlas().TakePlaceOn(*source, *image);
        target->BltFromDC(rect.TopLeft(), image, source);
    } else {
        target->DrawDIB(rect.TopLeft(), image);
    }
    return true;
}
