// Makes a QFMRenderMesh from the corners of faces, for groups, detail levels and decals alike.
#pragma once

#include "models/model/first_seen_table.h"
#include "models/model/model_data.h"

class QFMRenderMeshBuilder {
public:
    // For at most that many faces.
    explicit QFMRenderMeshBuilder(std::size_t faceCount);

    // Corners with the same vertex and exactly the same u and v share a render vertex. Throws QFMError
    // when the render vertices outgrow their 16-bit indices.
    void AddCorner(int vertex, QFMTexCoord texCoord);
    void AddFace(const QFMFace& face);

    QFMRenderMesh Finish() { return std::move(m_oMesh); }

private:
    QFMRenderMesh m_oMesh;
    QFMFirstSeenTable m_oSeen;
};
