/*
 * A mesh is moved between levels of detail by applying its vertex splits forwards or backwards,
 * one vertex at a time. SetLevel picks the splits, and ApplySplit rewrites the face fields that
 * each one names and adjusts the four counts. The arrays keep their full length throughout, so a
 * coarsened mesh can be refined again. The sorts by material work differently: they rearrange the
 * arrays themselves and cut out entries.
 */
#include "models/fmf/fmf_mesh.h"

#include <algorithm>
#include <span>

namespace {

// The view points into the field itself. A field without a terminator is taken whole.
std::string_view TerminatedText(std::span<const char> field)
{
    return {field.begin(), std::ranges::find(field, '\0')};
}

// The positions of the first `count` records, by material and otherwise in their order.
template <class Record>
std::vector<std::size_t> MaterialOrder(const std::vector<Record>& records, std::size_t count, uint32_t materialCount)
{
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < std::min(count, records.size()); ++i) {
        if (records[i].material < materialCount)
            order.push_back(i);
    }
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return records[i].material; });
    return order;
}

// Elements that the order leaves out are dropped. Each position may occur only once, as its
// element is moved away.
template <class Element>
void Reorder(std::vector<Element>& elements, const std::vector<std::size_t>& order)
{
    std::vector<Element> reordered;
    for (const std::size_t i : order)
        reordered.push_back(std::move(elements[i]));
    elements = std::move(reordered);
}

// Null when the change selects nothing.
uint32_t* SelectedField(IMESH& mesh, const SFMFChange& change)
{
    if (!change.SelectsField())
        return nullptr;
    // Selectors 1 to 3 are vertices, 4 to 6 vectors and 7 to 9 texture vertices, so 5 is the
    // vector of corner 1.
    if (change.selector < SFMFChange::kVector) {
        const uint32_t corner = change.selector - SFMFChange::kVertex;
        return change.face < mesh.faces.size() ? &mesh.faces[change.face][corner] : nullptr;
    }
    if (change.face >= mesh.faceRecords.size())
        return nullptr;
    IMESH::FaceRecord& record = mesh.faceRecords[change.face];
    return change.selector < SFMFChange::kTextureVertex
               ? &record.vectors[change.selector - SFMFChange::kVector]
               : &record.textureVertices[change.selector - SFMFChange::kTextureVertex];
}

enum Direction { kCoarsen = -1, kRefine = 1 };

void ApplySplit(IMESH& mesh, const SFMFVertexSplit& split, Direction direction)
{
    for (const SFMFChange& change : split.changes) {
        if (uint32_t* field = SelectedField(mesh, change))
            *field = direction == kRefine ? change.fineValue : change.coarseValue;
    }
    // The counts are unsigned; adding a converted negative number wraps round and so subtracts.
    mesh.vertexCount += direction;
    mesh.faceCount += direction * split.faceDelta;
    mesh.vectorCount += direction * split.vectorDelta;
    mesh.textureVertexCount += direction * split.textureVertexDelta;
}

} // namespace

std::string_view IMATERIAL_TAG::GetName() const
{
    return TerminatedText(std::span(bytes).first(kFlagOffset));
}

std::string_view IMATERIAL_TAG::GetTextureName() const
{
    return TerminatedText(std::span(bytes).subspan(kTextureOffset));
}

bool IMATERIAL_TAG::HasSecondArray() const
{
    // One nonzero byte among the four is enough, so the byte order of the field does not matter.
    return std::ranges::count(std::span(bytes).subspan(kFlagOffset, sizeof(uint32_t)), '\0') != sizeof(uint32_t);
}

void IMESH::SortFacesByMaterial(uint32_t materialCount)
{
    if (!(flags & kHasFaceRecords))
        return;
    // The order is worked out once, before either array moves, so that faces and records stay
    // paired. Materials 2, 0, 1, 0 with a count of 2 give the positions 1, 3, 2, and three faces
    // remain.
    const std::vector<std::size_t> order = MaterialOrder(faceRecords, faceCount, materialCount);
    Reorder(faces, order);
    Reorder(faceRecords, order);
    faceCount = static_cast<uint32_t>(order.size());
}

void IMESH::SortListsByMaterial(uint32_t materialCount)
{
    if (!(flags & kHasMaterialLists))
        return;
    const std::vector<std::size_t> order = MaterialOrder(materialLists, variableLists.size(), materialCount);
    Reorder(variableLists, order);
    Reorder(materialLists, order);
}

void SFMFMeshEntry::SetLevel(uint32_t vertexCount)
{
    const std::vector<SFMFVertexSplit>& splits = progressive.splits;
    // From 3 to 5 vertices this applies splits 3 and 4; the way back undoes 4 and then 3. A target
    // beyond the last split stops at the full count.
    while (mesh.vertexCount < vertexCount && mesh.vertexCount < splits.size())
        ApplySplit(mesh, splits[mesh.vertexCount], kRefine);
    while (mesh.vertexCount > vertexCount && mesh.vertexCount <= splits.size())
        ApplySplit(mesh, splits[mesh.vertexCount - 1], kCoarsen);
}
