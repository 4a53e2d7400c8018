/*
 * Turns the host's display drivers into a tree of drivers, devices and modes, and keeps a choice
 * within it. Enumerate builds the tree through MakeDriver and MakeDevice, then SelectDefault makes
 * a first choice by way of Select. A driver owns its modes and devices; the selections and each
 * device's mode list are plain pointers into the same tree, valid until the next Enumerate. The
 * choice is stored in levels: the driver in this object, the device in its driver, the mode in its
 * device.
 */
#include "display/device/draw_drivers.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SDXDrawDrivers, SObject, kNoSchema);

namespace {

constexpr platform::DisplayMode kDefaultMode{640, 480, 16};
constexpr std::string_view kPrimaryDriver = "display";

// The first item that passes the test, or null. The items are pointers of any kind.
template <class Items, class Test>
auto FindFirst(const Items& items, Test test)
{
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return test(*item); });
    // One dereference gives the stored pointer, raw or unique, and the second the object, whose
    // address goes back as a plain pointer that owns nothing.
    return found == items.end() ? nullptr : &**found;
}

bool CanRenderTo(const platform::DeviceCapabilities& capabilities, const platform::DisplayMode& mode)
{
    // Depths other than 16 and 32 bits fail for every device.
    return (mode.bitsPerPixel == 32 && capabilities.renders32Bit) ||
           (mode.bitsPerPixel == 16 && capabilities.renders16Bit);
}

// Null for a device that is of no use.
std::unique_ptr<SDXDevice> MakeDevice(const platform::DeviceInfo& info, const SD3DDriverInfo& driver,
                                      const SDXDrawDrivers::Progress& progress)
{
    auto device = std::make_unique<SDXDevice>();
    device->name = info.name;
    device->description = info.description;
    device->guid = info.guid;
    device->capabilities = info.capabilities;
    device->hardware = info.capabilities.hardwareRasterization;
    // A driver with an identifier takes hardware devices only, while the primary display keeps
    // software ones too. The hardware test comes first, so progress is not called for a device
    // that it rules out.
    if ((driver.hasGuid && !device->hardware) || (progress && progress(0) < 0))
        return nullptr;

    for (const auto& mode : driver.modes) {
        if (!CanRenderTo(info.capabilities, mode->mode))
            continue;
        device->modes.push_back(mode.get());
        if (mode->mode == kDefaultMode)
            device->selectedMode = mode.get();
    }
    // A device with no mode that it can render to is dropped as well. One that has modes but not
    // the default one is kept, with selectedMode still null.
    return device->modes.empty() ? nullptr : std::move(device);
}

std::unique_ptr<SD3DDriverInfo> MakeDriver(const platform::DisplayDriver& info,
                                           const SDXDrawDrivers::Progress& progress)
{
    auto driver = std::make_unique<SD3DDriverInfo>();
    driver->description = info.description;
    driver->name = info.name;
    driver->guid = info.guid.value_or(platform::Guid{});
    driver->hasGuid = info.guid.has_value();
    driver->supportsGamma = info.supportsGamma;
    driver->canRenderWindowed = info.canRenderWindowed;
    // The modes must come before the devices, because MakeDevice filters this list and keeps
    // pointers to its elements. Each mode is allocated separately, so those pointers hold while
    // the vector grows.
    for (const platform::DisplayMode& mode : info.modes)
        driver->modes.push_back(std::make_unique<SDXMode>(mode));
    for (const platform::DeviceInfo& deviceInfo : info.devices) {
        if (auto device = MakeDevice(deviceInfo, *driver, progress))
            driver->devices.push_back(std::move(device));
    }
    return driver;
}

} // namespace

SString SDXMode::GetText() const
{
    return FormatText("%d x %d x %d", mode.width, mode.height, mode.bitsPerPixel);
}

SDXDrawDrivers& SDXDrawDrivers::Instance()
{
    static SDXDrawDrivers instance;
    return instance;
}

SResultCode SDXDrawDrivers::Enumerate(const Progress& progress)
{
    return Enumerate(platform::EnumerateDisplayDrivers(), progress);
}

SResultCode SDXDrawDrivers::Enumerate(std::span<const platform::DisplayDriver> drivers, const Progress& progress)
{
    m_pSelectedDriver = nullptr;
    m_aDrivers.clear();
    size_t enumerated = 0;
    size_t accepted = 0;
    for (const platform::DisplayDriver& driver : drivers) {
        m_aDrivers.push_back(MakeDriver(driver, progress));
        // Counts what the host offered against what MakeDevice kept. Two devices offered and none
        // kept gives kNoUsableDevices, none offered gives kNoDevices; either way the drivers stay
        // listed and none is selected.
        enumerated += driver.devices.size();
        accepted += m_aDrivers.back()->devices.size();
    }
    if (enumerated == 0)
        return kNoDevices;
    if (accepted == 0)
        return kNoUsableDevices;
    SelectDefault();
    return kResultOk;
}

void SDXDrawDrivers::SelectDefault()
{
    const SString mode = SDXMode(kDefaultMode).GetText();
    // Looks for a missing device, not for a failed Select: once a device is chosen, a mode that it
    // lacks does not set off the next attempt. Without a selected driver the later attempts are
    // skipped too.
    const auto lacksDevice = [this] { return m_pSelectedDriver && !m_pSelectedDriver->selectedDevice; };
    Select(kPrimaryDriver, "Direct3D HAL", mode);
    if (lacksDevice())
        Select(kPrimaryDriver, "RGB Emulation", mode);
    if (lacksDevice())
        Select(kPrimaryDriver, "", "");
}

// Works in stages, and a stage that succeeded stays in force when a later one fails. A known
// device with an unknown mode text returns false, yet the driver and the device are now selected.
bool SDXDrawDrivers::Select(std::string_view driverName, std::string_view deviceName, std::string_view modeText)
{
    if (SD3DDriverInfo* driver = FindDriver(driverName))
        m_pSelectedDriver = driver;
    if (!m_pSelectedDriver)
        return false;

    SDXDevice* device = FindFirst(m_pSelectedDriver->devices,
                                  [&](const SDXDevice& d) { return deviceName.empty() || d.name == deviceName; });
    if (!device)
        return false;
    m_pSelectedDriver->selectedDevice = device;

    const SDXMode* mode =
        FindFirst(device->modes, [&](const SDXMode& m) { return modeText.empty() || m.GetText() == modeText; });
    if (!mode)
        return false;
    device->selectedMode = mode;
    return true;
}

void SDXDrawDrivers::GetDriverNames(SStringArray& names) const
{
    for (const auto& driver : m_aDrivers)
        names.push_back(driver->name);
}

void SDXDrawDrivers::GetDriverDescriptions(SStringArray& descriptions) const
{
    for (const auto& driver : m_aDrivers)
        descriptions.push_back(driver->description);
}

void SDXDrawDrivers::GetModeList(std::string_view driverName, SStringArray& modeTexts)
{
    SD3DDriverInfo* driver = FindDriver(driverName);
    if (!driver || driver->devices.empty())
        return;
    // GetSelectedDeviceName reports this device from now on, although the selected driver does not
    // change.
    if (!driver->selectedDevice)
        driver->selectedDevice = driver->devices.front().get();
    for (const SDXMode* mode : driver->selectedDevice->modes)
        modeTexts.push_back(mode->GetText());
}

SString SDXDrawDrivers::GetSelectedDeviceName(std::string_view driverName) const
{
    const SD3DDriverInfo* driver = FindDriver(driverName);
    return driver && driver->selectedDevice ? driver->selectedDevice->name : SString();
}

// Null means an unknown driver or one without an identifier. Any other answer points into the
// list.
const platform::Guid* SDXDrawDrivers::GetDriverGUIDPointer(std::string_view driverName) const
{
    const SD3DDriverInfo* driver = FindDriver(driverName);
    return driver ? driver->GetGUIDPointer() : nullptr;
}

platform::Guid SDXDrawDrivers::GetDriverGUID(std::string_view driverName) const
{
    const SD3DDriverInfo* driver = FindDriver(driverName);
    return driver ? driver->guid : platform::Guid{};
}

const platform::Guid* SDXDrawDrivers::GetSelectedDeviceGUID() const
{
    return m_pSelectedDriver && m_pSelectedDriver->selectedDevice ? &m_pSelectedDriver->selectedDevice->guid : nullptr;
}

bool SDXDrawDrivers::CanRenderWindowed(std::string_view description) const
{
    const SD3DDriverInfo* driver =
        FindFirst(m_aDrivers, [&](const SD3DDriverInfo& d) { return EqualsNoCase(d.description, description); });
    return !driver || driver->canRenderWindowed;
}

SD3DDriverInfo* SDXDrawDrivers::FindDriver(std::string_view name) const
{
    // Of several drivers with the same name, the first enumerated is found.
    return FindFirst(m_aDrivers, [&](const SD3DDriverInfo& driver) { return driver.name == name; });
}
