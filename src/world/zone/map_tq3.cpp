/*
 * Reads a zone file into memory and answers questions about its tags and ground height. Load and
 * LoadHeader differ only in a flag that Serialize consults: it either reads all chunks or stops
 * after the first tags. The result is built aside and moved in at the end, so a failed load leaves
 * an empty map and an error text.
 */
#include "world/zone/map_tq3.h"

#include "core/archive/archive.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "world/zone/zone_chunks.h"

#include <optional>

using namespace zone_format;

DEFINE_CLASS_RECORD(SMapTQ3, SObject, kNoSchema);

namespace {

struct ChunkHeader {
    Chunk type;
    uint8_t reserved;
    int32_t size;
};

ChunkHeader ReadChunkHeader(SArchive& archive)
{
    // Braces evaluate their values from left to right, which keeps the reads in file order.
    return {archive.Read<Chunk>(), archive.Read<uint8_t>(), archive.Read<int32_t>()};
}

// A newer file still begins with the header and tags that this reader knows.
bool ReadSignature(SArchive& archive, bool acceptNewer)
{
    const auto signature = archive.Read<std::array<char, 4>>();
    const auto version = archive.Read<uint8_t>();
    archive.Skip(1);
    return signature == kSignature && (version == kVersion || (acceptNewer && version > kVersion));
}

// Leaves the archive at the first chunk, and returns the number of chunks.
std::size_t ReadHeader(SArchive& archive, SZoneContents& zone)
{
    archive.Transfer(zone.gridWidth, zone.gridHeight, zone.cellSize, zone.origin);
    const auto chunkCount = archive.Read<int32_t>();
    archive.Seek(archive.Read<uint32_t>());
    return archive.CheckCount(chunkCount);
}

// Chunks before the tags are skipped by their size; a file without tags is still accepted.
void ReadFirstTags(SArchive& archive, std::size_t chunkCount, SZoneContents& zone)
{
    for (; chunkCount > 0; --chunkCount) {
        const ChunkHeader chunk = ReadChunkHeader(archive);
        if (chunk.type == Chunk::Tags) {
            ReadZoneChunk(archive, chunk.type, zone);
            return;
        }
        archive.Skip(archive.CheckCount(chunk.size));
    }
}

void AllocateGrid(SZoneContents& zone)
{
    // The product is taken in 64 bits so that it cannot overflow before it is compared with the
    // limit.
    const int64_t cellCount = int64_t{zone.gridWidth} * zone.gridHeight;
    if (zone.gridWidth < 1 || zone.gridHeight < 1 || cellCount > kMaxCells)
        throw SArchiveException(SArchiveException::Cause::BadData, "the grid has an impossible size");
    // The isnormal test turns away zero, NaN and infinity. A NaN or infinity in any part of the
    // origin carries into its squared length.
    if (!std::isnormal(zone.cellSize) || zone.cellSize < 0.0f || !std::isfinite(zone.origin.LengthSquared()))
        throw SArchiveException(SArchiveException::Cause::BadData, "the grid has impossible measures");
    zone.cells.resize(cellCount);
    // Heights belong to cell corners: a grid of 2 by 3 cells has 6 cells and 12 heights.
    zone.heights.resize((zone.gridWidth + 1) * (zone.gridHeight + 1));
}

void ReadAllChunks(SArchive& archive, std::size_t chunkCount, SZoneContents& zone)
{
    AllocateGrid(zone);
    for (; chunkCount > 0; --chunkCount) {
        const ChunkHeader chunk = ReadChunkHeader(archive);
        // A chunk that the reader does not take is skipped, so it does not end the load.
        if (!ReadZoneChunk(archive, chunk.type, zone))
            archive.Skip(archive.CheckCount(chunk.size));
    }
    CheckZoneReferences(zone);
    // Scaling waits until the last chunk is read, so each height is scaled exactly once.
    for (float& height : zone.heights)
        height *= kHeightScale;
}

// The z of a triangle over a point of the x-y plane.
std::optional<float> HeightOverTriangle(float x, float y, const SVector& a, const SVector& b, const SVector& c)
{
    // Twice the signed area of a triangle. With corners (0,0), (4,0) and (0,4), the whole is 16
    // and the point (1,1) gets 8, 4 and 4, so the weights are 0.5, 0.25 and 0.25.
    const auto area = [](float x0, float y0, const SVector& p, const SVector& q) {
        return (p.x - x0) * (q.y - y0) - (p.y - y0) * (q.x - x0);
    };
    const float whole = area(a.x, a.y, b, c);
    const SVector weights = SVector{area(x, y, b, c), area(x, y, c, a), area(x, y, a, b)} / whole;
    // Dividing by the signed whole makes the weights positive inside for either winding. Points on
    // an edge count as inside, and a triangle with no area is rejected.
    if (whole != 0.0f && weights.x >= 0.0f && weights.y >= 0.0f && weights.z >= 0.0f)
        return weights.Dot({a.z, b.z, c.z});
    return std::nullopt;
}

} // namespace

void SMapTQ3::Serialize(SArchive& archive)
{
    if (archive.IsStoring())
        return;
    Clear();
    if (!ReadSignature(archive, m_bHeaderOnly))
        return;

    SZoneContents zone;
    const std::size_t chunkCount = ReadHeader(archive, zone);
    if (m_bHeaderOnly)
        ReadFirstTags(archive, chunkCount, zone);
    else
        ReadAllChunks(archive, chunkCount, zone);
    m_Contents = std::move(zone);
    m_bRecognised = true;
}

bool SMapTQ3::Load(std::string_view path)
{
    m_bHeaderOnly = false;
    return LoadFile(path);
}

bool SMapTQ3::LoadHeader(std::string_view path)
{
    m_bHeaderOnly = true;
    return LoadFile(path);
}

bool SMapTQ3::LoadFile(std::string_view path)
{
    // Serialize clears too, but is not reached when the file cannot be opened, and the previous
    // map would remain.
    Clear();
    try {
        platform::File file(path);
        SArchive archive(file, SArchive::Mode::Load);
        Serialize(archive);
        if (!m_bRecognised)
            m_strError = platform::ShownPath(path) + " is not a zone file of a known version";
    } catch (const platform::FileError& error) {
        m_strError = error.what();
    } catch (const SArchiveException& error) {
        m_strError = platform::ShownPath(path) + " is damaged: " + error.what();
    }
    return m_bRecognised;
}

// The header-only flag is left alone, because Serialize calls this before it reads the flag.
bool SMapTQ3::Clear()
{
    m_Contents = {};
    m_bRecognised = false;
    m_strError.clear();
    return true;
}

// The caller's tag is left unchanged when the name is not found.
bool SMapTQ3::GetTag(std::string_view name, SMapTQ3Tag& tag) const
{
    const SMapTQ3Tag* found = FindMapTag(m_Contents.tags, name);
    if (found)
        tag = *found;
    return found != nullptr;
}

float SMapTQ3::GetHeightAt(float x, float y, float fallback) const
{
    const SZoneContents& zone = m_Contents;
    // Rounding down matters left of the origin: -0.2 cells becomes column -1 and is refused, where
    // truncation would give column 0.
    const int column = FloatToInt(std::floor((x - zone.origin.x) / zone.cellSize));
    const int row = FloatToInt(std::floor((y - zone.origin.y) / zone.cellSize));
    // After LoadHeader the grid has a size but no cells, so the fallback is returned.
    if (zone.cells.empty() || column < 0 || column >= zone.gridWidth || row < 0 || row >= zone.gridHeight)
        return fallback;

    // The first polygon in the cell's list that covers the point decides, even if another lies
    // higher.
    for (int32_t index : zone.cells[row * zone.gridWidth + column].polygons) {
        const SMapPolygon& polygon = zone.polygons[index];
        if (polygon.kind != SPolygonKind::Fan)
            continue;
        const auto position = [&](std::size_t corner) {
            return zone.vertices[polygon.corners[corner].vertex].position;
        };
        // A fan of five corners is tested as the triangles 0-1-2, 0-2-3 and 0-3-4.
        for (std::size_t i = 2; i < polygon.corners.size(); ++i) {
            if (const auto height = HeightOverTriangle(x, y, position(0), position(i - 1), position(i)))
                return *height;
        }
    }
    return fallback;
}
