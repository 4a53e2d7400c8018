// The ground under a shadow: where a ray of light comes down, and which triangles the shadow covers.
#pragma once

#include "world/shadows/shadow_caster.h"

class SWorldGrid;
struct SD3D6ShadowSlot;

// False when the caster has that triangle already and, if there is a point, has it within a unit.
bool AddShadowHit(const SWorldGrid& grid, SD3D6ShadowCaster& caster, const SD3D6CellPolygon& polygon,
                  std::array<int32_t, 3> corners, const SVector* point);

// Adds the first new hit of the line on ground or water within the distance. Failing that, it takes
// the ground at that distance on the level.
bool TraceShadowToGround(const SWorldGrid& grid, const SVector& point, const SVector& direction,
                         float maxDistanceSquared, SD3D6ShadowCaster& caster);

// Adds the ground triangles in the cells of the caster's ground box that its planes do not clip away.
void CollectShadowTriangles(const SWorldGrid& grid, SD3D6ShadowCaster& caster);

// From the caster's hits and its shadow matrix.
void BuildShadowMesh(const SWorldGrid& grid, const SD3D6ShadowCaster& caster, SD3D6ShadowSlot& slot);
