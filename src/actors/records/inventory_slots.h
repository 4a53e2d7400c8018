// SInventorySlots: the grid on which the inventory screens lay out their icons. A cell holds kFree,
// or the number of the item on it, counted from 1 in the item list.
#pragma once

#include "core/archive/object.h"

#include <vector>

class SObjectDefList;

class SInventorySlots : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr uint8_t kFree = 0;

    // 10 by 3 free cells.
    SInventorySlots();

    // Every cell is free afterwards.
    void Resize(int columns, int rows);
    void Clear();

    int GetColumns() const { return m_iColumns; }
    int GetRows() const { return m_iRows; }
    // In pixels.
    int GetCellWidth() const { return m_iCellWidth; }
    int GetCellHeight() const { return m_iCellHeight; }

    // Outside the grid a cell reads as kFree and cannot be set.
    uint8_t GetCell(int column, int row) const;
    void SetCell(int column, int row, uint8_t value);
    // False for an area that leaves the grid.
    bool IsAreaValue(int column, int row, int width, int height, uint8_t value) const;
    void FillArea(int column, int row, int width, int height, uint8_t value);
    int CountFreeCells() const;

    // Column by column, and never to the left of or above the given cell.
    bool FindFree(int width, int height, int& column, int& row) const;
    // Places the items of that size ("SlotsX" by "SlotsY") from their "PosInGridX" and "PosInGridY" on,
    // and gives them their "SlotCoordX" and "SlotCoordY". `placed` then borrows those that found room.
    void PlaceItems(int width, int height, const SObjectDefList& items, SObjectDefList& placed);

private:
    bool Contains(int column, int row, int width, int height) const;

    std::vector<uint8_t> m_aCells; // row by row
    int32_t m_iColumns = 0;
    int32_t m_iRows = 0;
    int32_t m_iCellWidth = 52;
    int32_t m_iCellHeight = 48;
};
