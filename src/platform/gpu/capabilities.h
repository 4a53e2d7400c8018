// What a 3D device can do.
#pragma once

#include "platform/gpu/states.h"

#include <span>

namespace platform {

// The defaults are what every host offers.
struct DeviceCapabilities {
    bool hardwareRasterization = true;
    bool transformAndLighting = true;
    bool renders16Bit = true;
    bool renders32Bit = true;

    // Off where the host lacks it or would have to compute it on the processor.
    bool anisotropicFiltering = false;
    bool linearMipFiltering = true;

    bool tableFog = true;
    bool vertexFog = true;
    bool rangeFog = true;
    bool wFog = true; // table fog goes by the distance along the view, not by the depth buffer
    bool zFog = false;

    bool modulate2X = true;
    bool dotProduct3 = true;
    int textureStages = kTextureStageCount;
    int simultaneousTextures = kTextureStageCount;
};

struct DepthFormat {
    int depthBits = 0; // of a whole pixel, the stencil bits included
    int stencilBits = 0;

    bool operator==(const DepthFormat&) const = default;
};

// The formats that a depth buffer can have.
std::span<const DepthFormat> DepthFormats();

} // namespace platform
