// What a world answers about the ground and the water: heights, cells and the ground's tags.
#include "actors/scene/actor_world.h"

#include "world/renderer/parser.h"
#include "world/textures/texture_object.h"

#include <algorithm>

namespace {

// TestCellsAround counts water only above this depth, so a tiny remainder from converting the
// heights does not make a cell wet.
constexpr double kLeastWaterDepth = 0.0001;

// The first region with a value wins, and regions that lack the key are passed over. A null
// texture gives an empty string. With onlyHit, HitTestRegions must have run on the texture before.
std::string FindRegionTag(const STexInfo* texture, std::string_view key, bool onlyHit)
{
    for (int index = 0; texture && index < texture->GetRegionCount(); ++index) {
        const STexRegion& region = *texture->GetRegion(index);
        if (onlyHit && !region.WasHit())
            continue;
        if (std::string value = region.GetTagString(key); !value.empty())
            return value;
    }
    return {};
}

} // namespace

// Doubles as the null check: code that has passed it uses m_pRenderer directly.
bool SActorWorld::IsHunt() const
{
    return m_pRenderer && m_pRenderer->GetSessionType() == SSessionType::Hunt;
}

// Takes zone units and includes both edges. With 128 cells of 4 units, x = 512 is on the map,
// although 512 / 4 = 128 is no cell to IsCell.
bool SActorWorld::IsOnMap(double x, double z) const
{
    if (!IsHunt())
        return false;
    const double cellSize = m_pRenderer->GetZoneCellSize();
    return x >= 0.0 && x <= m_pRenderer->GetGridWidth() * cellSize && z >= 0.0 &&
           z <= m_pRenderer->GetGridHeight() * cellSize;
}

// Needs a renderer, which FindPlacement makes sure of through IsHunt.
double SActorWorld::GetMapArea() const
{
    const double cellSize = m_pRenderer->GetZoneCellSize();
    return m_pRenderer->GetGridWidth() * cellSize * m_pRenderer->GetGridHeight() * cellSize;
}

// Heights ----------------------------------------------------------------------------------------

double SActorWorld::GroundHeightAt(SActor* actor) const
{
    return actor ? GroundHeightAt(GetEyeOf(actor)) : 0.0;
}

double SActorWorld::GroundHeightAt(const SVector& point) const
{
    return GroundHeight(point.x, point.z);
}

// The answer is also 0.0 off the map and outside a hunt, so it does not prove that there is ground
// at that height. The renderer has its own units, hence kUnit on the way in and out.
double SActorWorld::GroundHeight(double x, double z) const
{
    return IsOnMap(x, z) ? m_pRenderer->GetGroundHeight(x * kUnit, z * kUnit) / kUnit : 0.0;
}

double SActorWorld::SecondHeightAt(SActor* actor) const
{
    return actor ? SecondHeightAt(GetEyeOf(actor)) : 0.0;
}

double SActorWorld::SecondHeightAt(const SVector& point) const
{
    return SecondHeight(point.x, point.z);
}

double SActorWorld::SecondHeight(double x, double z) const
{
    return IsOnMap(x, z) ? m_pRenderer->GetSurfaceHeight(x * kUnit, z * kUnit) / kUnit : 0.0;
}

// Uses the actor's position, not its eye as GroundHeightAt does. A null or carried actor gets a
// cleared pair.
void SActorWorld::HeightRangeAt(const SActor* actor, SHeightPair& heights) const
{
    heights = {};
    if (actor && !actor->GetParent())
        HeightRangeAt(actor->m_vPosition, heights);
}

void SActorWorld::HeightRangeAt(const SVector& point, SHeightPair& heights) const
{
    HeightRange(point.x, point.z, heights);
}

void SActorWorld::HeightRange(double x, double z, SHeightPair& heights) const
{
    // Cleared first, so that a point off the map does not leave the caller's former heights in
    // place.
    heights = {};
    if (!IsOnMap(x, z))
        return;
    m_pRenderer->GetGroundAndWaterHeight(x * kUnit, z * kUnit, heights.ground, heights.water);
    heights.ground /= kUnit;
    heights.water /= kUnit;
}

bool SActorWorld::ClipToGround(SActor* actor) const
{
    if (!actor)
        return false;
    // A carried actor counts as clipped and is not moved.
    return actor->GetParent() ||
           ClipToGround(actor->m_vPosition, actor->Has(SMovementFlag::Flying), actor->Has(SActorFlag::ClipToGround),
                        actor->Has(SActorFlag::ClipToWater));
}

// Water is tried first, and ground only if the water did not take the point. A walker is set on
// the height from above or below; a flyer is only lifted. Flying at y 3 over water at 4, it goes
// up to 4. At y 5 with ground at 2 it stays, and the result is false.
bool SActorWorld::ClipToGround(SVector& point, bool flying, bool ground, bool water) const
{
    SHeightPair heights;
    HeightRangeAt(point, heights);
    const auto restOn = [&](double height) {
        const bool rests = !flying || point.y < height;
        if (rests)
            point.y = static_cast<float>(height);
        return rests;
    };
    return (water && restOn(heights.water)) || (ground && restOn(heights.ground));
}

// Cells ------------------------------------------------------------------------------------------

int SActorWorld::ToCells(float length) const
{
    return IsHunt() ? FloatToInt(length / m_pRenderer->GetZoneCellSize()) : 0;
}

bool SActorWorld::IsCell(int cellX, int cellZ) const
{
    return cellX >= 0 && cellX < m_pRenderer->GetGridWidth() && cellZ >= 0 && cellZ < m_pRenderer->GetGridHeight();
}

// The cast keeps the low eight bits: cells 0 to 255 come through, and 256 becomes 0.
uint8_t SActorWorld::CellX(const SVector& point) const
{
    return static_cast<uint8_t>(ToCells(point.x));
}

uint8_t SActorWorld::CellX(SActor* actor) const
{
    return CellX(GetEyeOf(actor));
}

uint8_t SActorWorld::CellZ(const SVector& point) const
{
    return static_cast<uint8_t>(ToCells(point.z));
}

uint8_t SActorWorld::CellZ(SActor* actor) const
{
    return CellZ(GetEyeOf(actor));
}

int SActorWorld::CellIndex(uint8_t cellX, uint8_t cellZ) const
{
    // Cells are numbered row by row: in a grid 128 wide, cell (3, 2) is 3 + 2 * 128 = 259.
    return m_pRenderer ? cellX + cellZ * m_pRenderer->GetGridWidth() : 0;
}

int SActorWorld::CellIndex(const SVector& point) const
{
    return CellIndex(CellX(point), CellZ(point));
}

int SActorWorld::CellIndex(SActor* actor) const
{
    return CellIndex(GetEyeOf(actor));
}

bool SActorWorld::TestCellsAround(const SVector& point, float radius) const
{
    if (!IsHunt())
        return false;
    const double cellSize = m_pRenderer->GetZoneCellSize();
    // A reach of 1 takes 3 by 3 samples. A reach of -1 leaves both loops empty, and the answer is
    // false.
    const int reach = std::clamp(ToCells(radius), -1, kMaxReach);
    // Held as int, so that subtracting the reach can go below 0 without wrapping.
    const int cellX = CellX(point);
    const int cellZ = CellZ(point);
    for (int x = cellX - reach; x <= cellX + reach; ++x) {
        for (int z = cellZ - reach; z <= cellZ + reach; ++z) {
            // Half a cell BEFORE the cell's corner, which is the middle of its neighbour.
            SHeightPair heights;
            // With cells of 4 units, x = 10 is sampled at 9.5 * 4 = 38. Samples off the map get
            // cleared heights, so the loops need no bounds check.
            HeightRange((x - 0.5) * cellSize, (z - 0.5) * cellSize, heights);
            if (heights.WaterDepth() > kLeastWaterDepth)
                return true;
        }
    }
    return false;
}

bool SActorWorld::TestCellsAround(SActor* actor, float radius) const
{
    return actor && TestCellsAround(GetEyeOf(actor), radius);
}

// Tags -------------------------------------------------------------------------------------------

int SActorWorld::GroundInfoAt(SActor* actor, std::string_view key, char* text, int size) const
{
    return actor ? GroundInfoAt(GetEyeOf(actor), key, text, size) : CopyToBuffer({}, text, size);
}

int SActorWorld::GroundInfoAt(const SVector& point, std::string_view key, char* text, int size) const
{
    return GroundInfo(point.x, point.z, key, text, size);
}

int SActorWorld::GroundInfo(double x, double z, std::string_view key, char* text, int size) const
{
    if (!IsHunt())
        return CopyToBuffer({}, text, size);
    double u = 0.0, v = 0.0;
    m_pRenderer->GetGroundTexCoord(x * kUnit, z * kUnit, u, v);
    const uint16_t material = m_pRenderer->GetGroundMaterial(float(x * kUnit), float(z * kUnit));
    return GroundMaterialInfo(material, u, v, key, text, size);
}

// There is no hit test here, so any region of the texture may answer.
int SActorWorld::GroundTextureInfo(int16_t texture, std::string_view key, char* text, int size) const
{
    return CopyToBuffer(FindRegionTag(m_pRenderer ? m_pRenderer->GetTexture(texture) : nullptr, key, false), text,
                        size);
}

int SActorWorld::GroundMaterialInfo(uint16_t material, double u, double v, std::string_view key, char* text,
                                    int size) const
{
    // The cast makes the number signed for GetTexture: 65535 turns into -1.
    SD3D6Lock* texture = m_pRenderer ? m_pRenderer->GetTexture(static_cast<int16_t>(material)) : nullptr;
    if (texture)
        texture->HitTestRegions(static_cast<float>(u), static_cast<float>(v));
    return CopyToBuffer(FindRegionTag(texture, key, true), text, size);
}
