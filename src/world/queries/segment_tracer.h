// Finds the first tree, object, ground or water between two points of a hunt. The hit goes into the
// renderer's one trace result.
#pragma once

#include "world/queries/cell_band.h"

class SCamera;
class SRendererContext;
class STextureStore;
class STreeKinds;
class SWorldGrid;
struct SD3D6TreeInstance;
struct SParserState;
struct SRenderSettings;
struct SRendererSwitches;
struct TraceRequest;

class SSegmentTracer {
public:
    // What a trace reads, and the grid whose cells it marks and the state that holds its result.
    struct Parts {
        const SRendererContext& context;
        SParserState& state;
        const SRenderSettings& settings;
        const SCamera& camera;
        SWorldGrid& grid;
        const STreeKinds& treeKinds;
        const STextureStore& textures;
    };

    explicit SSegmentTracer(const Parts& parts);

    // True when nothing is in the way. The flags are STraceFlag.
    bool TraceSegment(const SVector& target, const SVector& origin, float nearSize, float farSize, int32_t flags);

private:
    void TraceTreesOf(uint16_t cell, const TraceRequest& segment, const SRendererSwitches& switches);
    void TraceModelTree(const SD3D6TreeInstance& tree, TraceRequest request);
    void TraceSpriteTree(const SD3D6TreeInstance& tree, int16_t kind, float scale, TraceRequest request);
    void TraceObjectsOf(uint16_t cell, TraceRequest request);
    void TraceSurfaces(const TraceRequest& segment);

    Parts m_Parts;
    SCellBand m_oBand;
};
