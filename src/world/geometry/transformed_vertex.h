// A model's vertex as the object pass has placed it in the world for this frame.
#pragma once

#include "core/math/vector.h"

struct SD3D6TransformedVertex {
    SVector position;
    SVector normal; // not renormalised
};
