#include "world/queries/cell_band.h"

#include "world/zone/world_grid.h"

namespace {

// More than a segment gathers across any grid that is not a mere ribbon.
constexpr std::size_t kUsualCapacity = 5000;
constexpr int kFractionBits = 16;

// One coordinate of a walk from cell to cell.
struct Axis {
    int64_t start;
    int64_t end;
    int64_t cellCount;

    int64_t GetLength() const { return std::abs(end - start); }
    int64_t At(int64_t steps) const { return end < start ? start - steps : start + steps; }
    // Before so many steps the walk is still outside the grid.
    int64_t GetStepsToGrid() const { return std::max<int64_t>(end < start ? start - cellCount : -start, 0); }
};

} // namespace

SCellBand::SCellBand(SWorldGrid& grid) : m_rGrid(grid)
{
    m_aCells.reserve(kUsualCapacity);
}

void SCellBand::Gather(const SVector& origin, const SVector& target)
{
    // Downward also before the origin, or the band would drift off a segment that ends out there.
    const auto cellOf = [this](float at) { return FloatToInt(std::floor(at * m_rGrid.GetInvCellSize())); };
    const bool backward = cellOf(target.z) < cellOf(origin.z);
    const SVector& from = backward ? target : origin;
    const SVector& to = backward ? origin : target;
    const Axis x{cellOf(from.x), cellOf(to.x), m_rGrid.GetWidth()};
    const Axis z{cellOf(from.z), cellOf(to.z), m_rGrid.GetHeight()};

    // The longer axis advances with every step, the other by a fixed-point share of it. However far the
    // ends are, only the steps that can be inside the grid are taken.
    const Axis& longer = x.GetLength() > z.GetLength() ? x : z;
    const auto shareOf = [&](const Axis& axis) {
        return (axis.GetLength() << kFractionBits) / std::max<int64_t>(longer.GetLength(), 1);
    };
    const int64_t xShare = shareOf(x), zShare = shareOf(z);
    const int64_t first = longer.GetStepsToGrid();
    const int64_t end = std::min(longer.GetLength(), first + longer.cellCount);
    for (int64_t step = first; step < end; ++step)
        GatherAround(x.At(step * xShare >> kFractionBits), z.At(step * zShare >> kFractionBits));
    GatherAround(x.end, z.end);
}

void SCellBand::Release()
{
    for (const uint16_t cell : m_aCells)
        m_rGrid.GetCellMarks()[cell] = 0;
    m_aCells.clear();
}

void SCellBand::GatherAround(int64_t x, int64_t z)
{
    if (x <= 0 || x >= m_rGrid.GetWidth() - 1 || z <= 0 || z >= m_rGrid.GetHeight() - 1)
        return;
    const std::span<uint8_t> marks = m_rGrid.GetCellMarks();
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int cell = m_rGrid.GetCellIndex(static_cast<int>(x) + dx, static_cast<int>(z) + dz);
            if (marks[cell] == 0) {
                marks[cell] = 1;
                m_aCells.push_back(static_cast<uint16_t>(cell));
            }
        }
    }
}
