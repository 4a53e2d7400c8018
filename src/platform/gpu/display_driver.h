// The host's display as the program lists it: one driver with one 3D device.
#pragma once

#include "platform/gpu/capabilities.h"
#include "platform/guid.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A mode only names the picture's size: whatever the bit count, pictures have the display format.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;

    bool operator==(const DisplayMode&) const = default;
};

struct DeviceInfo {
    std::string name;
    std::string description;
    Guid guid;
    DeviceCapabilities capabilities;
};

struct DisplayDriver {
    std::string description;
    std::string name;
    std::optional<Guid> guid; // none for the primary display
    bool canRenderWindowed = true;
    bool supportsGamma = true;
    std::vector<DisplayMode> modes;
    std::vector<DeviceInfo> devices; // none when the host has no usable graphics context
};

// Opens the window, hidden, if nobody has yet: only its context can tell what the device is.
std::vector<DisplayDriver> EnumerateDisplayDrivers();

} // namespace platform
