// For each ground vertex, the trees that can shade it and the shade that it has now.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class STreeKinds;
class SWorldGrid;
struct SD3D6TreeInstance;

// A large area has a record for each of its hundred thousand vertices, so the trees are found through the lists.
struct SD3D6NearTrees {
    uint8_t shade = 255; // the vertex's brightness, which the terrain shading keeps up
    uint8_t count = 0;
    uint32_t first = 0; // in the lists' trees
};

class SNearTreeLists {
public:
    // The lists point into the grid's cells: build them again when trees are planted.
    void Build(const SWorldGrid& grid, const STreeKinds& kinds);
    void Clear() { *this = {}; }

    // One for each vertex of the grid.
    std::span<SD3D6NearTrees> GetVertices() { return m_aVertices; }
    std::span<const SD3D6NearTrees> GetVertices() const { return m_aVertices; }
    // Those that can shade the vertex.
    std::span<const SD3D6TreeInstance* const> GetTrees(std::size_t vertex) const
    {
        const SD3D6NearTrees& near = m_aVertices[vertex];
        return std::span(m_apTrees).subspan(near.first, near.count);
    }

private:
    std::vector<SD3D6NearTrees> m_aVertices;
    std::vector<const SD3D6TreeInstance*> m_apTrees; // vertex by vertex
};
