// The ground pass: puts the ground and the water of the visible cells into the draw lists.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class SDrawLists;
class SNearTreeLists;
class SRendererContext;
class SWorldGrid;
struct SD3D6CellPolygon;
struct SD3D6Corner;
struct SFrameView;
struct SParserState;
struct SRenderSettings;

class SGroundPass {
public:
    // What the pass reads.
    struct Parts {
        SRendererContext& context;
        const SParserState& state;
        const SRenderSettings& settings;
        const SWorldGrid& grid;
        const SNearTreeLists& nearTrees;
    };

    SGroundPass(const Parts& parts, SDrawLists& lists) : m_Parts(parts), m_rLists(lists) {}

    void Hunt_CollectPolygons(std::span<const uint16_t> cells, const SFrameView& view);

private:
    void AddWater(const SD3D6CellPolygon& polygon, const SFrameView& view);
    uint32_t Hunt_WaterVertexColour(const SD3D6Corner& corner, const SFrameView& view) const;

    Parts m_Parts;
    SDrawLists& m_rLists;
    std::vector<uint64_t> m_aSeen; // a bit by polygon number: one that lies in several cells is drawn once
};
