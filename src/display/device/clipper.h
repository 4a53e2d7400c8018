// SDXClipper limits the blits and fills on the surfaces that it is attached to. They follow later
// changes of its list, and it need not outlive them.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "display/device/draw_results.h"

#include <memory>
#include <span>
#include <vector>

namespace platform {
class Window;
}
class SDXDraw;
class SDXSurface;

class SDXClipper : public SObject, public SDeviceWrapper {
    DECLARE_CLASS_RECORD;

    bool CreateClipper(SDXDraw* device);
    // Bound to a window it has no list: the host clips to what shows of the window.
    bool SetHwnd(platform::Window* window);
    // The region, or without one a rectangle that covers the surface.
    bool SetClipList(const SDXSurface* surface, const std::vector<SRect>* region = nullptr);
    bool SetClipRects(const SDXSurface* surface, std::span<const SRect> rects);

    // Null until it is created.
    std::shared_ptr<const std::vector<SRect>> GetClipList() const { return m_pRects; }

private:
    std::string DescribeError() const override;
    bool Assign(std::span<const SRect> rects);

    std::shared_ptr<std::vector<SRect>> m_pRects;
    platform::Window* m_pWindow = nullptr;
};
