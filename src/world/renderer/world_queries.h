// The classes that answer questions about the world and lay decals and shadows on it. SD3D6Parser owns
// the one instance, and hands each query the parts of the renderer that it reads and changes.
#pragma once

#include "world/queries/ground_decals.h"
#include "world/queries/ground_queries.h"
#include "world/queries/object_links.h"
#include "world/queries/segment_tracer.h"
#include "world/queries/tree_queries.h"
#include "world/shadows/model_shadows.h"

struct SRendererParts;

class SWorldQueries {
public:
    explicit SWorldQueries(SRendererParts& parts);

    // A hunt's first step: its settings are in place, its zone is not.
    void BeginHunt();
    // Before the parts are emptied.
    void EndSession();

    SGroundQueries ground;
    STreeQueries trees;
    SObjectLinks links;
    SSegmentTracer tracer;
    SGroundDecals decals;
    SModelShadows shadows;

private:
    SRendererParts& m_rParts;
};
