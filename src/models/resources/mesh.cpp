/*
 * Loads mesh geometry from a file and derives its range of heights and its footprint. The archive
 * carries the file name but not the geometry, so LoadFromDirectory needs the name set first, by
 * Serialize or SetFileName. ReadGeometry replaces vertices and faces together, and only after both
 * have been read. The derived values are computed after that, so after a failed read they still
 * belong to the geometry that was kept.
 */
#include "models/resources/mesh.h"

#include "core/archive/archive.h"
#include "core/files/file_system.h"
#include "core/resources/resource_visitor.h"
#include "platform/files/file.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SMesh, SResource, 1);

namespace {

constexpr std::array<char, 4> kSignature{'D', '2', 'M', 'S'};
// The minimum lies above the maximum, so the first value included replaces both: 5 gives {5, 5}. A
// mesh without vertices keeps this as its range.
constexpr SMesh::Range kEmptyRange{2147483648.0f, -2147483648.0f};
constexpr int kFootprintAngleCount = 4;
// In radians. The angles tried are 0, 22, 44 and 66 degrees.
constexpr double kFootprintAngleStep = 22 * 3.141592 / 180;

void Include(SMesh::Range& range, float value)
{
    range = {std::min(range.minimum, value), std::max(range.maximum, value)};
}

SMesh::Corner Turned(float x, float y, double angle)
{
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    return {static_cast<float>(x * cosine - y * sine), static_cast<float>(x * sine + y * cosine)};
}

// The bounds of the vertices after they have been turned by the angle.
struct TurnedBounds {
    double angle = 0.0;
    SMesh::Range x = kEmptyRange;
    SMesh::Range y = kEmptyRange;

    float Area() const { return (x.maximum - x.minimum) * (y.maximum - y.minimum); }
};

// Turns all vertices by each angle, takes their upright bounds, and turns the corners of the
// smallest bounds back by the opposite angle. An upright 2 by 1 rectangle has area 2 at 0 degrees
// but about 2.23 * 1.68 = 3.74 at 22, so 0 is chosen.
std::array<SMesh::Corner, 4> FindFootprint(const std::vector<SVector>& vertices)
{
    std::array<TurnedBounds, kFootprintAngleCount> candidates;
    for (int i = 0; i < kFootprintAngleCount; ++i) {
        TurnedBounds& bounds = candidates[i];
        bounds.angle = i * kFootprintAngleStep;
        for (const SVector& vertex : vertices) {
            const SMesh::Corner turned = Turned(vertex.x, vertex.y, bounds.angle);
            Include(bounds.x, turned.x);
            Include(bounds.y, turned.y);
        }
    }
    // Of equal areas the first is taken, which is the one with the smallest angle.
    const auto [angle, x, y] = *std::ranges::min_element(candidates, {}, &TurnedBounds::Area);
    return {Turned(x.minimum, y.minimum, -angle), Turned(x.maximum, y.minimum, -angle),
            Turned(x.maximum, y.maximum, -angle), Turned(x.minimum, y.maximum, -angle)};
}

} // namespace

void SMesh::Serialize(SArchive& archive)
{
    SResource::Serialize(archive);
    archive.Transfer(m_iValueA, m_sSecondName, m_sFileName, m_aBytes, m_aValuesBToE, m_iValueP);
}

bool SMesh::LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context)
{
    if (searchPaths.empty())
        return false;
    LoadFromDirectory(searchPaths.front(), context);
    return true;
}

bool SMesh::LoadFromDirectory(std::string_view directory, SLoadContext)
{
    // The directory is kept even when the read below fails.
    m_sDirectory = directory;
    // The name comes from the catalog's entry, and leads nowhere outside the game.
    if (!ReadGeometry(SFileSystem::JoinInside(m_sDirectory, m_sFileName)))
        return false;

    m_oZRange = kEmptyRange;
    for (const SVector& vertex : m_aVertices)
        Include(m_oZRange, vertex.z);
    m_aFootprint = FindFootprint(m_aVertices);
    return true;
}

bool SMesh::ReadGeometry(std::string_view path)
{
    try {
        platform::File file(path);
        SArchive archive(file, SArchive::Mode::Load);
        if (archive.Read<std::array<char, 4>>() != kSignature)
            return false;
        const auto [vertexCount, faceCount] = archive.Read<std::array<uint32_t, 2>>();
        // An exception in either transfer leaves the members untouched, since only these locals
        // have been filled.
        std::vector<SVector> vertices;
        std::vector<Face> faces;
        archive.TransferElements(vertices, vertexCount);
        archive.TransferElements(faces, faceCount);
        m_aVertices = std::move(vertices);
        m_aFaces = std::move(faces);
        return true;
    } catch (const platform::FileError&) {
        return false;
    } catch (const SArchiveException&) {
        return false;
    }
}

int SMesh::Accept(SResourceVisitor& visitor)
{
    return visitor.VisitMesh(*this);
}
