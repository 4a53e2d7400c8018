#include "world/passes/visible_cells.h"

#include "world/scene/camera.h"
#include "world/zone/world_grid.h"

#include <algorithm>

namespace {

constexpr float kExtraFieldOfView = 28.0f; // degrees
constexpr float kCellsBehind = 2.0f;
// Both in cells: close enough that no cell slips through.
constexpr float kRowSpacing = 0.5f;
constexpr float kSampleSpacing = 0.75f;
// Far beyond any area. The console can ask for any range, and the sweep's cost is its square.
constexpr int kLongestViewRange = 2048;

} // namespace

void SVisibleCells::Reserve(int reachInCells)
{
    constexpr double kShareOfCircle = 0.263157898; // about 95 degrees
    constexpr int kMargin = 4;

    const double radius = std::clamp(reachInCells, 0, kLongestViewRange / 2) + kMargin;
    const auto capacity = static_cast<std::size_t>(std::ceil(3.141592 * radius * radius * kShareOfCircle));
    for (std::vector<uint16_t>* list : {&m_aCells, &m_aWaterCells, &m_aObjectCells}) {
        *list = std::vector<uint16_t>();
        list->reserve(capacity);
    }
}

void SVisibleCells::Hunt_MarkVisibleCells(SWorldGrid& grid, const SCamera& camera, int viewRange)
{
    grid.ClearCellMarks();
    m_aCells.clear();
    m_aWaterCells.clear();
    m_aObjectCells.clear();
    if (!grid.IsLoaded())
        return;

    const float cellSize = grid.GetCellSize();
    const SVector offset = camera.GetPosition() - grid.GetGridOrigin();
    const SVector eye{std::clamp(offset.x, 0.0f, IntToFloat(grid.GetWidth()) * cellSize), 0.0f,
                      std::clamp(offset.z, 0.0f, IntToFloat(grid.GetHeight()) * cellSize)};
    const auto pointAt = [&](float turn, float distance) {
        const SSinCos direction = SinCos(camera.GetAngles().y + turn);
        return eye + SVector{direction.sine, 0.0f, direction.cosine} * distance;
    };

    const float halfAngle = DegreesToRadians((camera.GetProjection().fov + kExtraFieldOfView) * 0.5f);
    const float reach = cellSize * IntToFloat(std::min(viewRange, kLongestViewRange)) * 0.5f;
    const SVector ahead = pointAt(0.0f, reach);
    const SVector behind = pointAt(0.0f, -kCellsBehind * cellSize);

    Row row{ahead, ahead};
    Sweep(grid, row, {pointAt(-halfAngle * 0.5f, reach), pointAt(halfAngle * 0.5f, reach)});
    Sweep(grid, row, {pointAt(-halfAngle, reach), pointAt(halfAngle, reach)});
    Sweep(grid, row, {behind, behind});
}

void SVisibleCells::Sweep(SWorldGrid& grid, Row& row, const Row& goal)
{
    const Row travel{goal.left - row.left, goal.right - row.right};
    const float longest = std::max(travel.left.Length(), travel.right.Length());
    const int rows = FloatToInt(longest / (kRowSpacing * grid.GetCellSize()) + 2.0f);
    for (int i = 0; i < rows; ++i) {
        Scan(grid, row);
        row.left += travel.left / IntToFloat(rows);
        row.right += travel.right / IntToFloat(rows);
    }
}

// Inline: a frame visits each cell of the view two or three times.
[[gnu::always_inline]] inline void SVisibleCells::Visit(SWorldGrid& grid, int x, int z)
{
    if (!grid.Contains(x, z))
        return;
    const auto index = static_cast<uint16_t>(grid.GetCellIndex(x, z));
    if (!grid.MarkCell(index))
        return;

    const SD3D6Cell& cell = grid.GetCells()[index];
    m_aCells.push_back(index);
    if (cell.HasWater())
        m_aWaterCells.push_back(index);
    if (!cell.objects.empty())
        m_aObjectCells.push_back(index);
}

void SVisibleCells::Scan(SWorldGrid& grid, const Row& row)
{
    const float cellSize = grid.GetCellSize();
    const SVector across = row.right - row.left;
    const float steps = std::max(std::abs(across.x), std::abs(across.z)) / (kSampleSpacing * cellSize) + 0.5f;
    const SVector step = across / (steps * cellSize);

    const SVector first = row.left / cellSize;
    const auto visitAll = [&](auto toCell) {
        SVector sample = first;
        for (int remaining = FloatToInt(steps); remaining >= 0; --remaining) {
            Visit(grid, toCell(sample.x), toCell(sample.z));
            sample += step;
        }
    };
    // Between two ends well inside the range of int, every sample is too, and a plain cast truncates as
    // FloatToInt does, without its tests for the far and the undefined. Those are for the rest.
    constexpr float kNear = 1.0e6f;
    const SVector last = row.right / cellSize;
    const auto isNear = [](float value) { return std::abs(value) < kNear; }; // false for NaN
    if (isNear(first.x) && isNear(first.z) && isNear(last.x) && isNear(last.z) && isNear(steps))
        visitAll([](float coordinate) { return static_cast<int>(coordinate); });
    else
        visitAll([](float coordinate) { return FloatToInt(coordinate); });
}
