/*
 * Decodes the data of one zone chunk at a time into the lists of SZoneContents, then checks the
 * indices those lists hold into one another. ReadZoneChunk picks a reader by chunk type, and the
 * readers take their fields strictly in stored order, so swapping two reads changes the format
 * that is understood. A chunk either replaces its list or adds to it. CheckZoneReferences belongs
 * after the last chunk; until it has passed, indices in the zone may point nowhere.
 */
#include "world/zone/zone_chunks.h"

#include "core/archive/archive.h"
#include "world/zone/zone_contents.h"

using namespace zone_format;

namespace {

void Require(bool condition, std::string_view complaint)
{
    if (!condition)
        throw SArchiveException(SArchiveException::Cause::BadData, complaint);
}

std::string ReadTextOfLength(SArchive& archive, int length, int limit)
{
    Require(length <= limit, "a text is too long");
    std::string text(archive.CheckCount(length), '\0');
    archive.ReadBytes(text.data(), text.size());
    return text;
}

std::string ReadText(SArchive& archive, int limit = kMaxTextLength)
{
    return ReadTextOfLength(archive, archive.Read<uint16_t>(), limit);
}

// Both lengths come before both texts.
std::pair<std::string, std::string> ReadTextPair(SArchive& archive, int limit)
{
    const int firstLength = archive.Read<uint16_t>();
    const int secondLength = archive.Read<uint16_t>();
    // A braced list is evaluated from left to right, so the first text leaves the archive before
    // the second. Arguments in parentheses would not promise that.
    return {ReadTextOfLength(archive, firstLength, limit), ReadTextOfLength(archive, secondLength, limit)};
}

// A count of the given width, then that many records.
template <class Count, class List, class Reader>
void Append(SArchive& archive, List& list, Reader read)
{
    for (std::size_t left = archive.CheckCount(archive.Read<Count>()); left > 0; --left)
        list.emplace_back(read(archive));
}

template <class Count, class List, class Reader>
void Replace(SArchive& archive, List& list, Reader read)
{
    // Clearing comes first, so a chunk that occurs twice leaves only the records of its last
    // occurrence.
    list.clear();
    Append<Count>(archive, list, read);
}

std::string ReadName(SArchive& archive)
{
    return ReadText(archive);
}

SMapPoint ReadPoint(SArchive& archive)
{
    return {archive.Read<float>(), archive.Read<float>()};
}

SMapTQ3Tag ReadTag(SArchive& archive)
{
    const auto [name, value] = ReadTextPair(archive, kMaxTextLength);
    return {name, value};
}

SMapTQ3Model_Output ReadModelOutput(SArchive& archive)
{
    SMapTQ3Model_Output output{.name = ReadText(archive)};
    archive.Transfer(output.position.x, output.position.z, output.position.y);
    archive.Transfer(output.rotationX, output.rotationZ, output.rotationY, output.scale);
    archive.Skip(2 * sizeof(int32_t));
    archive.Transfer(output.flags);
    archive.TransferAs<int32_t>(output.shortValue, output.longValue);
    return output;
}

SMapTQ3Sound_Output ReadSoundOutput(SArchive& archive)
{
    // Only exactly 1 announces a second name; with 0 or 2 the next text is taken as the main name.
    SMapTQ3Sound_Output output{.hasSecondName = archive.Read<int32_t>() == 1};
    if (output.hasSecondName)
        output.secondName = ReadText(archive);
    output.name = ReadText(archive);
    archive.Transfer(output.firstValues);
    // The table gives the target of each stored value: the first goes to laterValues[2], the
    // fourth to laterValues[0].
    for (int index : kLaterSoundValueOrder)
        archive.Transfer(output.laterValues[index]);
    return output;
}

void ReadCellLayers(SArchive& archive, std::vector<SMapCell>& cells)
{
    // Eight rounds of 1 + 1 + 1 + 2 bytes make 40, and the two single bytes make 42. A change to
    // the reads below must change this too, or the skip ends in the wrong place.
    constexpr std::size_t kRecordSize = 42;
    for (SMapCell& cell : cells) {
        for (int i = 0; i < SMapCell::kLayerSize; ++i)
            archive.Transfer(cell.layerA[i], cell.layerB[i], cell.layerC[i], cell.pairs[i]);
        archive.Transfer(cell.secondByte, cell.firstByte);
    }
    // A grid of 100 by 100 uses 10000 records and skips 55536 * 42 = 2332512 bytes. The cells must
    // not outnumber kMaxCells, as the unsigned difference would wrap around.
    archive.Skip((kMaxCells - cells.size()) * kRecordSize);
}

void ReadOldHeights(SArchive& archive, std::vector<float>& heights)
{
    // Corners can outnumber the stored records: 256 by 256 cells have 257 * 257 = 66049 corners,
    // so the last 513 heights keep the values they had.
    const std::size_t kept = std::min<std::size_t>(heights.size(), kMaxCells);
    archive.ReadBytes(heights.data(), kept * sizeof(float));
    archive.Skip((kMaxCells - kept) * sizeof(float));
}

SParserZone ReadRegion(SArchive& archive)
{
    SParserZone region{.name = ReadText(archive, kMaxZoneTextLength)};
    for (int left = archive.Read<uint16_t>(); left > 0; --left) {
        const auto [key, value] = ReadTextPair(archive, kMaxZoneTextLength);
        region.properties->Set(key, value, 0);
    }
    region.flag = archive.Read<int32_t>() != 0;
    archive.Skip(sizeof(int32_t));
    Append<uint16_t>(archive, region.points, ReadPoint);
    return region;
}

SMapTreeArea ReadTreeArea(SArchive& archive)
{
    using Variant = SMapTreeArea::Variant;
    SMapTreeArea area;
    archive.Transfer(area.treeCount, area.seed, area.side);
    // The variants are stored field by field: five minSize, five maxSize, five kind and so on. The
    // comma fold runs in argument order, so the members passed in must be listed in the file's
    // order.
    const auto readColumns = [&](auto... fields) {
        const auto readColumn = [&](auto field) {
            for (Variant& variant : area.variants)
                archive.Transfer(variant.*field);
        };
        (readColumn(fields), ...);
    };
    readColumns(&Variant::minSize, &Variant::maxSize, &Variant::kind, &Variant::farKind, &Variant::minScale,
                &Variant::maxScale);
    archive.Transfer(area.spread, area.angleJitter, area.spacing, area.thinningStart, area.thinningPull);
    archive.TransferAs<uint8_t>(area.closed);
    Append<uint16_t>(archive, area.points, ReadPoint);
    return area;
}

SMapSingleTree ReadSingleTree(SArchive& archive)
{
    SMapSingleTree tree;
    archive.Transfer(tree.valueA, tree.kind);
    archive.Skip(sizeof(int32_t));
    archive.Transfer(tree.position.x, tree.position.z, tree.valueB);
    return tree;
}

SMapVertex ReadVertex(SArchive& archive)
{
    return {archive.Read<SVector>(), archive.Read<SVector>()};
}

SMapCorner ReadCorner(SArchive& archive)
{
    SMapCorner corner;
    archive.Transfer(corner.vertex, corner.u, corner.v, corner.red, corner.green, corner.blue);
    return corner;
}

SMapPolygon ReadPolygon(SArchive& archive)
{
    SMapPolygon polygon;
    archive.Transfer(polygon.kind, polygon.surface);
    Append<int32_t>(archive, polygon.corners, ReadCorner);
    // The material follows the corners, though the struct declares it before them. It is not
    // checked here, since the chunk with its name may still be to come.
    archive.Transfer(polygon.material);
    return polygon;
}

// Unlike everything else, these come column by column.
void ReadCellPolygons(SArchive& archive, SZoneContents& zone)
{
    archive.Skip(sizeof(int32_t));
    // Cells lie row by row in memory, so each step in z jumps a whole row. With a width of 3 and a
    // height of 2, the cells are filled in the order 0, 3, 1, 4, 2, 5.
    for (int x = 0; x < zone.gridWidth; ++x) {
        for (int z = 0; z < zone.gridHeight; ++z)
            archive.TransferElements(zone.cells[z * zone.gridWidth + x].polygons, archive.Read<uint16_t>());
    }
}

CelestialObject ReadCelestialObject(SArchive& archive)
{
    CelestialObject object;
    archive.Transfer(object.trackNumber, object.minute, object.angles, object.lightColor);
    Append<uint8_t>(archive, object.textureNames, ReadName);
    archive.Transfer(object.flareIntensity, object.flareAngle, object.flareExponent, object.flareColor, object.flags);
    return object;
}

CloudPlane ReadCloudPlane(SArchive& archive)
{
    CloudPlane plane{.speed = archive.Read<float>(), .textureName = ReadText(archive)};
    archive.Transfer(plane.scaleU, plane.scaleV, plane.height);
    return plane;
}

template <class List>
bool IsIndexOf(int64_t index, const List& list)
{
    // The signed size and 64-bit index let a stored -1 fail as negative instead of turning into a
    // huge unsigned number. An empty list has no valid index.
    return index >= 0 && index < std::ssize(list);
}

void CheckPolygon(const SZoneContents& zone, const SMapPolygon& polygon)
{
    Require(IsIndexOf(polygon.material, zone.materialNames), "a polygon's material does not exist");
    Require(polygon.kind != SPolygonKind::Triangles || polygon.corners.size() >= 3, "a triangle lacks corners");
    for (const SMapCorner& corner : polygon.corners)
        Require(IsIndexOf(corner.vertex, zone.vertices), "a polygon's vertex does not exist");
}

void CheckTreeKind(const SZoneContents& zone, uint16_t kind)
{
    const std::size_t count = zone.spriteTreeNames.size() + zone.modelTreeNames.size();
    // With 4 sprite kinds and 3 model kinds, 0 to 6 are valid. kNoTreeKind passes whatever the
    // counts are.
    Require(kind == kNoTreeKind || (kind < count && kind <= INT16_MAX), "a tree's kind does not exist");
}

void CheckTrees(const SZoneContents& zone, const SMapSingleTree& tree)
{
    CheckTreeKind(zone, tree.kind);
}

void CheckTrees(const SZoneContents& zone, const SMapTreeArea& area)
{
    // An area that plants nothing passes unchecked, so its kinds may name nothing; ask PlantsTrees
    // before using them.
    if (!area.PlantsTrees())
        return;
    for (const SMapTreeArea::Variant& variant : area.variants) {
        CheckTreeKind(zone, variant.kind);
        // Only a model kind has its farKind checked: with 4 sprite kinds, kind 5 does and kind 2
        // does not.
        if (variant.kind != kNoTreeKind && variant.kind >= zone.spriteTreeNames.size())
            CheckTreeKind(zone, variant.farKind);
    }
}

// A record of a hundred bytes can ask for 65535 trees, so the file's size is no bound on them.
void CheckTreeTotal(const SZoneContents& zone)
{
    constexpr int64_t kMostTrees = 4'000'000;
    // Sixty-one areas of 65535 trees make 3997635 and pass; a sixty-second brings 4063170 and
    // fails. Single trees are left out, since each takes up bytes of its own in the file.
    int64_t total = 0;
    for (const SMapTQ3Tree& tree : zone.trees) {
        if (const auto* area = std::get_if<SMapTreeArea>(&tree); area && area->PlantsTrees())
            total += area->treeCount;
    }
    Require(total <= kMostTrees, "there are too many trees");
}

} // namespace

bool ReadZoneChunk(SArchive& archive, Chunk type, SZoneContents& zone)
{
    switch (type) {
    case Chunk::Tags: Replace<int32_t>(archive, zone.tags, ReadTag); break;
    case Chunk::Marker: break;
    case Chunk::ModelOutputs: Replace<int32_t>(archive, zone.modelOutputs, ReadModelOutput); break;
    case Chunk::NameLists:
        // Polygons refer to material names by position, and MoreMaterialNames adds to the same
        // list: after 10 names here, its first one gets index 10.
        Append<int32_t>(archive, zone.materialNames, ReadName);
        Append<int32_t>(archive, zone.secondNames, ReadName);
        break;
    case Chunk::SoundOutputs: Replace<int32_t>(archive, zone.soundOutputs, ReadSoundOutput); break;
    case Chunk::OldCells:
    case Chunk::Cells: ReadCellLayers(archive, zone.cells); break;
    case Chunk::OldHeights: ReadOldHeights(archive, zone.heights); break;
    case Chunk::Zones: Append<int32_t>(archive, zone.zones, ReadRegion); break;
    case Chunk::TreeKinds:
        Replace<int32_t>(archive, zone.spriteTreeNames, ReadName);
        Replace<int32_t>(archive, zone.modelTreeNames, ReadName);
        break;
    // Tree areas and single trees share one list, so neither chunk may clear it.
    case Chunk::TreeAreas: Append<int32_t>(archive, zone.trees, ReadTreeArea); break;
    case Chunk::SingleTrees: Append<int32_t>(archive, zone.trees, ReadSingleTree); break;
    case Chunk::MoreMaterialNames: Append<uint16_t>(archive, zone.materialNames, ReadName); break;
    case Chunk::Vertices: Replace<int32_t>(archive, zone.vertices, ReadVertex); break;
    case Chunk::Polygons: Replace<int32_t>(archive, zone.polygons, ReadPolygon); break;
    case Chunk::CellPolygons: ReadCellPolygons(archive, zone); break;
    // No count is stored; the size the list already has decides how many floats are taken.
    case Chunk::Heights: archive.TransferElements(zone.heights, zone.heights.size()); break;
    case Chunk::CelestialObjects: Replace<uint8_t>(archive, zone.celestialObjects, ReadCelestialObject); break;
    case Chunk::CloudPlanes: Replace<uint8_t>(archive, zone.cloudPlanes, ReadCloudPlane); break;
    case Chunk::SecondModelOutputs: Replace<int32_t>(archive, zone.secondModelOutputs, ReadModelOutput); break;
    default: return false;
    }
    return true;
}

void CheckZoneReferences(const SZoneContents& zone)
{
    for (const SMapPolygon& polygon : zone.polygons)
        CheckPolygon(zone, polygon);
    for (const SMapCell& cell : zone.cells) {
        for (int32_t polygon : cell.polygons)
            Require(IsIndexOf(polygon, zone.polygons), "a cell's polygon does not exist");
    }
    for (const SMapTQ3Tree& record : zone.trees)
        std::visit([&zone](const auto& trees) { CheckTrees(zone, trees); }, record);
    CheckTreeTotal(zone);
}
