/*
 * Keeps a grid of occupied cells and finds room in it for items of a given size. PlaceItems
 * searches with FindFree, which tests areas through IsAreaValue, then marks the cells it takes.
 * Marks stay until Clear or Resize, so calls for different sizes can share one grid.
 */
#include "actors/records/inventory_slots.h"

#include "core/values/object_def.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SInventorySlots, SObject, 1);

namespace {

constexpr int kDefaultColumns = 10;
constexpr int kDefaultRows = 3;

// A side below 1 counts as 1, so an item without a size takes one cell.
bool HasSize(const SObjectDef& item, int width, int height)
{
    return std::max(item.GetInt("SlotsX"), 1) == width && std::max(item.GetInt("SlotsY"), 1) == height;
}

} // namespace

SInventorySlots::SInventorySlots()
{
    Resize(kDefaultColumns, kDefaultRows);
}

void SInventorySlots::Resize(int columns, int rows)
{
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    m_aCells.assign(std::size_t(columns) * rows, kFree);
    m_iColumns = columns;
    m_iRows = rows;
}

void SInventorySlots::Clear()
{
    std::ranges::fill(m_aCells, kFree);
}

bool SInventorySlots::Contains(int column, int row, int width, int height) const
{
    // Subtracting from the grid's size avoids a sum that could overflow. In 10 columns, a width of
    // 3 at column 8 fails, as only 2 are left.
    return column >= 0 && row >= 0 && width <= m_iColumns - column && height <= m_iRows - row;
}

uint8_t SInventorySlots::GetCell(int column, int row) const
{
    return Contains(column, row, 1, 1) ? m_aCells[row * m_iColumns + column] : kFree;
}

void SInventorySlots::SetCell(int column, int row, uint8_t value)
{
    if (Contains(column, row, 1, 1))
        m_aCells[row * m_iColumns + column] = value;
}

bool SInventorySlots::IsAreaValue(int column, int row, int width, int height, uint8_t value) const
{
    if (!Contains(column, row, width, height))
        return false;
    for (int down = 0; down < height; ++down) {
        for (int across = 0; across < width; ++across) {
            if (GetCell(column + across, row + down) != value)
                return false;
        }
    }
    return true;
}

void SInventorySlots::FillArea(int column, int row, int width, int height, uint8_t value)
{
    for (int down = 0; down < height; ++down) {
        for (int across = 0; across < width; ++across)
            SetCell(column + across, row + down, value);
    }
}

int SInventorySlots::CountFreeCells() const
{
    return static_cast<int>(std::ranges::count(m_aCells, kFree));
}

bool SInventorySlots::FindFree(int width, int height, int& column, int& row) const
{
    // Each new column starts again at the given row, not at the top. The arguments change only on
    // success.
    for (int x = column; x < m_iColumns; ++x) {
        for (int y = row; y < m_iRows; ++y) {
            if (IsAreaValue(x, y, width, height, kFree)) {
                column = x;
                row = y;
                return true;
            }
        }
    }
    return false;
}

void SInventorySlots::PlaceItems(int width, int height, const SObjectDefList& items, SObjectDefList& placed)
{
    placed.RemoveAll();
    uint8_t number = 0;
    for (SObjectDef* item : items) {
        // Skipped items are counted too, so a cell's number matches the item's place in the whole
        // list, whichever size is being placed.
        ++number;
        if (!item || !HasSize(*item, width, height))
            continue;
        // Pixels become cells by rounding down: with cells 52 wide, 130 gives column 2, which goes
        // back to the item as 104.
        int column = std::max(item->GetInt("PosInGridX"), 0) / m_iCellWidth;
        int row = std::max(item->GetInt("PosInGridY"), 0) / m_iCellHeight;
        if (!FindFree(width, height, column, row))
            continue;
        // Marked at once, so that the next item's search passes over these cells.
        FillArea(column, row, width, height, number);
        item->Set("SlotCoordX", column * m_iCellWidth);
        item->Set("SlotCoordY", row * m_iCellHeight);
        placed.AddTail(item);
    }
}
