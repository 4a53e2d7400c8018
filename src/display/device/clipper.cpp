/*
 * Keeps the clip rectangles in a shared list that is changed in place, so whoever holds it sees
 * each change. CreateClipper must come first; until then the other operations return false.
 */
#include "display/device/clipper.h"

#include "display/device/draw_device.h"
#include "display/device/draw_surface.h"

DEFINE_CLASS_RECORD(SDXClipper, SObject, kNoSchema);

bool SDXClipper::CreateClipper(SDXDraw* device)
{
    if (!device || !device->IsCreated())
        return false;
    const Operation operation(*this, "CreateClipper");
    // A new list, not a cleared one: holders of an earlier list keep that unchanged.
    m_pRects = std::make_shared<std::vector<SRect>>();
    m_pWindow = nullptr;
    return Report(kResultOk);
}

bool SDXClipper::SetHwnd(platform::Window* window)
{
    if (!m_pRects)
        return false;
    const Operation operation(*this, "SetHwnd");
    m_pWindow = window;
    // Cleared for a null window too, which leaves an empty list until rectangles are assigned.
    m_pRects->clear();
    return Report(kResultOk);
}

bool SDXClipper::SetClipList(const SDXSurface* surface, const std::vector<SRect>* region)
{
    if (region)
        return Assign(*region);
    return surface && Assign(std::array{surface->GetBounds()});
}

bool SDXClipper::SetClipRects(const SDXSurface* surface, std::span<const SRect> rects)
{
    return surface && Assign(rects);
}

bool SDXClipper::Assign(std::span<const SRect> rects)
{
    if (!m_pRects)
        return false;
    const Operation operation(*this, "SetClipList");
    // While a window is bound rectangles are refused; SetHwnd with null lifts this.
    if (m_pWindow)
        return Report(kDrawClipperIsUsingWindow);
    m_pRects->assign(rects.begin(), rects.end());
    // A region of no rectangles hides everything, while to a surface an empty list hides nothing.
    if (rects.empty())
        m_pRects->emplace_back();
    return Report(kResultOk);
}

std::string SDXClipper::DescribeError() const
{
    return DescribeAs("SDXClipper", GetDDErrorName(GetLastResult()));
}
