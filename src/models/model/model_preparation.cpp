// What the renderer does to a model once, after loading it.
#include "models/model/marker_pose.h"
#include "models/model/model.h"
#include "models/model/precise_vector.h"
#include "models/model/render_mesh_builder.h"

#include <algorithm>

namespace {

struct VertexKey {
    uint32_t hash = 0;
    bool hasNaN = false; // such a vertex equals no other
};

// Each vertex's path through all the frames, hashed.
std::vector<VertexKey> HashVertices(const QFMData& data)
{
    // Each key's hash carries on from frame to frame, so vertices that meet in one frame but part
    // in another normally get different hashes.
    std::vector<VertexKey> keys(data.vertexCount);
    for (const QFMFrame& frame : data.frames) {
        for (int vertex = 0; vertex < data.vertexCount; ++vertex) {
            const SVector& p = frame.positions[vertex];
            VertexKey& key = keys[vertex];
            key.hash = HashFloat(HashFloat(HashFloat(key.hash, p.x), p.y), p.z);
            key.hasNaN |= std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
        }
    }
    return keys;
}

// Merges vertices and renumbers the faces to match. If vertices 0 and 2 of four are twins, `kept`
// becomes {0, 1, 3} and `newIndex` {0, 1, 0, 2}. The groups' face lists stay valid, since no face
// is removed or moved.
void WeldVertices(QFMData& data)
{
    const std::vector<VertexKey> keys = HashVertices(data);
    QFMFirstSeenTable seen(keys.size());
    std::vector<int> kept; // the old index of each new vertex
    std::vector<int16_t> newIndex(keys.size());
    for (int vertex = 0; vertex < data.vertexCount; ++vertex) {
        // Equal hashes may be chance, so the positions decide. The table deals in new numbers
        // while the positions are still in the old order, hence the step through `kept`.
        const auto isTwin = [&](int earlier) {
            return std::ranges::all_of(data.frames, [&](const QFMFrame& frame) {
                return frame.positions[kept[earlier]] == frame.positions[vertex];
            });
        };
        const int next = static_cast<int>(kept.size());
        // Vertices with a NaN bypass the table: they could never match, and many with the same
        // hash would make every search longer.
        const int index = keys[vertex].hasNaN ? next : seen.FindOrAdd(keys[vertex].hash, next, isTwin);
        // Earlier vertices have numbers below `next`, so equality means that this one is new.
        if (index == next)
            kept.push_back(vertex);
        newIndex[vertex] = static_cast<int16_t>(index);
    }

    for (QFMFace& face : data.faces) {
        for (int16_t& vertex : face.vertices)
            vertex = newIndex[vertex];
    }
    // In place: a vertex only ever moves towards the front.
    for (QFMFrame& frame : data.frames) {
        for (std::size_t i = 0; i < kept.size(); ++i)
            frame.positions[i] = frame.positions[kept[i]];
        frame.positions.resize(kept.size());
    }
    data.vertexCount = static_cast<int>(kept.size());
}

void ComputeNormals(QFMFrame& frame, const std::vector<QFMFace>& faces)
{
    // Faces that share a vertex add to the same sum, which smooths the shading across them.
    // Welding therefore has to come first, or twins would each see only their own faces.
    frame.normals.assign(frame.positions.size(), SVector{});
    for (const QFMFace& face : faces) {
        const SVector normal = FaceNormal(face.vertices, frame.positions).Rounded();
        for (const int16_t vertex : face.vertices)
            frame.normals[vertex] += normal;
    }
    for (SVector& normal : frame.normals)
        normal.Normalize();
}

void ComputeRenderData(QFMGroup& group, const std::vector<QFMFace>& faces)
{
    QFMRenderMeshBuilder builder(group.faces.size());
    for (const int16_t face : group.faces)
        builder.AddFace(faces[face]);
    group.mesh = builder.Finish();

    // A vertex drawn with two texture coordinates appears twice in the mesh. Sorting brings the
    // copies together, which std::unique needs: {7, 4, 7} becomes {4, 7, 7}, then {4, 7}.
    std::vector<int16_t>& used = group.usedVertices;
    used.clear();
    for (const QFMRenderVertex& corner : group.mesh.renderVertices)
        used.push_back(static_cast<int16_t>(corner.vertex));
    std::ranges::sort(used);
    used.erase(std::unique(used.begin(), used.end()), used.end());
}

void ComputeBoxes(QFMFrame& frame, const std::vector<QFMGroup>& groups)
{
    // Reset to inside out, so that no extent from an earlier run remains. A frame without
    // collision groups keeps an empty collision box.
    frame.bounds = {};
    frame.collisionBounds = {};
    for (const QFMGroup& group : groups) {
        // Only this flag leaves a group out; a group with just kGroupMarkerTriangle still counts
        // towards the boxes.
        if (group.flags & kGroupMarker)
            continue;
        const bool collides = (group.flags & kGroupCollision) && !(group.flags & kGroupOutsideCollisionBounds);
        for (const int16_t vertex : group.usedVertices) {
            frame.bounds.Include(frame.positions[vertex]);
            if (collides)
                frame.collisionBounds.Include(frame.positions[vertex]);
        }
    }
}

} // namespace

void QFMObject::RemapAxes(const std::array<uint8_t, 3>& axes, const SVector& scale)
{
    for (QFMFrame& frame : m_oData.frames) {
        for (SVector& position : frame.positions) {
            // The array lets an axis be picked by number. With the renderer's axes and scale, (1,
            // 2, 3) becomes (-2, 3, 1). An axis above 2 makes at() throw.
            const std::array<float, 3> old{position.x, position.y, position.z};
            position = {scale.x * old.at(axes[0]), scale.y * old.at(axes[1]), scale.z * old.at(axes[2])};
        }
    }
}

void QFMObject::WeldAndComputeNormals()
{
    if (m_oData.frames.empty())
        return;
    if (!m_pImportedFile)
        WeldVertices(m_oData);
    for (QFMFrame& frame : m_oData.frames)
        ComputeNormals(frame, m_oData.faces);
}

void QFMObject::ComputeBounds()
{
    // The boxes are taken over the used vertices found here, so this loop comes first. Those are
    // vertex numbers, which a later weld would make stale.
    for (QFMGroup& group : m_oData.groups)
        ComputeRenderData(group, m_oData.faces);
    for (QFMFrame& frame : m_oData.frames)
        ComputeBoxes(frame, m_oData.groups);
    ComputeMarkerPoses(m_oData);
}
