// SFrameParts, what a frame's picture depends on, summed up in parts that change it in different places: so
// that a pass whose picture differs from the last one only by the world pass's scene or by the cursor draws
// again only where those can have changed it. SGraphics makes one for each pass that its screen can describe.
#pragma once

#include "core/math/geometry.h"

#include <cstdint>

struct SFrameParts {
    uint64_t windows = 0; // the window tree and all else that may change any pixel
    uint64_t scene = 0;   // the world pass's scene, 0 without a world pass
    SRect reach;          // where the world pass can draw
    uint64_t cursor = 0;  // its image and its place
    SRect cursorArea;     // where it is drawn; empty where it is not

    bool operator==(const SFrameParts&) const = default;
};

// Where a pass draws the windows again, inside the target's bounds, before it draws the world pass or not.
struct SFrameChange {
    SRect area;
    bool worldPass = false;
};

// From the picture of `before` to that of `now`. `passArea` is where that picture holds what the world pass
// drew, and `drawnOver` whether anything was drawn over the pass after it: then what lies under the pass's new
// drawing is not known to be the windows' picture, and the whole reach is drawn again with it.
SFrameChange ChangeBetween(const SFrameParts& before, const SFrameParts& now, const SRect& passArea, bool drawnOver,
                           const SRect& bounds);
