/*
 * Places a model's vertices in the world once, then makes items for its groups and decals.
 * TransformVertices must run before CollectGroups, because it chooses the detail levels that the
 * latter reads back from the instance and it sizes the vertex array to fit them. Opaque meshes
 * become batches that point into that array, while translucent ones are broken into single
 * triangles with copied vertices, so that they can be sorted. The returned flags tell whether the
 * array is still referred to.
 */
#include "world/passes/model_items.h"

#include "models/instance/decal.h"
#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "world/scene/camera.h"
#include "world/session/render_settings.h"

using Kind = SD3D6DrawItem::Kind;

// Keeps references to the collector and the placement, so both must outlive this object. The
// object must have a model, as the pointer is followed here.
SModelCollector::SModelCollector(const SObjectCollector& collector, const SPlacement& placement)
    : m_rCollector(collector), m_rPlacement(placement), m_rInstance(*collector.object.model),
      m_bNormalsUp(collector.object.Has(ActorDesc::TreeModel) && !collector.parts.settings.UsesTreeNormals())
{
}

// Answers how many vertices the levels use: always the first so many.
int SModelCollector::ChooseDetailLevels() const
{
    const QFMObject& model = *m_rInstance.GetModel();
    if (!model.HasDetailLevels())
        return model.GetVertexCount();

    const SObjectPass::Parts& parts = m_rCollector.parts;
    QFMRenderState& state = m_rInstance.GetRenderState();
    // Vertex 0, blended and placed in the world, stands for the whole model: each group's level is
    // computed from this one point.
    const SVector reference = m_rPlacement.world.TransformPoint(GetBlendedPosition(state, 0));
    state.detailLevels.resize(m_rInstance.GetGroupCount());

    int vertexCount = 0;
    for (int group = 0; group < m_rInstance.GetGroupCount(); ++group) {
        const int level = model.ComputeDetailLevel(m_rCollector.context.view.position, parts.camera.GetProjection().fov,
                                                   reference, group, m_rCollector.object.detailBias, false,
                                                   parts.settings.hunt.minLodDist, parts.settings.hunt.maxLodDist);
        state.detailLevels[group] = level;
        // The groups index one shared array, so the largest extent decides. Chosen levels that
        // reach 40 and 90 vertices need the first 90.
        vertexCount = std::max<int>(vertexCount, model.GetGroups()[group].detailLevels[level].vertexExtent);
    }
    return vertexCount;
}

// Works from the instance's render state and not from the array of TransformVertices, which may
// end before a vertex that a decal uses.
STransformedVertex SModelCollector::Transform(int vertex) const
{
    STransformedVertex transformed = TransformVertex(m_rInstance.GetRenderState(), vertex, m_rPlacement);
    if (m_bNormalsUp)
        transformed.normal = {0.0f, 1.0f, 0.0f};
    return transformed;
}

std::span<const STransformedVertex> SModelCollector::TransformVertices() const
{
    const int count = ChooseDetailLevels();
    STransformedVertex* vertices = m_rCollector.lists.transformedVertices.Take(count);
    if (!vertices)
        return {};
    const std::span<STransformedVertex> transformed(vertices, static_cast<std::size_t>(count));
    TransformFirstVertices(m_rInstance.GetRenderState(), m_rPlacement, transformed);
    if (m_bNormalsUp) {
        for (STransformedVertex& vertex : transformed)
            vertex.normal = {0.0f, 1.0f, 0.0f};
    }
    return transformed;
}

// The items name the level's mesh itself: the instance may be drawn again at another level in this frame.
bool SModelCollector::CollectGroups(std::span<const STransformedVertex> vertices) const
{
    const QFMObject& model = *m_rInstance.GetModel();
    const bool hasLevels = model.HasDetailLevels();
    // Only trees with detail levels get the tree kind. It matters for translucent faces alone,
    // since opaque meshes become model groups.
    const Kind triangleKind =
        hasLevels && m_rCollector.object.Has(ActorDesc::TreeModel) ? Kind::TreeTriangle : Kind::Triangle;

    bool referred = false;
    for (int index = 0; index < m_rInstance.GetGroupCount(); ++index) {
        if (!m_rInstance.WasDrawn(index))
            continue;
        const QFMGroup& group = model.GetGroups()[index];
        const QFMRenderMesh& mesh =
            hasLevels ? group.detailLevels[m_rInstance.GetRenderState().detailLevels[index]].mesh : group.mesh;
        // The compound assignment calls CollectMesh for every drawn group. A short-circuiting "or"
        // would stop collecting after the first group that refers to the vertices.
        referred |= CollectMesh(mesh, vertices.data(), m_rInstance.GetGroupStates()[index].texture, triangleKind);
    }
    return referred;
}

void SModelCollector::CollectDecals() const
{
    SFrameBuffer<STransformedVertex>& buffer = m_rCollector.lists.transformedVertices;
    for (const auto& decal : m_rInstance.GetDecals()) {
        const std::size_t count = decal->vertexMap.size();
        // Shadow decals are passed over here, in the same way as decals for which the buffer has
        // no room.
        STransformedVertex* vertices = decal->kind == QFMDecal::Kind::Shadow ? nullptr : buffer.Take(count);
        if (!vertices)
            continue;
        // A decal's mesh numbers its own vertices from 0, and the map gives the model's vertex for
        // each. With a map of 12, 30 and 31, decal vertex 1 is model vertex 30.
        for (std::size_t i = 0; i < count; ++i)
            vertices[i] = Transform(decal->vertexMap[i]);
        // No item points at the vertices when the faces were copied or the batch found no room, so
        // their space goes back before the next decal takes its own.
        if (!CollectMesh(decal->mesh, vertices, decal->texture, Kind::Triangle))
            buffer.GiveBack(count);
    }
}

// True when it made an item that refers to the vertices; translucent faces take copies.
bool SModelCollector::CollectMesh(const QFMRenderMesh& mesh, const STransformedVertex* vertices, int texture,
                                  Kind triangleKind) const
{
    const auto textureIndex = static_cast<int16_t>(texture);
    if (!m_rCollector.IsTranslucent(texture)) {
        // The item keeps a pointer to the stored batch, so without room for the batch no item is
        // made and the mesh is left out of this frame.
        const SD3D6ModelBatch* batch = m_rCollector.lists.modelBatches.Append({&mesh, vertices});
        if (batch)
            m_rCollector.lists.AddBatchItem(
                {Kind::ModelGroup, textureIndex, static_cast<int32_t>(mesh.renderVertices.size()), batch});
        return batch != nullptr;
    }

    // Position and normal come from the placed vertex, the texture coordinates from the mesh's
    // corner, so corners can share a vertex and still differ in texture. Face 1 uses corner
    // indices 3, 5 and 4, in that order.
    const auto cornerAt = [&](int index) {
        const QFMRenderVertex& corner = mesh.renderVertices[mesh.cornerIndices[index]];
        return MakeLitVertex(vertices[corner.vertex].position, vertices[corner.vertex].normal, corner.u, corner.v);
    };
    // Wound as the opaque ones are drawn, so that a texture's cull mode means the same for both.
    for (int face = 0; face < mesh.FaceCount(); ++face)
        m_rCollector.AddBlendedTriangle(textureIndex, cornerAt(3 * face), cornerAt(3 * face + 2),
                                        cornerAt(3 * face + 1), triangleKind);
    return false;
}
