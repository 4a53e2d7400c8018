// SItemGrid: the cells that a hunter's carried items take up, which decide how much he can carry. An
// item with a negative "SlotsY" is an extension, such as a pack: it adds columns.
#pragma once

#include "actors/records/inventory_slots.h"
#include "core/math/geometry.h"

class SObjectDef;

class SItemGrid {
public:
    static constexpr int kStandardColumns = 8;
    static constexpr int kRows = 3;

    SItemGrid();

    // In cells; negative for an extension, and 0 for null.
    static int GetItemArea(const SObjectDef* item);

    const SInventorySlots& GetSlots() const { return m_Slots; }
    bool IsWide() const { return m_Slots.GetColumns() > kStandardColumns; }

    // Sizes the grid for these items and places them, the tallest first, then the widest. Each gets its
    // "SlotCoordX" and "SlotCoordY". False when one found no room.
    bool Arrange(const SObjectDefList& carried);
    // Whether all would find room. The grid ends up arranged for the carried ones alone.
    bool CanCarry(const SObjectDefList& carried, const SObjectDef& item);
    // False for an extension whose columns are needed.
    bool CanSpare(const SObjectDefList& carried, const SObjectDef* item);

    // In pixels from the grid's corner.
    SRect GetItemRect(const SObjectDef& item) const;

private:
    SInventorySlots m_Slots;
};
