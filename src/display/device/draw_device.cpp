/*
 * Keeps the state of the display device and a list of the surfaces made through it. SetMode and
 * SetDisplayMode do nothing until Create has succeeded. The list holds its surfaces weakly, so the
 * device can restore them all without keeping any alive. A serial number moves on with each reset
 * and each change of mode, and a surface compares its own copy with it to find out whether it must
 * be made anew.
 */
#include "display/device/draw_device.h"

#include "platform/gpu/display_driver.h"
#include "platform/surface/surface.h"
#include "platform/window/window.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SDXDraw, SObject, kNoSchema);

namespace {

std::optional<platform::DisplayDriver> FindHostDriver(const platform::Guid& guid)
{
    for (platform::DisplayDriver& driver : platform::EnumerateDisplayDrivers()) {
        // A driver without an identifier is matched by a default one, which is what m_DriverGuid
        // holds for the primary display.
        if (driver.guid.value_or(platform::Guid{}) == guid)
            return std::move(driver);
    }
    return std::nullopt;
}

} // namespace

SDXDraw::~SDXDraw() = default;

bool SDXDraw::Create(const platform::Guid& driver)
{
    const platform::Guid wanted = driver; // it may be this object's own, which Release clears
    Release();
    const Operation operation(*this, "Create");
    m_DriverGuid = wanted;
    m_bCreated = wanted == platform::Guid{} || FindHostDriver(wanted);
    return m_bCreated;
}

void SDXDraw::Release()
{
    m_aSurfaces.clear();
    Reset();
}

void SDXDraw::Reset()
{
    m_bCreated = false;
    m_DriverGuid = {};
    m_eMode = CooperativeMode::Exclusive;
    m_pWindow = nullptr;
    m_DisplaySize = {};
    m_uCooperativeStatus = kResultOk;
    // Counts on instead of starting again, so that a surface from before the reset does not match
    // the new serial.
    ++m_uModeSerial;
    ResetStatus();
}

bool SDXDraw::SetMode(CooperativeMode mode, platform::Window* window)
{
    if (!m_bCreated)
        return false;
    m_eMode = mode;
    if (mode != CooperativeMode::Normal && mode != CooperativeMode::Exclusive)
        return true;

    const Operation operation(*this, "SetMode");
    if (mode == CooperativeMode::Exclusive) {
        if (!window)
            return Report(kResultInvalidParams);
        window->SetFullScreen(true);
    }
    // The window is not owned. It must outlive its use here, which ends with the next successful
    // SetMode or with Release.
    m_pWindow = window;
    return Report(kResultOk);
}

bool SDXDraw::SetDisplayMode(int width, int height, int bitsPerPixel, int /*refreshRate*/, int /*flags*/)
{
    if (!m_bCreated)
        return false;
    const Operation operation(*this, "SetDisplayMode");
    const std::optional<platform::DisplayDriver> driver = FindHostDriver(m_DriverGuid);
    if (!driver || std::ranges::count(driver->modes, platform::DisplayMode{width, height, bitsPerPixel}) == 0)
        return Report(kDrawInvalidMode);

    m_DisplaySize = {width, height};
    ++m_uModeSerial;
    if (m_pWindow)
        m_pWindow->SetPictureSize(m_DisplaySize);
    return Report(kResultOk);
}

SSize SDXDraw::GetPictureSize() const
{
    if (m_DisplaySize != SSize{})
        return m_DisplaySize;
    return m_pWindow ? m_pWindow->PictureSize() : platform::Window::kInitialSize;
}

SResultCode SDXDraw::TestCooperativeLevel() const
{
    return m_bCreated ? m_uCooperativeStatus : kResultNotInitialized;
}

bool SDXDraw::RestoreAllSurfaces()
{
    for (const auto& tracked : m_aSurfaces) {
        if (const auto surface = tracked.lock())
            surface->Restore();
    }
    return m_bCreated;
}

void SDXDraw::Track(const std::shared_ptr<platform::Surface>& surface)
{
    // Clearing out dead entries at each addition keeps the list from growing with every surface
    // ever made.
    std::erase_if(m_aSurfaces, [](const auto& tracked) { return tracked.expired(); });
    m_aSurfaces.push_back(surface);
}

std::string SDXDraw::DescribeError() const
{
    return DescribeAs("SDXDraw", GetDDErrorName(GetLastResult()));
}
