// The cells that the camera may see: a fan around its yaw, somewhat wider than its field of view, that
// reaches half the view range ahead and two cells back. Found anew at the start of each hunt frame.
#pragma once

#include "core/math/vector.h"

#include <cstdint>
#include <span>
#include <vector>

class SCamera;
class SWorldGrid;

class SVisibleCells {
public:
    // Empties the lists, and makes room for a fan of that radius.
    void Reserve(int reachInCells);
    // Leaves exactly these cells marked in the grid.
    void Hunt_MarkVisibleCells(SWorldGrid& grid, const SCamera& camera, int viewRange);

    // Cell indices, roughly from far to near.
    std::span<const uint16_t> GetVisibleCells() const { return m_aCells; }
    std::span<const uint16_t> GetVisibleWaterCells() const { return m_aWaterCells; }
    std::span<const uint16_t> GetVisibleObjectCells() const { return m_aObjectCells; }

private:
    // A line across the fan, relative to the grid's origin.
    struct Row {
        SVector left;
        SVector right;
    };

    void Sweep(SWorldGrid& grid, Row& row, const Row& goal);
    void Scan(SWorldGrid& grid, const Row& row);
    void Visit(SWorldGrid& grid, int x, int z);

    std::vector<uint16_t> m_aCells;
    std::vector<uint16_t> m_aWaterCells;
    std::vector<uint16_t> m_aObjectCells;
};
