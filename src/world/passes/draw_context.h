// What the object pass needs to know, besides an object's description, to draw it.
#pragma once

#include "world/geometry/placement.h"

#include <optional>

class SCamera;

// The camera, as the depth keys of a frame see it.
struct SFrameView {
    SFrameView() = default;
    explicit SFrameView(const SCamera& camera);

    // Negative in front of the camera: the farther, the smaller.
    float GetDepthKey(const SVector& point) const { return (position - point).Dot(viewDirection); }

    SVector position;
    SVector angles;
    // Only for the keys: it is the true forward vector just while the camera is level or looks along z.
    SVector viewDirection;
    SVector right; // level, for upright sprites
};

struct SD3D6DrawContext {
    SPlacement parent;
    SFrameView view;
    bool blendFrames = true;
    std::optional<float> waterLevel; // of the object's cell
    SVector rootPosition;            // the object pass writes it
};
