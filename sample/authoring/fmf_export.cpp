// From a model to an FMF file: the import, backwards.
#include "models/model/render_mesh_builder.h"
#include "sample/authoring/fmf_writer.h"
#include "sample/authoring/progressive_mesh.h"

#include <map>

namespace authoring {
namespace {

// Fills the mesh with a group's geometry in the first frame. Returns the model vertex of each mesh vertex.
std::vector<int> ExportGeometry(const QFMData& model, const QFMGroup& group, IMESH& mesh)
{
    // A render vertex pairs a model vertex with one texture coordinate, so a model vertex on a
    // texture seam occurs several times in the result. The mesh keeps the two apart: positions
    // once for each model vertex, texture vertices once for each render vertex.
    QFMRenderMeshBuilder builder(group.faces.size());
    for (const int16_t face : group.faces)
        builder.AddFace(model.faces[face]);
    const QFMRenderMesh source = builder.Finish();

    // A texture vertex for each render vertex.
    std::map<int, uint32_t> meshVertices;
    std::vector<int> modelVertices;
    for (const QFMRenderVertex& corner : source.renderVertices) {
        // The vertical texture axis is flipped: 0.25 becomes 0.75.
        mesh.textureVertices.push_back({corner.u, 1.0f - corner.v});
        // The size is read before the push, so it is the new vertex's index. Corners with model
        // vertices 7, 3, 7 give modelVertices {7, 3} and the map 7 to 0, 3 to 1, but three texture
        // vertices.
        if (meshVertices.emplace(corner.vertex, modelVertices.size()).second) {
            modelVertices.push_back(corner.vertex);
            mesh.vertices.push_back(model.frames.front().positions[corner.vertex]);
        }
    }

    mesh.flags = IMESH::kHasFaceRecords;
    mesh.faces.resize(source.FaceCount());
    mesh.faceRecords.resize(source.FaceCount());
    for (std::size_t i = 0; i < source.cornerIndices.size(); ++i) {
        const int renderVertex = source.cornerIndices[i];
        // The same reordered corner is used for the face and for its record, which keeps each
        // position with its texture coordinate.
        const int corner = kFMFCornerOrder[i % 3];
        mesh.faces[i / 3][corner] = meshVertices.at(source.renderVertices[renderVertex].vertex);
        // Can be stored as it is, since one texture vertex was pushed for each render vertex, in
        // the same order.
        mesh.faceRecords[i / 3].textureVertices[corner] = renderVertex;
    }
    return modelVertices;
}

// Returns the model vertex of each mesh vertex.
std::vector<int> ExportGroup(const QFMData& model, const QFMGroup& group, DetailRange detail, SFMFMeshEntry& entry)
{
    QFMError::Require(!group.faces.empty(), "an FMF mesh needs a face");
    entry.flags = group.flags;
    // Markers keep the entry's default percentages.
    if (!(group.flags & (kGroupMarker | kGroupMarkerTriangle))) {
        entry.lowPercent = detail.lowPercent;
        entry.highPercent = detail.highPercent;
    }

    // Every mesh must have a material, so a group without a skin borrows the first texture. Materials
    // are told apart by name alone.
    const std::string& texture = model.resources[group.skins.empty() ? 0 : group.skins.front().resource].name;
    entry.mesh.name = group.name;
    entry.mesh.materials.push_back(MakeMaterial(texture, texture));

    const std::vector<int> modelVertices = ExportGeometry(model, group, entry.mesh);
    std::vector<int> reordered;
    // MakeProgressive reorders the mesh and returns the former index of each vertex. Looking these
    // up gives model vertices in the new order: {7, 3, 9} with former indices {2, 0, 1} becomes
    // {9, 7, 3}.
    for (const uint32_t former : MakeProgressive(entry))
        reordered.push_back(modelVertices[former]);
    return reordered;
}

// Writes one item per frame, each with a single chunk of positions. The vertices must come in the
// final order that ExportGroup returns, or the frames would move the wrong corners of the mesh.
SFMFList ExportFrames(const QFMData& model, const std::string& name, const std::vector<int>& modelVertices)
{
    SFMFList list{name, SFMFList::Type::Frames, {}};
    for (const QFMFrame& frame : model.frames) {
        SFMFItem& item = list.items.emplace_back();
        item.name = frame.name;
        SFMFChunk& chunk = item.chunks.emplace_back();
        chunk.type = SFMFChunk::Type::Positions;
        for (const int vertex : modelVertices)
            chunk.positions.push_back(frame.positions[vertex]);
    }
    return list;
}

SFMFChunk ExportAnimations(const QFMData& model)
{
    SFMFChunk chunk;
    chunk.type = SFMFChunk::Type::Animations;
    for (const QFMAnim& animation : model.animations) {
        SFMFAnimation& stored = chunk.animations.emplace_back();
        stored.name = animation.name;
        // Frames and durations are parallel arrays; each pair becomes one key.
        for (int i = 0; i < animation.FrameCount(); ++i)
            stored.keys.push_back({animation.frames[i], animation.durations[i]});
    }
    return chunk;
}

} // namespace

IMATERIAL_TAG MakeMaterial(std::string_view name, std::string_view texture, bool hasSecondArray)
{
    IMATERIAL_TAG material;
    // copy adds no terminator, so the length is capped to leave the last byte before the flag
    // untouched. Longer names are cut, and two that differ only after the cut become the same
    // material name.
    name.copy(material.bytes.data(), IMATERIAL_TAG::kFlagOffset - 1);
    material.bytes[IMATERIAL_TAG::kFlagOffset] = hasSecondArray;
    texture.copy(&material.bytes[IMATERIAL_TAG::kTextureOffset],
                 IMATERIAL_TAG::kSize - IMATERIAL_TAG::kTextureOffset - 1);
    return material;
}

SFMFFile MakeFmf(const QFMData& model, DetailRange detail)
{
    // ExportGeometry takes the first frame and ExportGroup may fall back to the first resource,
    // both without checking again.
    QFMError::Require(!model.frames.empty() && !model.resources.empty(), "an FMF file needs a frame and a texture");
    SFMFFile file;
    SFMFChunk meshes;
    meshes.type = SFMFChunk::Type::Meshes;
    uint32_t vertexOffset = 0;
    for (const QFMGroup& group : model.groups) {
        SFMFMeshEntry& entry = meshes.meshes.emplace_back();
        // ExportGroup is an argument, so it has filled and reordered the entry before ExportFrames
        // starts, and before the vertex count is read below.
        file.AddList(ExportFrames(model, group.name, ExportGroup(model, group, detail, entry)));
        // The offset is the sum of the counts so far: meshes of 10, 4 and 6 vertices start at 0,
        // 10 and 14.
        entry.vertexOffset = vertexOffset;
        vertexOffset += entry.mesh.vertexCount;
    }
    file.AddChunk(std::move(meshes));
    if (!model.animations.empty())
        file.AddChunk(ExportAnimations(model));
    return file;
}

} // namespace authoring
