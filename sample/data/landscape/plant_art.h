// The upright pictures of trees, bushes and grass, standing on the middle of their bottom edge.
#pragma once

#include "sample/data/landscape/area.h"
#include "sample/data/tools/painter.h"

#include <span>

namespace sample {

// In the order of a zone's sprite tree kinds.
enum class Plant { Spruce, Pine, Oak, Maple, Birch, Bush, Grass, Snag };

struct PlantKind {
    const char* name;
    int width, height;       // texels
    float shortest, tallest; // metres
    void (*paint)(Painter&, Season);
    bool sways = true;
};

// By Plant.
std::span<const PlantKind> PlantKinds();

} // namespace sample
