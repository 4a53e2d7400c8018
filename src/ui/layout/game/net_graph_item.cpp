/*
 * Keeps a scrolling graph in a cached surface that outlasts the single paint. Paint finds or
 * creates the surface, has AddColumn add the newest traffic at its right edge once more than
 * kColumnInterval ticks have passed, and copies the picture to the target every time.
 */
#include "ui/layout/game/net_graph_item.h"

#include "core/text/text.h"
#include "display/drawing/surface_dc.h"
#include "ui/host.h"
#include "ui/layout/game/app_layout.h"
#include "ui/layout/painting.h"

namespace {

constexpr uint32_t kColumnInterval = 33;
// The traffic at which a bar reaches the middle.
constexpr uint32_t kFullScale = 256;

// The eraser has the colour key, so what it wipes becomes transparent when the picture is drawn.
constexpr SPen kEraser{kDefaultColorKey};
constexpr SPen kUpperBar{platform::Rgb(155, 48, 36)};
constexpr SPen kLowerBar{platform::Rgb(36, 48, 155)};

int BarLength(uint32_t traffic, int height)
{
    // At a height of 100, traffic of 128 gives 25 pixels, and 256 or more gives 50. Without
    // traffic a bar still asks for 1.
    return std::max(static_cast<int>(height * std::min(traffic, kFullScale) / (2 * kFullScale)), 1);
}

void AddColumn(SDXSurface& picture, const SNetTraffic& traffic)
{
    const int x = picture.GetWidth() - 1;
    const int height = picture.GetHeight();
    const SRect older{1, 0, x + 1, height};
    // A picture one pixel wide has no older columns to move.
    if (const SRect moved = older.Moved({-1, 0}); !moved.IsEmpty())
        picture.Blt(&picture, &moved, &older);

    SSurfaceDC context(&picture);
    context.Line(x, 0, x, height, &kEraser);
    context.Line(x, 0, x, BarLength(traffic.second, height), &kUpperBar);
    context.Line(x, height - BarLength(traffic.first, height), x, height, &kLowerBar);
}

} // namespace

void SAppLayoutItemNetGraph::Paint(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target);
    if (!arguments.Has(Slot::Bottom))
        return;
    const SRect rect = arguments.Rect(Slot::Left).Moved(GetPlace(target).origin);
    if (m_sPictureName.empty())
        m_sPictureName = FormatText("NetGraph[%dx%d]", rect.Width(), rect.Height());

    bool created = false;
    SDXSurface* picture = GetLayout()->GetCacheSurface(m_sPictureName, rect.Width(), rect.Height(), &created);
    if (!picture) {
        // With the name cleared, the next paint makes it anew from the size at that time.
        m_sPictureName.clear();
        return;
    }
    if (created) {
        SetColourKey(*picture, kDefaultColorKey);
        picture->Clear();
    }

    std::optional<uint32_t>& lastColumn = SAppLayout::Shared().netGraphTick;
    if (!lastColumn || platform::Ticks() - *lastColumn > kColumnInterval) {
        AddColumn(*picture, UiHost().TakeNetTraffic());
        lastColumn = platform::Ticks();
    }
    target.DrawSurface(picture, rect.left, rect.top);
}
