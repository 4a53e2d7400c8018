// What the display manager tells the renderer about the display. The back-end keeps a copy.
#pragma once

#include <cstdint>

class SDXDraw;

namespace platform {
class Surface;
struct Guid;
} // namespace platform

// All four pointers must be given; what they point to must outlive the back-end.
struct SParserDevice {
    SDXDraw* display = nullptr;
    platform::Surface* frontSurface = nullptr;
    platform::Surface* renderTarget = nullptr; // a back surface
    const platform::Guid* deviceGuid = nullptr;
    int32_t depthBits = 32;
    int32_t stencilBits = 8;
    bool tryTransformAndLighting = false;
};
