/*
 * Builds the list anew at each call, pairing the host's sizes with both bit counts and asking the
 * graphics context for the one device.
 */
#include "platform/gpu/display_driver.h"

#include "platform/gpu/gl/context.h"
#include "platform/window/desktop.h"

namespace platform {
namespace {

// The names that the program's default choice and its settings look for.
constexpr const char* kDriverName = "display";
constexpr const char* kDeviceName = "Direct3D HAL";

constexpr Guid kDeviceGuid{0x7B1D40C5, 0x52E9, 0x4A6B, {0x9C, 0x31, 0x0E, 0xD8, 0x64, 0xA7, 0x2F, 0x53}};

} // namespace

std::vector<DisplayDriver> EnumerateDisplayDrivers()
{
    DisplayDriver driver{.description = "Desktop", .name = kDriverName};
    for (const Size size : HostSizes()) {
        for (const int bitsPerPixel : {16, 32})
            driver.modes.push_back({size.width, size.height, bitsPerPixel});
    }
    // Without a context the driver is still listed with its modes, and the empty device list tells
    // the caller that there is no 3D.
    if (const GlContext* context = GlContext::Get())
        driver.devices.push_back({kDeviceName, context->RendererName(), kDeviceGuid, context->Capabilities()});
    return {driver};
}

} // namespace platform
