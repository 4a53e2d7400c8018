// Turns an FMF file into a model, with detail levels made by coarsening each mesh step by step. Loading a
// model by name is here too, since it chooses between this and the model stream.
#include "core/text/text.h"
#include "models/fmf/fmf_file.h"
#include "models/model/indexing.h"
#include "models/model/model.h"
#include "models/model/render_mesh_builder.h"

#include <unordered_map>

namespace {

constexpr auto Require = QFMError::Require;

using MeshEntries = std::vector<SFMFMeshEntry>;
// The resource of each material name.
using MaterialResources = std::unordered_map<std::string_view, int16_t>;

constexpr float kFullPercent = 100.0f;

// The answer refers into the file, which must outlive it. BuildDetailLevels and ComputeDetailLevel
// read chunk 0 without looking again, so they depend on this check.
const MeshEntries& MeshesOf(const SFMFFile& file)
{
    const auto& chunks = file.GetChunks();
    const bool isSoleAndFirst = file.FindChunkByType(SFMFChunk::Type::Meshes) == 0 &&
                                std::ranges::count(chunks, SFMFChunk::Type::Meshes, &SFMFChunk::type) == 1;
    // With no chunks at all the find gives -1, and the && then keeps chunks[0] from being read.
    Require(isSoleAndFirst && !chunks[0].meshes.empty(), "the file does not begin with its one chunk of meshes");
    return chunks[0].meshes;
}

int CheckMeshesAndCountVertices(const MeshEntries& entries)
{
    std::size_t vertexCount = 0;
    for (const SFMFMeshEntry& entry : entries) {
        const IMESH& mesh = entry.mesh;
        // Split k leads to k + 1 vertices, so a mesh at full detail has as many vertices as
        // splits. The offsets must run on without gaps: meshes of 100 and 50 vertices start at 0
        // and 100.
        Require(mesh.vertexCount == entry.progressive.splits.size() && entry.vertexOffset == vertexCount,
                "a mesh is not stored at full detail");
        Require(mesh.faceCount > 0 && !mesh.faceRecords.empty(), "a mesh has no textured faces");
        // The comparisons are put so that a NaN percentage fails them too.
        Require(entry.lowPercent >= 0.0f && entry.lowPercent <= entry.highPercent && entry.highPercent <= kFullPercent,
                "a mesh's detail range is impossible");
        vertexCount += mesh.vertexCount;
    }
    Require(vertexCount <= kMaxModelCount, "the meshes have too many vertices");
    return static_cast<int>(vertexCount);
}

// One corner of a face, as the mesh stands at its current level.
QFMRenderVertex CornerOf(const SFMFMeshEntry& entry, uint32_t face, int meshCorner)
{
    // The counts and indices come from the file and are changed by vertex splits, so each one is
    // checked before it is used. The vertex is held against the full count, not that of the
    // current level.
    const IMESH& mesh = entry.mesh;
    Require(face < mesh.faces.size() && face < mesh.faceRecords.size(), "a mesh counts more faces than it has");
    const uint32_t vertex = mesh.faces[face][meshCorner];
    const uint32_t textureVertex = mesh.faceRecords[face].textureVertices[meshCorner];
    Require(vertex < entry.progressive.splits.size(), "a face names a vertex that does not exist");
    Require(textureVertex < mesh.textureVertices.size(), "a face names a texture vertex that does not exist");
    const QFMTexCoord& stored = mesh.textureVertices[textureVertex];
    // Vertex 3 of a mesh with offset 100 becomes model vertex 103. The v coordinate is flipped, so
    // 0.25 becomes 0.75.
    return {static_cast<int32_t>(vertex + entry.vertexOffset), stored.u, 1.0f - stored.v};
}

// The keys are views into the material bytes of the file, so the map must not outlive it.
MaterialResources ImportMaterials(const MeshEntries& entries, QFMData& data)
{
    MaterialResources resources;
    for (const SFMFMeshEntry& entry : entries) {
        for (const IMATERIAL_TAG& material : entry.mesh.materials) {
            // A name takes the next free number only when it is new, which keeps the number equal
            // to its position in data.resources. Meshes with "skin", "wood" and then "wood",
            // "metal" give 0, 1 and 2. If a name comes again with another texture, the first
            // texture stays.
            if (resources.emplace(material.GetName(), static_cast<int16_t>(resources.size())).second)
                data.resources.push_back({.name = std::string(material.GetTextureName())});
        }
    }
    return resources;
}

void ImportGroup(const SFMFMeshEntry& entry, const MaterialResources& resources, QFMData& data)
{
    const IMESH& mesh = entry.mesh;
    for (uint32_t meshFace = 0; meshFace < mesh.faceCount; ++meshFace) {
        QFMFace& face = data.faces.emplace_back();
        // The group is appended only after its faces, so the present group count is already its
        // index.
        face.group = static_cast<int16_t>(data.groups.size());
        for (int i = 0; i < 3; ++i) {
            const QFMRenderVertex corner = CornerOf(entry, meshFace, kFMFCornerOrder[i]);
            face.vertices[i] = static_cast<int16_t>(corner.vertex);
            face.texCoords[i] = {corner.u, corner.v};
        }
    }

    // The material's index counts within the mesh; only its name holds across the file.
    const uint32_t material = mesh.faceRecords[0].material;
    Require(material < mesh.materials.size(), "a face names a material that does not exist");
    const std::string_view materialName = mesh.materials[material].GetName();

    QFMGroup& group = data.groups.emplace_back();
    group.name = mesh.name;
    group.flags = entry.flags;
    // The lookup cannot miss, since ImportMaterials has entered the materials of all entries
    // beforehand.
    group.skins.push_back({std::string(materialName), resources.at(materialName)});
}

// Called once per mesh in entry order, this lays the positions of a frame end to end, just as the
// vertex offsets count them. Positions beyond the mesh's vertex count are left out.
void AppendPositions(const SFMFList* list, int frame, uint32_t count, std::vector<SVector>& positions)
{
    const SFMFItem* item = list ? list->GetItem(frame) : nullptr;
    const SFMFChunk* chunk = item ? item->GetChunk(0) : nullptr;
    if (!chunk || chunk->positions.size() < count)
        throw QFMError("a frame lacks the positions of a mesh");
    positions.insert(positions.end(), chunk->positions.begin(), chunk->positions.begin() + count);
}

void ImportFrames(const SFMFFile& file, const MeshEntries& entries, QFMData& data)
{
    std::vector<std::string_view> names;
    for (const SFMFList& list : file.GetLists()) {
        if (list.type != SFMFList::Type::Frames)
            continue;
        for (const SFMFItem& item : list.items)
            names.push_back(item.name);
    }

    // Every mesh brings its own list of the same frames: two meshes with 10 frames each give 20
    // names but 10 model frames, named by the first 10. The positions are fetched by list
    // position, so the list of mesh i must be list i of the file.
    for (int index = 0; index < std::ssize(names) / std::ssize(entries); ++index) {
        QFMFrame& frame = data.frames.emplace_back();
        frame.name = names[index];
        frame.visibility.assign(entries.size(), 1);
        for (int entry = 0; entry < std::ssize(entries); ++entry)
            AppendPositions(file.GetList(entry), index, entries[entry].mesh.vertexCount, frame.positions);
    }
}

void ImportAnimations(const SFMFFile& file, QFMData& data)
{
    // Without such a chunk the position is -1, for which GetChunk gives null, and the model simply
    // gets no animations.
    const SFMFChunk* chunk = file.GetChunk(file.FindChunkByType(SFMFChunk::Type::Animations));
    if (!chunk)
        return;
    for (const SFMFAnimation& stored : chunk->animations) {
        QFMAnim& animation = data.animations.emplace_back();
        animation.name = stored.name;
        for (const SFMFAnimation::Key& key : stored.keys) {
            animation.frames.push_back(static_cast<int16_t>(key.frame));
            animation.durations.push_back(key.duration);
        }
    }
}

QFMData ConvertFile(const SFMFFile& file)
{
    const MeshEntries& entries = MeshesOf(file);
    QFMData data;
    // The checks come before anything is converted, because the later steps narrow vertex numbers
    // to 16 bits and rely on the offsets.
    data.vertexCount = CheckMeshesAndCountVertices(entries);
    const MaterialResources resources = ImportMaterials(entries, data);
    for (const SFMFMeshEntry& entry : entries)
        ImportGroup(entry, resources, data);
    ImportFrames(file, entries, data);
    ImportAnimations(file, data);
    CompleteModelData(data);
    return data;
}

// The vertex counts between which a mesh's detail levels lie.
struct DetailRange {
    int low;
    int high;
};

// A mesh of 200 vertices with 25 and 75 percent gives 50 to 150. The mesh must be at full detail
// when this is called, as the shares are taken of its current vertex count.
DetailRange DetailRangeOf(const SFMFMeshEntry& entry)
{
    const double vertexCount = entry.mesh.vertexCount;
    return {FloatToInt(vertexCount * entry.lowPercent * 0.01), FloatToInt(vertexCount * entry.highPercent * 0.01)};
}

// Each level is a whole mesh, so together they grow with the square of a mesh's size: a file of two
// megabytes could ask for gigabytes. This is the least step that keeps them within the budget.
int LeastDetailStep(const MeshEntries& entries)
{
    constexpr int64_t kFaceBudget = 4'000'000; // in all levels; some tens of megabytes

    int64_t facesAtStepOne = 0;
    for (const SFMFMeshEntry& entry : entries) {
        const auto [low, high] = DetailRangeOf(entry);
        // Each level is counted with all the faces of the mesh, although the coarser ones have
        // fewer.
        facesAtStepOne += (high - low) * std::ssize(entry.mesh.faces);
    }
    // 18,000,000 faces at step one give 4 + 1 = 5, which leaves about 3,600,000. The added one
    // also keeps the step from being 0, by which the levels would be divided.
    return static_cast<int>(facesAtStepOne / kFaceBudget) + 1;
}

QFMDetailLevel CaptureLevel(const SFMFMeshEntry& entry)
{
    // Coarsening subtracts from an unsigned count, so a split that takes away too many faces wraps
    // it round to a huge number. That is caught here, before the builder is given the count.
    Require(entry.mesh.faceCount <= entry.mesh.faces.size(), "a vertex split removes faces that do not exist");
    QFMRenderMeshBuilder builder(entry.mesh.faceCount);
    int highestVertex = 0;
    for (uint32_t face = 0; face < entry.mesh.faceCount; ++face) {
        for (int meshCorner = 0; meshCorner < 3; ++meshCorner) {
            const QFMRenderVertex corner = CornerOf(entry, face, meshCorner);
            builder.AddCorner(corner.vertex, {corner.u, corner.v});
            // This is a number within the whole model, offset included: a level that reaches
            // vertex 39 of a mesh with offset 100 yields 139, and so a count of 140.
            highestVertex = std::max(highestVertex, corner.vertex);
        }
    }

    // The render vertices keep the mesh's order; the faces turn to the model's.
    QFMDetailLevel level{static_cast<int16_t>(highestVertex + 1), builder.Finish()};
    std::vector<int16_t>& corners = level.mesh.cornerIndices;
    for (std::size_t first = 0; first < corners.size(); first += 3)
        std::swap(corners[first + 1], corners[first + 2]);
    return level;
}

} // namespace

bool QFMObject::Load(std::string_view path, int detailStep)
{
    m_sLoadError.clear();
    // The detail step matters only to an FMF file; the model stream is loaded without it.
    return EndsWithNoCase(path, ".FMF") ? LoadImported(path, detailStep) : LoadStream(path);
}

bool QFMObject::LoadImported(std::string_view path, int detailStep)
{
    auto file = std::make_unique<SFMFFile>();
    if (!file->Read(path))
        return FailLoad(file->GetReadError());
    if (!ImportFMF(std::move(file), detailStep))
        return false;
    // The frame positions have been copied into the model by now. The meshes must stay, as
    // ComputeDetailLevel reads their ranges.
    m_pImportedFile->EmptyLists();
    return true;
}

bool QFMObject::ImportFMF(std::unique_ptr<SFMFFile> file, int detailStep)
{
    Clear();
    try {
        m_oData = ConvertFile(*file);
        // A step that is too small, zero or negative is raised to the least one. It has to be set
        // before the levels are built and kept afterwards, because ComputeDetailLevel divides by
        // it.
        m_iDetailStep = std::max(detailStep, LeastDetailStep(MeshesOf(*file)));
        BuildDetailLevels(*file);
    } catch (const QFMError& error) {
        // An error can come halfway through, so whatever was converted until then is dropped.
        Clear();
        return FailLoad(error.what());
    }
    // Ownership passes on only after success; until then the unique_ptr deletes the file on every
    // way out.
    m_pImportedFile = {file.release(), {.deleteFile = [](SFMFFile* imported) { delete imported; }}};
    return true;
}

void QFMObject::BuildDetailLevels(SFMFFile& file)
{
    SFMFChunk& chunk = *file.GetChunk(0);
    for (int index = 0; index < GetGroupCount(); ++index) {
        const SFMFMeshEntry& entry = chunk.meshes[index];
        const uint32_t fullCount = entry.mesh.vertexCount;
        // The range is taken before the first SetMeshLevel, which changes the vertex count it is
        // computed from.
        const auto [low, high] = DetailRangeOf(entry);
        // Spaced from the top, so that the finest level is exactly the high count.
        for (int stepsDown = (high - low) / m_iDetailStep; stepsDown >= 0; --stepsDown) {
            SFMFFile::SetMeshLevel(chunk, index, high - stepsDown * m_iDetailStep);
            m_oData.groups[index].detailLevels.push_back(CaptureLevel(entry));
        }
        // Back at full detail, the mesh gives ComputeDetailLevel the same range again.
        SFMFFile::SetMeshLevel(chunk, index, fullCount);
    }
}

void QFMObject::FreeDetailLevels()
{
    for (QFMGroup& group : m_oData.groups)
        group.detailLevels.clear();
}

// The answer is an index into the group's detail levels, where a higher one is finer. It is 0 for
// an unknown group and for one without levels.
int QFMObject::ComputeDetailLevel(const SVector& eye, float fovDegrees, const SVector& position, int group, float size,
                                  bool useSize, float nearDistance, float farDistance) const
{
    constexpr double kExtentPerSize = 1.732;
    constexpr double kFovRadiansPerDegree = 3.14159 / 180.0;

    if (!IsIndexOf(m_oData.groups, group) || m_oData.groups[group].detailLevels.empty())
        return 0;

    double extent =
        useSize ? size * kExtentPerSize : eye.Distance(position) * std::tan(fovDegrees * kFovRadiansPerDegree);
    extent = std::min<double>(std::max<double>(extent, nearDistance), farDistance);

    // The range that the levels were built from, so that the answer is always one of them.
    const auto [low, high] = DetailRangeOf(m_pImportedFile->GetChunks()[0].meshes[group]);
    // The share is 1 at the near distance and falls to near / far at the far one. With 100 and
    // 1000, an extent of 550 gives 0.55; in a range of 50 to 150 that is about 105 vertices, and
    // with a step of 30 it selects level 1.
    const double share = (farDistance - (extent - nearDistance)) / farDistance;
    const int vertexCount = std::clamp(FloatToInt(low + share * (high - low)), low, high);
    return (vertexCount - low) / m_iDetailStep;
}
