// What a texture is made with: the device, the templates and formats that were chosen for its class,
// and the limits of the session. The texture store fills one for each texture that it loads.
#pragma once

#include "platform/surface/pixel_format.h"

struct SD3DStateBlock;

namespace platform {
class Device;
}

// What the renderer decides for a texture. The pointers are borrowed while the texture loads.
struct SD3D6LockSetup {
    platform::Device* device = nullptr;

    // The presets of the three texture classes give the colour key and the best filters allowed.
    const SD3DStateBlock* opaqueTemplate = nullptr;
    const SD3DStateBlock* alphaTemplate = nullptr;
    const SD3DStateBlock* treeTemplate = nullptr;

    platform::PixelFormat alphaFormat{};
    platform::PixelFormat opaqueFormat{};
    platform::PixelFormat treeFormat{};
    platform::PixelFormat backBufferFormat{};

    int minWidth = 4;
    int minHeight = 4;
    int maxWidth = 2048;
    int maxHeight = 2048;
    bool square = false;
    int detailLevel = 0; // 0 full size, 1 half, 2 quarter
    bool allowUnmanaged = true;

    // The hunt session's gfx_defmatpower and gfx_defspecular.
    float defaultMaterialPower = 16.0f;
    bool specular = true;
};
