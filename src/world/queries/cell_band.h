// The cells along a segment: a band three cells wide, each cell once. It marks them in the grid while
// it holds them, so it passes over any that a frame has left marked.
#pragma once

#include "core/math/vector.h"

#include <cstdint>
#include <span>
#include <vector>

class SWorldGrid;

class SCellBand {
public:
    explicit SCellBand(SWorldGrid& grid);

    // From the end with the lower row. Nothing is gathered around cells on or beyond the grid's border.
    void Gather(const SVector& origin, const SVector& target);
    // Takes the marks off again.
    void Release();

    std::span<const uint16_t> GetCells() const { return m_aCells; }

private:
    void GatherAround(int64_t x, int64_t z);

    SWorldGrid& m_rGrid;
    std::vector<uint16_t> m_aCells;
};
