/*
 * Paints a grid of equal cells and then the carried items' icons, each at the corner of the
 * rectangle that the grid gives for it. An icon's image is acquired when its text is first met and
 * kept in m_aIcons, which later draws search by that text.
 */
#include "screens/equipment/item_grid_view.h"

#include "core/values/object_def.h"
#include "display/drawing/drawing_context.h"
#include "display/images/image_resource.h"
#include "hunter/equipment/item_grid.h"
#include "screens/common/menu_screen.h"

SItemGridView::SItemGridView() : m_pCellImage(AcquireImage("InventoryScreen", "button03")) {}

SItemGridView::~SItemGridView() = default;

void SItemGridView::Draw(SDC& target, SPoint origin, const SItemGrid& grid, const SObjectDefList& carried)
{
    const SInventorySlots& slots = grid.GetSlots();
    for (int column = 0; column < slots.GetColumns(); ++column)
        for (int row = 0; row < slots.GetRows(); ++row)
            target.DrawDIB(origin + SPoint{column * slots.GetCellWidth(), row * slots.GetCellHeight()},
                           m_pCellImage.get());

    for (const SObjectDef* item : carried)
        target.DrawDIB(origin + grid.GetItemRect(*item).TopLeft(), FindIcon(item->GetValue("Icon")));
}

SDIB* SItemGridView::FindIcon(std::string_view text)
{
    if (const auto known = std::ranges::find(m_aIcons, text, &SInventoryIcon::text); known != m_aIcons.end())
        return known->image.get();
    const size_t colon = text.find(':');
    // "a:b" is split into "a" and "b". A text without a colon, or with nothing before it, gives
    // null and is not remembered, so it is looked at again on the next draw.
    if (colon == 0 || colon == std::string_view::npos)
        return nullptr;
    m_aIcons.push_back({std::string(text), AcquireImage(text.substr(0, colon), text.substr(colon + 1))});
    return m_aIcons.back().image.get();
}
