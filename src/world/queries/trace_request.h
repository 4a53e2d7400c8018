// One tree or object, tested against the segment of a trace. A test replaces the result only with a
// hit that is strictly nearer.
#pragma once

#include "world/geometry/placement.h"
#include "world/records/trace_result.h"

class STextureStore;
class STreeKinds;

struct TraceRequest {
    enum class Kind { Object = 0, Tree = 1 };

    const ActorDesc* description = nullptr;
    Kind kind = Kind::Object;
    int32_t cell = 0; // both of a tree
    uint8_t treeIndex = 0;
    SPlacement parent;
    SVector across; // level, of length 1, to the right of the segment
    SVector origin;
    SVector target;
    SVector direction;     // from the origin to the target
    uint8_t nodeFlags = 0; // both of the link through which an object was found
    void* nodeObject = nullptr;
    float nearSize = 0.0f; // the swept volume's radius at the origin; also the segment's height for trunks
    float farSize = 0.0f;
    int32_t flags = 0;

    bool Has(STraceFlag flag) const { return (flags & flag) != 0; }
    // Whether the object's own flags let this trace hit it.
    bool Accepts(const ActorDesc& object) const
    {
        return object.Has(ActorDesc::Traceable) && !object.Has(ActorDesc::NeverTraced) &&
               !(Has(TraceSkipCamera) && object.Has(ActorDesc::Camera));
    }
};

// What a trace reads of the session.
struct STraceParts {
    const STextureStore& textures;
    const STreeKinds& treeKinds;
};

// In a result's `side` until the trace is over: the side is still to be worked out.
inline constexpr int8_t kSideWanted = 1;

void TraceRecord(const TraceRequest& request, const STraceParts& parts, SParserTraceResult& result);

// As a sprite or a trunk. The description's texture index is the tree's kind.
void TraceTree(const TraceRequest& request, const STraceParts& parts, SParserTraceResult& result);
// With its children. Leaves the frame on show chosen in each instance.
void TraceObject(const TraceRequest& request, const STraceParts& parts, SParserTraceResult& result, int depth = 0);

// Writes what every kind of hit has, and clears what only some have.
void BeginHit(SParserTraceResult& result, int32_t kind, const SVector& point, float distanceSquared);
