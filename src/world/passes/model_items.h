// Turns a placed model into draw items. Its frames and drawn groups must have been chosen.
#pragma once

#include "world/passes/object_collector.h"

#include <span>

struct QFMRenderMesh;

class SModelCollector {
public:
    SModelCollector(const SObjectCollector& collector, const SPlacement& placement);

    // Chooses the detail levels, and takes the vertices that they need from the frame's buffer. Empty
    // when they do not fit.
    std::span<const STransformedVertex> TransformVertices() const;
    // True when an item refers to the vertices, which must then stay for the frame.
    bool CollectGroups(std::span<const STransformedVertex> vertices) const;
    void CollectDecals() const;

private:
    int ChooseDetailLevels() const;
    STransformedVertex Transform(int vertex) const;
    bool CollectMesh(const QFMRenderMesh& mesh, const STransformedVertex* vertices, int texture,
                     SD3D6DrawItem::Kind triangleKind) const;

    const SObjectCollector& m_rCollector;
    const SPlacement& m_rPlacement;
    QFMHandle& m_rInstance;
    bool m_bNormalsUp; // so that a tree is lit evenly, as the ground is
};
