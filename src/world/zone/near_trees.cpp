/*
 * Collects, for each ground vertex of a built grid, the trees that reach it. AppendTreesNear
 * searches the cells around one vertex and appends its trees to an array that all vertices share.
 * Build calls it vertex by vertex, then turns the counts into each vertex's slice of that array.
 */
#include "world/zone/near_trees.h"

#include "world/zone/tree_kinds.h"
#include "world/zone/world_grid.h"

namespace {

// Trees are looked for in the cells within this distance of a vertex, however tall they are.
constexpr float kSearchDistance = 50.0f;
// A record's count is a uint8_t, so a vertex keeps the first 255 trees in cell order, not the
// nearest.
constexpr std::size_t kMaxNearTrees = 255;

// Returns how many it appended.
std::size_t AppendTreesNear(const SVector& point, const SWorldGrid& grid, const STreeKinds& kinds,
                            std::vector<const SD3D6TreeInstance*>& trees)
{
    std::size_t count = 0;
    const int lastRow = grid.GetNearestRow(point.z + kSearchDistance);
    const int lastColumn = grid.GetNearestColumn(point.x + kSearchDistance);
    for (int z = grid.GetNearestRow(point.z - kSearchDistance); z <= lastRow; ++z) {
        for (int x = grid.GetNearestColumn(point.x - kSearchDistance); x <= lastColumn; ++x) {
            for (const SD3D6TreeInstance& tree : grid.FindCell(x, z)->trees) {
                const STreeKind* kind = kinds.Find(tree.kind);
                // A tree of size 255 whose kind is 40 high reaches vertices less than 40 away.
                if (!kind || !(tree.position.Distance(point) < tree.GetSizeFactor() * kind->height))
                    continue;
                trees.push_back(&tree);
                if (++count == kMaxNearTrees)
                    return count;
            }
        }
    }
    return count;
}

} // namespace

void SNearTreeLists::Build(const SWorldGrid& grid, const STreeKinds& kinds)
{
    Clear();
    std::vector<std::size_t> counts;
    counts.reserve(grid.GetVertices().size());
    for (const SD3D6Vertex& vertex : grid.GetVertices())
        counts.push_back(AppendTreesNear(vertex.position, grid, kinds, m_apTrees));
    m_apTrees.shrink_to_fit();

    m_aVertices.reserve(counts.size());
    uint32_t first = 0;
    for (std::size_t count : counts) {
        // Counts of 2, 0 and 3 give firsts of 0, 2 and 2.
        m_aVertices.push_back({.count = static_cast<uint8_t>(count), .first = first});
        first += static_cast<uint32_t>(count);
    }
}
