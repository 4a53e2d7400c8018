/*
 * Lays textured quads over uneven ground and keeps each in a numbered slot, its description beside
 * its mesh. Setting a decal drops the slot's old link, places four corners on the ground, cuts the
 * quad along the triangles' edges and links the result to the cell under its centre. The ring must
 * be created first. Descriptions and links hold addresses into the entries, so the array must not
 * be resized while a cell refers to it.
 */
#include "world/queries/ground_decals.h"

#include "world/queries/decal_cutter.h"
#include "world/queries/ground_queries.h"
#include "world/queries/object_links.h"
#include "world/textures/texture_object.h"
#include "world/textures/texture_store.h"
#include "world/zone/world_grid.h"

namespace {

constexpr float kLiftAboveGround = 0.2f;
// A texture 64 texels wide at scale 1 gets a half width of 8, so the quad is 16 across, a quarter
// unit a texel.
constexpr float kHalfSizePerTexel = 0.125f;

// The cells from that of the quad's lowest coordinate to the one after its highest.
std::pair<int, int> GetCellRange(const SWorldGrid& grid, std::span<const SD3D6LitVertex> quad, float SVector::*axis,
                                 int cellCount)
{
    const auto toCells = [&](const SD3D6LitVertex& corner) {
        return (corner.position.*axis - grid.GetGridOrigin().*axis) / grid.GetCellSize();
    };
    // The projection only orders the corners, so the two vertices it yields are converted again. A
    // highest coordinate of 4.6 cells gives 5. The clamps keep a quad that hangs over the border
    // within the grid, where BuildMesh dereferences each cell.
    const auto [lowest, highest] = std::ranges::minmax(quad, {}, toCells);
    return {std::clamp(FloatToInt(toCells(lowest)), 0, cellCount - 1),
            std::clamp(FloatToInt(std::ceil(toCells(highest))), 0, cellCount - 1)};
}

void CutAlongEdges(const SWorldGrid& grid, const SD3D6Cell& cell, SDecalCutter& cutter)
{
    for (const SD3D6CellPolygon& polygon : cell.polygons) {
        if (polygon.kind != SPolygonKind::Triangles)
            continue;
        const auto [a, b, c] = GetFirstTriangle(grid, polygon).corners;
        cutter.CutDecalMesh(a, b);
        cutter.CutDecalMesh(b, c);
        cutter.CutDecalMesh(c, a);
    }
}

} // namespace

// An entry's number must fit the description's 16-bit field.
void SGroundDecals::CreateRing(int length)
{
    // With 32 extra slots the last number is at most 32766.
    m_iRingLength = std::clamp(length, 0, INT16_MAX - kExtraSlots);
    m_iCursor = 0;
    m_aEntries = std::vector<Entry>(m_iRingLength + kExtraSlots);
}

void SGroundDecals::Clear()
{
    // Assigning a new vector gives the memory back, which clear() would not. Nothing is unlinked
    // here.
    m_aEntries = std::vector<Entry>();
    m_iRingLength = m_iCursor = 0;
}

void SGroundDecals::SetDecal(const ActorDesc& decal, int32_t tag, int32_t slot)
{
    const SD3D6Lock* texture = m_Parts.textures.Find(decal.textureIndex);
    if (!texture || !m_Parts.grid.IsLoaded() || slot < kNextSlot || slot >= std::ssize(m_aEntries))
        return;

    // The cursor moves only after the checks above, so a refused decal uses up no slot. A named
    // slot leaves the cursor alone.
    const auto index = static_cast<int16_t>(slot == kNextSlot ? TakeNextSlot() : slot);
    auto& [description, mesh] = m_aEntries[index];
    // Must come before the description is overwritten, as the old position tells which cell holds
    // the link.
    m_rLinks.Unlink(&description, description.position.x, description.position.z);

    const float halfWidth = texture->GetAuthoredWidth() * decal.scale * kHalfSizePerTexel;
    const float halfDepth = texture->GetAuthoredHeight() * decal.scale * kHalfSizePerTexel;
    const Quad quad = LayQuad(decal, halfWidth, halfDepth);
    BuildMesh(quad, mesh);
    mesh.entryIndex = index;
    description = {.particleData = static_cast<SParticleMesh*>(&mesh),
                   .flags = ActorDesc::Draw,
                   .groupValue = decal.groupValue,
                   .decalD = decal.decalD,
                   .decalE = decal.decalE,
                   .textureIndex = decal.textureIndex,
                   .particleCount = decal.particleCount,
                   .position = FindCentre(quad, halfWidth, halfDepth),
                   .angles = decal.angles,
                   .scale = decal.scale,
                   .kind = ActorDesc::Kind::Particles,
                   .subKind = ActorDesc::Mesh,
                   .faceIndex = index,
                   .parentTagIndex = 0,
                   .decalTag = tag};
    m_rLinks.Link(&description, 0, description.position.x, description.position.z);
}

int SGroundDecals::TakeNextSlot()
{
    // In a ring of 100 whose first three decals are lasting, the next round runs from 3 to 99. A
    // lasting decal behind a passing one is overwritten like any other. If all are lasting, the
    // round starts at 0.
    if (m_iCursor >= m_iRingLength) {
        const std::span ring = std::span(m_aEntries).first(m_iRingLength);
        const auto passing =
            std::ranges::find_if(ring, [](const Entry& entry) { return entry.description.decalTag != kLastingTag; });
        m_iCursor = passing == ring.end() ? 0 : static_cast<int>(passing - ring.begin());
    }
    return m_iCursor++;
}

// The top of the picture points along the yaw. A pitch of exactly half a turn flips it from left to right.
SGroundDecals::Quad SGroundDecals::LayQuad(const ActorDesc& decal, float halfWidth, float halfDepth) const
{
    constexpr float kQuarterTurn = 1.5707f;
    constexpr float kNearEdge = 0.005f, kFarEdge = 0.995f;

    // At a yaw of 0 this is a quarter turn backward: the corners at -halfWidth, where v is near 0,
    // land toward +z.
    const SSinCos turn = SinCos(-(decal.angles.y + kQuarterTurn));
    const bool mirrored = decal.angles.x == kPi;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const bool secondColumn = i % 2, secondRow = i / 2;
        const float x = secondColumn ? halfWidth : -halfWidth;
        const float z = secondRow ? halfDepth : -halfDepth;
        // PlaceOnGround copies u and v into the second pair, so both must be set before it runs.
        quad[i].u = secondRow != mirrored ? kFarEdge : kNearEdge;
        quad[i].v = secondColumn ? kFarEdge : kNearEdge;
        m_rGround.PlaceOnGround(turn.cosine * x - turn.sine * z + decal.position.x,
                                turn.cosine * z + turn.sine * x + decal.position.z, quad[i]);
        quad[i].position.y += kLiftAboveGround;
    }
    return quad;
}

// Pulled in from the border, so that the decal always has a cell.
SVector SGroundDecals::FindCentre(const Quad& quad, float halfWidth, float halfDepth) const
{
    // Only x and z of the mean are used; the ground's height in the middle can differ from the
    // corners' average.
    const SVector mean = (quad[0].position + quad[1].position + quad[2].position + quad[3].position) / 4.0f;
    const SVector margin{halfWidth, 0.0f, halfDepth};
    const SVector least = m_Parts.grid.GetGridOrigin() + margin;
    const SVector most = m_Parts.grid.GetGridExtent() - margin;
    // Not std::clamp, which needs ordered bounds: in a grid from 0 to 10, a half width of 6 gives
    // 6 and 4, and the upper bound wins.
    const float x = std::min(std::max(mean.x, least.x), most.x);
    const float z = std::min(std::max(mean.z, least.z), most.z);
    return {x, m_rGround.GetGroundHeight(x, z) + kLiftAboveGround, z};
}

void SGroundDecals::BuildMesh(const Quad& quad, SD3D6DecalMesh& mesh) const
{
    constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

    const SWorldGrid& grid = m_Parts.grid;
    const auto [firstX, lastX] = GetCellRange(grid, quad, &SVector::x, grid.GetWidth());
    const auto [firstZ, lastZ] = GetCellRange(grid, quad, &SVector::z, grid.GetHeight());
    SDecalCutter cutter(quad);
    for (int z = firstZ; z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x)
            CutAlongEdges(grid, *grid.FindCell(x, z), cutter);
    }

    mesh.ownVertices.assign(cutter.GetVertices().begin(), cutter.GetVertices().end());
    mesh.ownIndices.assign(cutter.GetIndices().begin(), cutter.GetIndices().end());
    for (SD3D6LitVertex& vertex : mesh.ownVertices)
        vertex.color = kOpaqueWhite;
    mesh.vertexCount = static_cast<int16_t>(mesh.ownVertices.size());
    mesh.triangleCount = static_cast<int16_t>(mesh.ownIndices.size() / 3);
    // Taken after the arrays are filled, as assigning may move their storage.
    mesh.vertices = mesh.ownVertices.data();
    mesh.indices = mesh.ownIndices.data();
}
