#include "hunter/equipment/item_grid.h"

#include "core/values/object_def.h"
#include "hunter/equipment/fittings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Far more than a screen can show, and few enough for a cell's byte to number the items.
constexpr int kMaxColumns = 80;
// Keeps the arithmetic on a damaged item in range. One of this size fits no grid.
constexpr int kMaxSide = 1000;

SSize GetDeclaredSize(const SObjectDef& item)
{
    return {std::clamp(item.GetInt("SlotsX"), -kMaxSide, kMaxSide),
            std::clamp(item.GetInt("SlotsY"), -kMaxSide, kMaxSide)};
}

int CountColumns(const SObjectDefList& carried)
{
    int columns = SItemGrid::kStandardColumns;
    for (const SObjectDef* item : carried) {
        const int gained = std::max(-SItemGrid::GetItemArea(item), 0) / SItemGrid::kRows;
        columns = std::min(columns + gained, kMaxColumns);
    }
    return columns;
}

} // namespace

SItemGrid::SItemGrid()
{
    m_Slots.Resize(kStandardColumns, kRows);
}

int SItemGrid::GetItemArea(const SObjectDef* item)
{
    const SSize size = item ? GetDeclaredSize(*item) : SSize();
    return std::abs(size.width) * size.height;
}

bool SItemGrid::Arrange(const SObjectDefList& carried)
{
    m_Slots.Resize(CountColumns(carried), kRows);
    int placedCount = 0;
    SObjectDefList placed;
    for (int height = kRows; height > 0; --height) {
        for (int width = m_Slots.GetColumns(); width > 0; --width) {
            m_Slots.PlaceItems(width, height, carried, placed);
            placedCount += placed.GetCount();
        }
    }
    return placedCount == carried.GetCount();
}

bool SItemGrid::CanCarry(const SObjectDefList& carried, const SObjectDef& item)
{
    // A copy, because placing writes to the item.
    const std::unique_ptr<SObjectDef> candidate = CopyItem(item);
    SObjectDefList all = carried;
    all.AddTail(candidate.get());
    const bool fits = Arrange(all);
    Arrange(carried);
    return fits;
}

bool SItemGrid::CanSpare(const SObjectDefList& carried, const SObjectDef* item)
{
    if (GetItemArea(item) >= 0)
        return true;

    // Enough free cells do not say that long items still lie side by side in fewer columns.
    SObjectDefList rest = carried;
    rest.Remove(carried.Find(item->GetName()));
    const bool restFits = Arrange(rest);

    Arrange(carried);
    const SSize size = GetDeclaredSize(*item);
    return restFits && m_Slots.CountFreeCells() >= std::abs(size.height) + std::abs(size.width) - 1;
}

SRect SItemGrid::GetItemRect(const SObjectDef& item) const
{
    const SSize size = GetDeclaredSize(item);
    const SSize cell{m_Slots.GetCellWidth(), m_Slots.GetCellHeight()};
    const SPoint corner{std::min(item.GetInt("SlotCoordX"), kMaxSide * cell.width),
                        std::min(item.GetInt("SlotCoordY"), kMaxSide * cell.height)};
    return SRect::At(corner, {std::max(size.width, 1) * cell.width, std::max(size.height, 1) * cell.height});
}
