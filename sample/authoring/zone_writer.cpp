/*
 * Encodes a zone as a header followed by chunks, each with a type, a reserved byte, a length and a
 * body. EncodeZone picks the lists for each chunk, ChunkList frames and counts them, and PutList
 * writes a count and then one Put per record, which may in turn call PutList for nested lists. The
 * header holds the number of chunks, so Finish runs last. The order and width of the values
 * written here are the file format itself.
 */
#include "sample/authoring/zone_writer.h"

#include "core/archive/archive.h"
#include "platform/files/file.h"
#include "world/zone/zone_format.h"

#include <stdexcept>
#include <utility>

using namespace zone_format;

namespace authoring {
namespace {

// The type counts as much as the value: this fills four bytes, kReserved one.
constexpr int32_t kUnused = 0;
constexpr uint8_t kReserved = 0;

// Checks before narrowing. Without that, a list of 65536 records with a 16-bit count would be
// written as empty, followed by records nobody expects.
template <class Count>
void WriteCount(SArchive& out, std::size_t count)
{
    if (!std::in_range<Count>(count))
        throw std::length_error("too much for a zone file");
    out.Write(static_cast<Count>(count));
}

// Each of these writes one record of a list.

void Put(SArchive& out, std::string_view text)
{
    WriteCount<uint16_t>(out, text.size());
    out.WriteBytes(text.data(), text.size());
}

void Put(SArchive& out, int32_t index)
{
    out.Write(index);
}

void Put(SArchive& out, const SMapPoint& point)
{
    out.Write(point.x, point.z);
}

void Put(SArchive& out, const SMapCorner& corner)
{
    out.Write(corner.vertex, corner.u, corner.v, corner.red, corner.green, corner.blue);
}

// Both lengths come before both texts, so a tag cannot be written as two strings with the overload
// above.
void Put(SArchive& out, const SMapTQ3Tag& tag)
{
    WriteCount<uint16_t>(out, tag.name.GetLength());
    WriteCount<uint16_t>(out, tag.value.GetLength());
    out.WriteBytes(tag.name.c_str(), tag.name.GetLength());
    out.WriteBytes(tag.value.c_str(), tag.value.GetLength());
}

void Put(SArchive& out, const SMapVertex& vertex)
{
    out.Write(vertex.position, vertex.normal);
}

// Position and rotation are stored in the order x, z, y, with the vertical value last, and
// shortValue is widened to four bytes.
void Put(SArchive& out, const SMapTQ3Model_Output& output)
{
    Put(out, output.name);
    out.Write(output.position.x, output.position.z, output.position.y);
    out.Write(output.rotationX, output.rotationZ, output.rotationY, output.scale, kUnused, kUnused);
    out.Write(output.flags, int32_t{output.shortValue}, output.longValue);
}

// The second name is written only for a flag of exactly 1, though the flag itself goes out
// whatever its value. The later values follow the order of the table, not that of the array.
void Put(SArchive& out, const SMapTQ3Sound_Output& output)
{
    out.Write(output.hasSecondName);
    if (output.hasSecondName == 1)
        Put(out, output.secondName);
    Put(out, output.name);
    out.Write(output.firstValues);
    for (int index : kLaterSoundValueOrder)
        out.Write(output.laterValues[index]);
}

void Put(SArchive& out, const SMapSingleTree& tree)
{
    out.Write(tree.valueA, tree.kind, kUnused, tree.position.x, tree.position.z, tree.valueB);
}

void Put(SArchive& out, const CloudPlane& plane)
{
    out.Write(plane.speed);
    Put(out, plane.textureName);
    out.Write(plane.scaleU, plane.scaleV, plane.height);
}

// These hold lists of their own.
void Put(SArchive& out, const SMapPolygon& polygon);
void Put(SArchive& out, const SParserZone& region);
void Put(SArchive& out, const SMapTreeArea& area);
void Put(SArchive& out, const CelestialObject& object);

// The Put overloads for strings, indices and nested records have to be declared above this
// template, since a call that depends on the record type finds later ones only in that type's own
// namespace.
template <class Count, class Record>
void PutList(SArchive& out, const std::vector<Record>& records)
{
    WriteCount<Count>(out, records.size());
    for (const Record& record : records)
        Put(out, record);
}

void Put(SArchive& out, const SMapPolygon& polygon)
{
    out.Write(polygon.kind, polygon.surface);
    PutList<int32_t>(out, polygon.corners);
    out.Write(polygon.material);
}

void Put(SArchive& out, const SParserZone& region)
{
    // The properties are copied into tags so that they share the tag's record layout. The highest
    // index is itself a property, hence the <= in the loop.
    std::vector<SMapTQ3Tag> properties;
    for (int i = 0; i <= region.properties->GetHighestIndex(); ++i)
        properties.push_back({region.properties->GetName(i), region.properties->GetValue(i)});

    Put(out, region.name);
    PutList<uint16_t>(out, properties);
    out.Write(region.flag, kUnused);
    PutList<uint16_t>(out, region.points);
}

void Put(SArchive& out, const SMapTreeArea& area)
{
    using Variant = SMapTreeArea::Variant;
    // Variants are stored by column: the minSize of every variant, then every maxSize, and so on.
    // Writing them one variant at a time would give the same length but mix up the fields.
    const auto writeColumn = [&](auto field) {
        for (const Variant& variant : area.variants)
            out.Write(variant.*field);
    };
    out.Write(area.treeCount, area.seed, area.side);
    writeColumn(&Variant::minSize);
    writeColumn(&Variant::maxSize);
    writeColumn(&Variant::kind);
    writeColumn(&Variant::farKind);
    writeColumn(&Variant::minScale);
    writeColumn(&Variant::maxScale);
    out.Write(area.spread, area.angleJitter, area.spacing, area.thinningStart, area.thinningPull, uint8_t{area.closed});
    PutList<uint16_t>(out, area.points);
}

void Put(SArchive& out, const CelestialObject& object)
{
    out.Write(object.trackNumber, object.minute, object.angles, object.lightColor);
    // The count is a single byte, so more than 255 names raise std::length_error.
    PutList<uint8_t>(out, object.textureNames);
    out.Write(object.flareIntensity, object.flareAngle, object.flareExponent, object.flareColor, object.flags);
}

// Gathers finished chunks in one buffer and counts them for the header.
class ChunkList {
public:
    template <std::invocable<SArchive&> Writer>
    void Add(Chunk type, Writer write)
    {
        // The length stands ahead of the body, so the body is first written to a buffer of its
        // own. It is closed before its size is read, so that nothing is still pending.
        std::vector<uint8_t> data;
        SArchive body(data, SArchive::Mode::Store);
        write(body);
        body.Close();

        // Each call opens a new archive on the same buffer and relies on it adding to the end,
        // after the chunks already there.
        SArchive out(m_aBytes, SArchive::Mode::Store);
        out.Write(type, kReserved);
        WriteCount<int32_t>(out, data.size());
        out.WriteBytes(data.data(), data.size());
        ++m_iCount;
    }

    // Writes the lists one after another in argument order, each with its own count. An empty list
    // still takes up its count, so the lists behind it stay in place.
    template <class Count = int32_t, class... Lists>
    void AddLists(Chunk type, const Lists&... lists)
    {
        Add(type, [&](SArchive& out) { (PutList<Count>(out, lists), ...); });
    }

    std::vector<uint8_t> Finish(const SZoneContents& zone) const
    {
        std::vector<uint8_t> file;
        SArchive out(file, SArchive::Mode::Store);
        out.Write(kSignature, kVersion, kReserved, zone.gridWidth, zone.gridHeight, zone.cellSize, zone.origin);
        out.Write(m_iCount, kHeaderSize);
        out.WriteBytes(m_aBytes.data(), m_aBytes.size());
        // Closing comes before the return so that the bytes are complete when the buffer is handed
        // over.
        out.Close();
        return file;
    }

private:
    std::vector<uint8_t> m_aBytes;
    int32_t m_iCount = 0;
};

void PutCellPolygons(SArchive& out, const SZoneContents& zone)
{
    out.Write(kUnused);
    // Cells are stored row by row but written column by column. In a grid 2 wide and 3 high the
    // stored cells go out as 0, 2, 4, 1, 3, 5. With fewer cells than the grid needs, at() raises
    // std::out_of_range.
    for (int x = 0; x < zone.gridWidth; ++x) {
        for (int z = 0; z < zone.gridHeight; ++z)
            PutList<uint16_t>(out, zone.cells.at(z * zone.gridWidth + x).polygons);
    }
}

// A chunk each, because the order of the records decides which trees a thin forest leaves out.
void AddTrees(ChunkList& chunks, const SMapTQ3Tree& record)
{
    const Chunk type = std::holds_alternative<SMapTreeArea>(record) ? Chunk::TreeAreas : Chunk::SingleTrees;
    // The visit supplies the concrete tree type, and the record is wrapped in a list of one, so
    // the chunk has the usual count in front.
    std::visit([&](const auto& trees) { chunks.AddLists(type, std::vector{trees}); }, record);
}

} // namespace

std::vector<uint8_t> EncodeZone(const SZoneContents& zone)
{
    ChunkList chunks;
    chunks.AddLists(Chunk::Tags, zone.tags);
    chunks.AddLists(Chunk::NameLists, zone.materialNames, zone.secondNames);
    chunks.AddLists(Chunk::Vertices, zone.vertices);
    chunks.AddLists(Chunk::Polygons, zone.polygons);
    // Without cells this chunk is left out altogether, as the next one is without heights; the
    // plain lists get a chunk even when empty.
    if (!zone.cells.empty())
        chunks.Add(Chunk::CellPolygons, [&](SArchive& out) { PutCellPolygons(out, zone); });
    if (!zone.heights.empty()) {
        chunks.Add(Chunk::Heights, [&](SArchive& out) {
            // No count is written here, unlike in the lists. Heights are stored in steps of
            // kHeightScale.
            for (float height : zone.heights)
                out.Write(height / kHeightScale);
        });
    }
    chunks.AddLists(Chunk::TreeKinds, zone.spriteTreeNames, zone.modelTreeNames);
    for (const SMapTQ3Tree& record : zone.trees)
        AddTrees(chunks, record);
    chunks.AddLists(Chunk::ModelOutputs, zone.modelOutputs);
    chunks.AddLists(Chunk::SecondModelOutputs, zone.secondModelOutputs);
    chunks.AddLists(Chunk::SoundOutputs, zone.soundOutputs);
    chunks.AddLists(Chunk::Zones, zone.zones);
    chunks.AddLists<uint8_t>(Chunk::CelestialObjects, zone.celestialObjects);
    chunks.AddLists<uint8_t>(Chunk::CloudPlanes, zone.cloudPlanes);
    return chunks.Finish(zone);
}

void WriteZone(std::string_view path, const SZoneContents& zone)
{
    // Encoding finishes before the file is opened, so a list that is too long leaves an existing
    // file as it was.
    platform::SaveFile(path, EncodeZone(zone));
}

} // namespace authoring
