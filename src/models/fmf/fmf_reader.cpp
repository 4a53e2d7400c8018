// Reads an FMF file. No count is trusted: arrays are checked against the data that remain, and records
// are added one at a time, so that a false count runs out of data before it runs out of memory.
#include "core/archive/archive.h"
#include "models/fmf/fmf_file.h"
#include "platform/files/file.h"

#include <algorithm>

namespace {

static_assert(sizeof(IMESH::FaceRecord) == 32 && sizeof(SFMFChange) == 16 && sizeof(SFMFAnimation::Key) == 8);

// Each check made in this file ends here; the exception passes up through the nested readers until
// SFMFFile::Read turns it into the stored error text.
void Require(bool condition, const char* problem)
{
    if (!condition)
        throw SArchiveException(SArchiveException::Cause::BadData, problem);
}

// Copies count elements from the file as raw bytes, so it suits only element types whose layout in
// memory is the layout in the file. The signed 64-bit count takes a uint32_t without changing its
// value.
template <class Array>
void ReadBlock(SArchive& archive, Array& array, int64_t count)
{
    constexpr std::size_t kElementSize = sizeof(typename Array::value_type);
    // The check is the argument of resize, so it runs before any memory is asked for.
    array.resize(archive.CheckCount(count, kElementSize));
    archive.ReadBytes(array.data(), array.size() * kElementSize);
}

// For records that hold strings or arrays of their own. Their size in the file is known only once
// they are read, so ReadBlock cannot take them in one piece.
template <class Record>
std::vector<Record> ReadRecords(SArchive& archive, uint32_t count, Record (*read)(SArchive&))
{
    // Reserving count records here would undo the protection: a false count of 4294967295 would
    // ask for all that memory before the first read.
    std::vector<Record> records;
    for (uint32_t i = 0; i < count; ++i)
        records.push_back(read(archive));
    return records;
}

// Up to the first zero byte.
std::string ReadText(SArchive& archive, std::size_t size)
{
    std::string text;
    // The archive moves on by the full size even when the text ends earlier, so the next field is
    // read from the right place.
    ReadBlock(archive, text, static_cast<int64_t>(size));
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    return text.substr(0, text.find('\0'));
}

std::string ReadName(SArchive& archive)
{
    return ReadText(archive, archive.Read<uint32_t>());
}

// The file holds the headers of all splits first and then one common run of changes. The change
// counts are kept from the first loop, because the second loop needs them to deal that run out in
// order.
SFMFProgressiveMesh ReadProgressiveMesh(SArchive& archive)
{
    SFMFProgressiveMesh progressive;
    uint32_t splitCount = 0;
    archive.Transfer(splitCount, progressive.secondValue);

    std::vector<uint16_t> changeCounts;
    for (uint32_t i = 0; i < splitCount; ++i) {
        SFMFVertexSplit& split = progressive.splits.emplace_back();
        // One count is added in each pass, so changeCounts[i] belongs to splits[i].
        archive.Transfer(split.reserved, split.faceDelta, split.vectorDelta, split.textureVertexDelta,
                         changeCounts.emplace_back());
    }

    std::size_t changesLeft = archive.Read<uint32_t>();
    for (uint32_t i = 0; i < splitCount; ++i) {
        // This must come before the subtraction, which is unsigned and would wrap. With 5 changes
        // and counts of 3 and 4, the first split leaves 2 and the second is refused.
        Require(changeCounts[i] <= changesLeft, "the vertex splits claim more changes than there are");
        ReadBlock(archive, progressive.splits[i].changes, changeCounts[i]);
        changesLeft -= changeCounts[i];
    }
    // Changes that no split claims are passed over, so that the archive stands at the end of the
    // run. With 10 changes and counts of 4 and 3, the last 3 are skipped, 48 bytes.
    archive.Skip(changesLeft * sizeof(SFMFChange));
    return progressive;
}

// Needs mesh.flags to have been read: a block whose flag is clear has no header in the file. The
// blocks and their flags share one index.
void ReadExtraBlockHeaders(SArchive& archive, IMESH& mesh)
{
    for (std::size_t i = 0; i < mesh.extraBlocks.size(); ++i) {
        if (mesh.flags & IMESH::kExtraBlockFlags[i]) {
            archive.Transfer(mesh.extraBlocks[i].elementCount, mesh.extraBlocks[i].elementSize);
            archive.Skip(sizeof(uint32_t));
        }
    }
}

// A block that the mesh lacks has no elements, and so no data.
void ReadExtraBlockData(SArchive& archive, IMESH::ExtraBlock& block)
{
    // The product is taken in 64 bits because 32 would wrap: 65536 elements of 65536 bytes would
    // come to 0.
    ReadBlock(archive, block.data, static_cast<int64_t>(uint64_t{block.elementCount} * block.elementSize));
}

// All variable lists come first, then, if the flag is set, one material list for each of them in
// the same order. The materials must already be read, since they decide what a material list
// contains.
void ReadMeshLists(SArchive& archive, IMESH& mesh, uint32_t listCount)
{
    for (uint32_t i = 0; i < listCount; ++i)
        ReadBlock(archive, mesh.variableLists.emplace_back(), archive.Read<uint32_t>());
    if (!(mesh.flags & IMESH::kHasMaterialLists))
        return;
    for (const std::vector<uint32_t>& variableList : mesh.variableLists) {
        IMESH::MaterialList& list = mesh.materialLists.emplace_back();
        archive.Transfer(list.material);
        // Checked here because the index is used on mesh.materials just below.
        Require(list.material < mesh.materials.size(), "a material list names a material that does not exist");
        // A material list stores no length of its own; it has as many elements as the variable
        // list it goes with.
        ReadBlock(archive, list.first, std::ssize(variableList));
        if (mesh.materials[list.material].HasSecondArray())
            ReadBlock(archive, list.second, std::ssize(variableList));
    }
}

// The order of the reads is the layout of the file and cannot be changed. Counts and flags come
// first, as everything after them depends on them.
IMESH ReadMesh(SArchive& archive)
{
    IMESH mesh;
    mesh.name = ReadText(archive, IMESH::kNameSize);
    uint32_t materialCount = 0;
    uint32_t listCount = 0;
    archive.Transfer(mesh.vertexCount, mesh.faceCount, materialCount, mesh.textureVertexCount, mesh.vectorCount,
                     listCount, mesh.flags);
    ReadExtraBlockHeaders(archive, mesh);

    // The first extra block lies before the vertices, the others only after the face records.
    ReadExtraBlockData(archive, mesh.extraBlocks.front());
    ReadBlock(archive, mesh.vertices, mesh.vertexCount);
    ReadBlock(archive, mesh.faces, mesh.faceCount);
    ReadBlock(archive, mesh.materials, materialCount);
    ReadBlock(archive, mesh.textureVertices, mesh.textureVertexCount);
    ReadBlock(archive, mesh.vectors, mesh.vectorCount);
    // Face records have no count of their own: there is one for each face.
    if (mesh.flags & IMESH::kHasFaceRecords)
        ReadBlock(archive, mesh.faceRecords, mesh.faceCount);
    for (IMESH::ExtraBlock& block : std::span(mesh.extraBlocks).subspan(1))
        ReadExtraBlockData(archive, block);
    ReadMeshLists(archive, mesh, listCount);
    return mesh;
}

SFMFMeshEntry ReadMeshEntry(SArchive& archive)
{
    SFMFMeshEntry entry;
    archive.Transfer(entry.flags, entry.lowPercent, entry.highPercent);
    archive.Skip(SFMFMeshEntry::kLabelSize);
    entry.progressive = ReadProgressiveMesh(archive);
    archive.Skip(SFMFMeshEntry::kLabelSize);
    entry.mesh = ReadMesh(archive);

    // The splits precede the mesh in the file, so their face numbers can be checked only now that
    // faceCount is known. A change that selects no field may hold any number there.
    for (const SFMFVertexSplit& split : entry.progressive.splits) {
        for (const SFMFChange& change : split.changes)
            Require(!change.SelectsField() || change.face < entry.mesh.faceCount,
                    "a vertex split names a face that does not exist");
    }
    return entry;
}

// Each entry's vertexOffset is the number of splits in the entries before it: with 10, 4 and 7
// splits the offsets are 0, 10 and 14.
std::vector<SFMFMeshEntry> ReadMeshEntries(SArchive& archive, uint32_t count)
{
    std::vector<SFMFMeshEntry> entries = ReadRecords(archive, count, ReadMeshEntry);
    uint32_t offset = 0;
    for (SFMFMeshEntry& entry : entries) {
        entry.vertexOffset = offset;
        offset += static_cast<uint32_t>(entry.progressive.splits.size());
    }
    return entries;
}

SFMFAnimation ReadAnimation(SArchive& archive)
{
    SFMFAnimation animation;
    animation.name = ReadName(archive);
    ReadBlock(archive, animation.keys, archive.Read<uint32_t>());
    return animation;
}

SFMFChunk ReadChunk(SArchive& archive)
{
    SFMFChunk chunk;
    uint32_t count = 0;
    archive.Transfer(chunk.type, chunk.secondValue, count);
    // The one count means meshes, positions, words or animations, depending on the type. For
    // another type it is not used, and nothing is read beyond the chunk's header.
    switch (chunk.type) {
    case SFMFChunk::Type::Meshes: chunk.meshes = ReadMeshEntries(archive, count); break;
    case SFMFChunk::Type::Positions: ReadBlock(archive, chunk.positions, count); break;
    case SFMFChunk::Type::Words: ReadBlock(archive, chunk.words, count); break;
    case SFMFChunk::Type::Animations: chunk.animations = ReadRecords(archive, count, ReadAnimation); break;
    default: break;
    }
    return chunk;
}

SFMFList ReadList(SArchive& archive)
{
    SFMFList list;
    list.name = ReadName(archive);
    uint32_t itemCount = 0;
    uint32_t chunksPerItem = 0;
    archive.Transfer(list.type, itemCount, chunksPerItem);
    // A list of another type keeps its name and type but gets no items, whatever its item count
    // says.
    if (list.type != SFMFList::Type::Frames && list.type != SFMFList::Type::Items)
        return list;
    for (uint32_t i = 0; i < itemCount; ++i) {
        SFMFItem& item = list.items.emplace_back();
        item.name = ReadName(archive);
        archive.Transfer(item.intValue, item.floatValue);
        // The chunk count belongs to the whole list: 3 items with 2 chunks each make 6 chunks.
        item.chunks = ReadRecords(archive, chunksPerItem, ReadChunk);
    }
    return list;
}

} // namespace

bool SFMFFile::Read(std::string_view path)
{
    m_sReadError.clear();
    try {
        platform::File file(path);
        SArchive archive(file, SArchive::Mode::Load);
        Require(ReadText(archive, kFMFSignature.size()) == kFMFSignature, "the file is not an FMF file");
        const auto headerValues = archive.Read<std::array<uint32_t, 2>>();
        const auto chunkCount = archive.Read<uint32_t>();
        // The two counts are read in separate statements because the order in which a call's
        // arguments are evaluated is not fixed.
        const auto listCount = archive.Read<uint32_t>();
        std::vector<SFMFChunk> chunks = ReadRecords(archive, chunkCount, ReadChunk);
        std::vector<SFMFList> lists = ReadRecords(archive, listCount, ReadList);

        // The members change only after the whole file has been read, so a file that fails halfway
        // leaves them as they were. The header values are replaced, but chunks and lists are added
        // to those already held.
        m_aHeaderValues = headerValues;
        std::ranges::move(chunks, std::back_inserter(m_aChunks));
        std::ranges::move(lists, std::back_inserter(m_aLists));
        return true;
    } catch (const platform::FileError& error) {
        m_sReadError = error.what();
    } catch (const SArchiveException& error) {
        m_sReadError = error.what();
    }
    return false;
}
