// Plants a zone's trees. Every player of an online hunt must get the same forest from the same seeds,
// so each random draw here counts, also the ones that are thrown away.
#pragma once

#include <functional>

class SWorldGrid;
struct SZoneContents;

using SGroundHeightQuery = std::function<float(float x, float z)>;

// Replaces the trees of all cells. Reseeds the program's random numbers.
void PlantTrees(const SZoneContents& zone, SWorldGrid& grid, const SGroundHeightQuery& groundHeight);
