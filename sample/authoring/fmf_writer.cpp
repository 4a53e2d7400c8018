/*
 * Turns an FMF file held in memory into bytes and, if wanted, saves them. EncodeFmf writes the
 * signature and the header, then the chunks, then the lists, and the helpers below it append to
 * the same archive, level by level. Nothing is patched afterwards, so the order of the calls is
 * the layout of the file, and changing it changes the format.
 */
#include "sample/authoring/fmf_writer.h"

#include "core/archive/archive.h"
#include "platform/files/file.h"

namespace authoring {
namespace {

template <class Array>
uint32_t CountOf(const Array& array)
{
    // Counts take 32 bits in the file, whatever the width of size_t.
    return static_cast<uint32_t>(array.size());
}

template <class Array>
void WriteBlock(SArchive& archive, const Array& array)
{
    // Copies the elements' memory as it stands, without a count, so it suits only plain data laid
    // out exactly as in the file. An empty array writes nothing.
    archive.WriteBytes(array.data(), array.size() * sizeof(typename Array::value_type));
}

template <class Array>
void WriteCounted(SArchive& archive, const Array& array)
{
    // For a string the count leaves out the terminator, which is not written either: "abc" becomes
    // 3 and three bytes.
    archive.Write(CountOf(array));
    WriteBlock(archive, array);
}

// Padded with zeros, and always terminated.
void WriteField(SArchive& archive, std::string_view text, std::size_t size)
{
    // With a size of 8, "abcdefghij" keeps seven characters and one zero, and "abc" gets five
    // zeros. The size must be at least 1, or the subtraction wraps.
    std::string field(text.substr(0, size - 1));
    field.resize(size);
    WriteBlock(archive, field);
}

void WriteProgressiveMesh(SArchive& archive, const SFMFProgressiveMesh& progressive)
{
    archive.Write(CountOf(progressive.splits), progressive.secondValue);
    // Each split stores only how many changes it has; the changes themselves follow all the splits
    // in one array. Splits with 2 and 3 changes write those two numbers, then a total of 5 and the
    // five changes in split order.
    std::vector<SFMFChange> changes;
    for (const SFMFVertexSplit& split : progressive.splits) {
        archive.Write(split.reserved, split.faceDelta, split.vectorDelta, split.textureVertexDelta,
                      static_cast<uint16_t>(split.changes.size()));
        changes.insert(changes.end(), split.changes.begin(), split.changes.end());
    }
    WriteCounted(archive, changes);
}

void WriteMesh(SArchive& archive, const IMESH& mesh)
{
    WriteField(archive, mesh.name, IMESH::kNameSize);
    archive.Write(CountOf(mesh.vertices), CountOf(mesh.faces), CountOf(mesh.materials), CountOf(mesh.textureVertices),
                  CountOf(mesh.vectors), CountOf(mesh.variableLists), mesh.flags);
    for (std::size_t i = 0; i < mesh.extraBlocks.size(); ++i) {
        // Only a flagged block is described here, but the data of every block is written below, so
        // a block without its flag must be empty.
        if (mesh.flags & IMESH::kExtraBlockFlags[i])
            archive.Write(mesh.extraBlocks[i].elementCount, mesh.extraBlocks[i].elementSize, uint32_t{0});
    }

    // The first extra block goes ahead of the vertices, and the others come after the face
    // records.
    WriteBlock(archive, mesh.extraBlocks.front().data);
    WriteBlock(archive, mesh.vertices);
    WriteBlock(archive, mesh.faces);
    WriteBlock(archive, mesh.materials);
    WriteBlock(archive, mesh.textureVertices);
    WriteBlock(archive, mesh.vectors);
    // These have no count of their own in the file. ExportGeometry makes exactly one for each
    // face.
    WriteBlock(archive, mesh.faceRecords);
    for (const IMESH::ExtraBlock& block : std::span(mesh.extraBlocks).subspan(1))
        WriteBlock(archive, block.data);

    for (const std::vector<uint32_t>& list : mesh.variableLists)
        WriteCounted(archive, list);
    // Neither the lists nor their two blocks are preceded by a count.
    for (const IMESH::MaterialList& list : mesh.materialLists) {
        archive.Write(list.material);
        WriteBlock(archive, list.first);
        WriteBlock(archive, list.second);
    }
}

void WriteMeshEntries(SArchive& archive, const std::vector<SFMFMeshEntry>& entries)
{
    archive.Write(CountOf(entries));
    for (const SFMFMeshEntry& entry : entries) {
        archive.Write(entry.flags, entry.lowPercent, entry.highPercent);
        // The label stands both before and after the progressive data, and WriteMesh then writes
        // the name once more in a field of its own size.
        WriteField(archive, entry.mesh.name, SFMFMeshEntry::kLabelSize);
        WriteProgressiveMesh(archive, entry.progressive);
        WriteField(archive, entry.mesh.name, SFMFMeshEntry::kLabelSize);
        WriteMesh(archive, entry.mesh);
    }
}

void WriteAnimations(SArchive& archive, const std::vector<SFMFAnimation>& animations)
{
    archive.Write(CountOf(animations));
    for (const SFMFAnimation& animation : animations) {
        WriteCounted(archive, animation.name);
        WriteCounted(archive, animation.keys);
    }
}

void WriteChunk(SArchive& archive, const SFMFChunk& chunk)
{
    archive.Write(chunk.type, chunk.secondValue);
    switch (chunk.type) {
    case SFMFChunk::Type::Meshes: WriteMeshEntries(archive, chunk.meshes); break;
    case SFMFChunk::Type::Positions: WriteCounted(archive, chunk.positions); break;
    case SFMFChunk::Type::Words: WriteCounted(archive, chunk.words); break;
    case SFMFChunk::Type::Animations: WriteAnimations(archive, chunk.animations); break;
    // Other types are written as an empty array, so that a count still follows the two leading
    // values.
    default: archive.Write(uint32_t{0}); break;
    }
}

void WriteList(SArchive& archive, const SFMFList& list)
{
    WriteCounted(archive, list.name);
    // The chunk count is stored once for the whole list and taken from its first item. An item
    // with a different number would shift everything after it. The 0 converts to uint32_t, so an
    // empty list writes a field of the same width.
    archive.Write(list.type, CountOf(list.items), list.items.empty() ? 0 : CountOf(list.items.front().chunks));
    for (const SFMFItem& item : list.items) {
        WriteCounted(archive, item.name);
        archive.Write(item.intValue, item.floatValue);
        for (const SFMFChunk& chunk : item.chunks)
            WriteChunk(archive, chunk);
    }
}

} // namespace

std::vector<uint8_t> EncodeFmf(const SFMFFile& file)
{
    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    WriteBlock(archive, kFMFSignature);
    archive.Write(file.GetHeaderValues(), CountOf(file.GetChunks()), CountOf(file.GetLists()));
    for (const SFMFChunk& chunk : file.GetChunks())
        WriteChunk(archive, chunk);
    for (const SFMFList& list : file.GetLists())
        WriteList(archive, list);
    // Closed before the return, so that the vector is complete when it is handed back.
    archive.Close();
    return bytes;
}

void WriteFmf(const SFMFFile& file, std::string_view path)
{
    // The encoding finishes in memory first, so an exception from it leaves the file at this path
    // untouched.
    platform::SaveFile(path, EncodeFmf(file));
}

} // namespace authoring
