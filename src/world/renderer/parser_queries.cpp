/*
 * Answers questions about the ground, trees and objects of the world, and changes them, through
 * the helpers in m_pQueries. Points on the ground are given as x and z, trees as a cell and an
 * index within it, and linked objects either by cell or by position. Most methods only pack their
 * arguments and forward them; the others turn a missing polygon, tree or cell into a value that
 * the caller can test. AddModelDecal also reads the textures and settings in m_pParts.
 */
#include "world/geometry/tag_transform.h"
#include "world/queries/model_decals.h"
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/renderer_parts.h"
#include "world/renderer/world_queries.h"

// The ground -------------------------------------------------------------------------------------

uint16_t SD3D6Parser::GetGroundMaterial(float x, float z) const
{
    const SD3D6CellPolygon* polygon = m_pQueries->ground.FindGroundPolygon(x, z);
    // The index is turned into an unsigned number, so a stored -1 would come back as 65535. Where
    // no polygon lies under the point the answer is kNoMaterial.
    return polygon ? static_cast<uint16_t>(polygon->textureIndex) : kNoMaterial;
}

bool SD3D6Parser::SetGroundMaterial(float x, float z, int16_t material)
{
    // The texture belongs to the polygon, so the change shows over its whole area and not just at
    // the point asked for. False means that no polygon was found and nothing was written.
    SD3D6CellPolygon* polygon = m_pQueries->ground.FindGroundPolygon(x, z);
    if (polygon)
        polygon->textureIndex = material;
    return polygon != nullptr;
}

float SD3D6Parser::GetGroundHeight(double x, double z) const
{
    // Set-up uses this method too, for planting trees and placing map objects, so those get the
    // same ground as actors do. The other height queries below also ask as Actors.
    return m_pQueries->ground.GetGroundHeight(x, z, SGroundAsker::Actors);
}

void SD3D6Parser::GetGroundTexCoord(double x, double z, double& u, double& v) const
{
    m_pQueries->ground.GetGroundTexCoord(x, z, u, v);
}

double SD3D6Parser::GetSurfaceHeight(double x, double z) const
{
    return m_pQueries->ground.GetSurfaceHeight(x, z, SGroundAsker::Actors);
}

void SD3D6Parser::GetGroundAndWaterHeight(double x, double z, double& ground, double& water) const
{
    m_pQueries->ground.GetGroundAndWaterHeight(x, z, ground, water, SGroundAsker::Actors);
}

// Trees and cells --------------------------------------------------------------------------------

bool SD3D6Parser::IsTreeVisible(uint16_t cell, uint8_t tree, int all, int spriteDensity, int modelDensity) const
{
    // The flag arrives as an int, and any value but 0 counts as true.
    return m_pQueries->trees.IsVisible({cell, tree}, all != 0, spriteDensity, modelDensity);
}

uint8_t SD3D6Parser::GetTreeCount(uint16_t cell) const
{
    return m_pQueries->trees.GetCount(cell);
}

int16_t SD3D6Parser::GetTreeKind(uint16_t cell, uint8_t tree) const
{
    const SD3D6TreeInstance* found = m_pQueries->trees.Find({cell, tree});
    // A missing tree gives kNoTree, so a caller can compare kinds without first checking that the
    // tree exists.
    return found ? found->kind : SD3D6TreeInstance::kNoTree;
}

int16_t SD3D6Parser::GetTreeTexture(uint16_t cell, uint8_t tree) const
{
    return m_pQueries->trees.GetTexture({cell, tree});
}

// The list is emptied before the lookup, so entries from an earlier call do not survive even a
// failure. -1 means that the lookup failed, while 0 means that it succeeded and found no textures.
int SD3D6Parser::GetTreeTextures(std::vector<int16_t>& textures, uint16_t cell, uint8_t tree) const
{
    textures.clear();
    return m_pQueries->trees.GetTextures({cell, tree}, textures) ? static_cast<int>(textures.size()) : -1;
}

// When there is no such tree x and z keep their old values, and nothing reports it, so the caller
// must give them a start value that it can recognise.
void SD3D6Parser::GetTreePosition(uint16_t cell, uint8_t tree, float& x, float& z) const
{
    if (const SD3D6TreeInstance* found = m_pQueries->trees.Find({cell, tree})) {
        x = found->position.x;
        z = found->position.z;
    }
}

float SD3D6Parser::GetTreeHeight(uint16_t cell, uint8_t tree) const
{
    return m_pQueries->trees.GetHeight({cell, tree});
}

float SD3D6Parser::GetTreeRadius(uint16_t cell, uint8_t tree) const
{
    return m_pQueries->trees.GetRadius({cell, tree});
}

bool SD3D6Parser::ShowTree(uint16_t cell, uint8_t tree, bool show)
{
    return m_pQueries->trees.Show({cell, tree}, show);
}

void SD3D6Parser::SetTreeKind(uint16_t cell, uint8_t tree, int16_t kind)
{
    m_pQueries->trees.SetKind({cell, tree}, kind);
}

uint8_t SD3D6Parser::GetCellFlag(uint16_t cell) const
{
    const SD3D6Cell* found = m_pQueries->trees.FindCell(cell);
    // An unknown cell reads as 255, which is also a value that a real cell's flag can hold.
    return found ? found->flag : UINT8_MAX;
}

void SD3D6Parser::SetCellFlag(uint16_t cell, uint8_t value)
{
    // A value for an unknown cell is dropped without notice.
    if (SD3D6Cell* found = m_pQueries->trees.FindCell(cell))
        found->flag = value;
}

// Objects in the scene ---------------------------------------------------------------------------

int SD3D6Parser::GetObjectsInCells(uint8_t cellX, uint8_t cellZ, uint8_t radius, std::vector<ActorDesc*>& found,
                                   bool raw)
{
    // Results of an earlier search are removed first, so the count returned is that of this search
    // alone.
    found.clear();
    m_pQueries->links.Gather({cellX, cellZ}, radius, raw, found);
    return static_cast<int>(found.size());
}

void SD3D6Parser::LinkObjectToCell(void* object, uint8_t flags, int16_t cellX, int16_t cellZ)
{
    m_pQueries->links.LinkToCell(object, flags, {cellX, cellZ});
}

bool SD3D6Parser::UnlinkObjectFromCell(void* object, int16_t cellX, int16_t cellZ)
{
    return m_pQueries->links.UnlinkFromCell(object, {cellX, cellZ});
}

// The object comes as an untyped pointer and its position is not read here, so the caller has to
// name the cell it leaves as well as the one it enters. The same holds for MoveObject with
// positions.
bool SD3D6Parser::MoveObjectBetweenCells(void* object, int16_t fromX, int16_t fromZ, int16_t toX, int16_t toZ)
{
    return m_pQueries->links.MoveBetweenCells(object, {fromX, fromZ}, {toX, toZ});
}

void SD3D6Parser::LinkObject(void* object, uint8_t flags, double x, double z)
{
    m_pQueries->links.Link(object, flags, x, z);
}

bool SD3D6Parser::UnlinkObject(void* object, double x, double z)
{
    return m_pQueries->links.Unlink(object, x, z);
}

bool SD3D6Parser::MoveObject(void* object, double fromX, double fromZ, double toX, double toZ)
{
    return m_pQueries->links.Move(object, fromX, fromZ, toX, toZ);
}

// Traces and decals ------------------------------------------------------------------------------

void SD3D6Parser::ClearCellMarks()
{
    m_pParts->grid.ClearCellMarks();
}

bool SD3D6Parser::TraceSegment(const SVector& target, const SVector& origin, float nearSize, float farSize,
                               int32_t flags)
{
    return m_pQueries->tracer.TraceSegment(target, origin, nearSize, farSize, flags);
}

void SD3D6Parser::SetDecal(const ActorDesc& decal, int32_t, int32_t tag, int32_t slot)
{
    m_pQueries->decals.SetDecal(decal, tag, slot);
}

bool SD3D6Parser::AddModelDecal(ActorDesc* object, int16_t texture, const SVector& first, const SVector& second,
                                float size, float spin)
{
    // The test for null must come first, because IsActorOrMapModel is given the object itself. A
    // texture index that the store cannot find is refused as well.
    if (!object || !IsActorOrMapModel(*object) || !m_pParts->textures.Find(texture))
        return false;
    const SRenderSettings& settings = m_pParts->settings;
    // The model view has an animation quality of its own; any other session type uses the hunt's.
    const int32_t animationQuality = m_State.sessionType == SSessionType::ModelView
                                         ? settings.modelView.animationQuality
                                         : settings.hunt.animationQuality;
    // Quality 0 turns frame blending off, and any other value turns it on. The size is doubled on
    // the way: 1.5 is passed on as 3.0. The true returned below means that the arguments were
    // accepted, not that the decal met a surface.
    ProjectModelDecal({.object = object, .blendFrames = animationQuality != 0},
                      {texture, first, second, 2.0f * size, spin});
    return true;
}
