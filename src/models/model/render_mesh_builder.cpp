/*
 * Turns the corners of faces into an indexed mesh. AddFace passes its corners in order to
 * AddCorner, which looks each one up among those seen, adds a render vertex if it is new, and
 * appends its index.
 */
#include "models/model/render_mesh_builder.h"

QFMRenderMeshBuilder::QFMRenderMeshBuilder(std::size_t faceCount) : m_oSeen(3 * faceCount)
{
    m_oMesh.cornerIndices.reserve(3 * faceCount);
}

void QFMRenderMeshBuilder::AddCorner(int vertex, QFMTexCoord texCoord)
{
    std::vector<QFMRenderVertex>& known = m_oMesh.renderVertices;
    const QFMRenderVertex corner{vertex, texCoord.u, texCoord.v};
    const int next = static_cast<int>(known.size());

    // NaN equals nothing, so such corners would only pile up in the table.
    int index = next;
    if (!std::isnan(corner.u) && !std::isnan(corner.v)) {
        const uint32_t hash = HashFloat(HashFloat(static_cast<uint32_t>(vertex), corner.u), corner.v);
        index = m_oSeen.FindOrAdd(hash, next, [&](int earlier) { return known[earlier] == corner; });
    }
    // Earlier render vertices have indices below next, so equality means a new corner. A NaN
    // corner always comes this way.
    if (index == next) {
        if (next == kMaxModelCount)
            throw QFMError("a group has too many distinct corners");
        known.push_back(corner);
    }
    m_oMesh.cornerIndices.push_back(static_cast<int16_t>(index));
}

void QFMRenderMeshBuilder::AddFace(const QFMFace& face)
{
    for (int corner = 0; corner < 3; ++corner)
        AddCorner(face.vertices[corner], face.texCoords[corner]);
}
