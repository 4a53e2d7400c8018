// What the game library may ask about the trees of a hunt, and change. A tree is named by its cell's
// number and its place in the cell; one that does not exist gets the answers of SParser for no world.
#pragma once

#include "world/zone/tree_kinds.h"
#include "world/zone/world_grid.h"

class STreeQueries {
public:
    struct Place {
        uint16_t cell = 0;
        uint8_t tree = 0;
    };

    STreeQueries(SWorldGrid& grid, const STreeKinds& kinds) : m_rGrid(grid), m_rKinds(kinds) {}

    // Both null out of range.
    SD3D6Cell* FindCell(uint16_t cell) const;
    SD3D6TreeInstance* Find(Place place) const;

    uint8_t GetCount(uint16_t cell) const;
    bool IsVisible(Place place, bool dense, int spriteDensity, int modelDensity) const;
    // Of a model tree, that of its active group.
    int16_t GetTexture(Place place) const;
    // Appends one texture for each group of a model tree. False when the tree shows nothing.
    bool GetTextures(Place place, std::vector<int16_t>& textures) const;
    // Of what can be hit.
    float GetHeight(Place place) const { return Measure(place, &STreeKind::collisionHeight); }
    float GetRadius(Place place) const { return Measure(place, &STreeKind::collisionRadius); }

    // Whether it was shown before.
    bool Show(Place place, bool show);
    // Only the first five trees of a cell can be changed.
    void SetKind(Place place, int16_t kind);

private:
    // Null for a hidden tree too.
    const STreeKind* FindKind(Place place) const;
    float Measure(Place place, float STreeKind::*measure) const;

    SWorldGrid& m_rGrid;
    const STreeKinds& m_rKinds;
};
