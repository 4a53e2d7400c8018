// The display drivers with their 3D devices and modes, and the current choice among them. The list is
// built once at start-up; the graphics settings screen shows it.
#pragma once

#include "core/archive/object.h"
#include "core/text/string.h"
#include "display/device/device_wrapper.h"
#include "platform/gpu/display_driver.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SDXMode : SObject {
    explicit SDXMode(const platform::DisplayMode& displayMode) : mode(displayMode) {}

    // "640 x 480 x 16"
    SString GetText() const;

    platform::DisplayMode mode;
};

struct SDXDevice : SObject {
    SString name;
    SString description;
    platform::Guid guid;
    platform::DeviceCapabilities capabilities;
    bool hardware = false;
    std::vector<const SDXMode*> modes; // those of its driver's that it can render to
    const SDXMode* selectedMode = nullptr;
};

struct SD3DDriverInfo : SObject {
    // Null for the primary display, which has no identifier.
    const platform::Guid* GetGUIDPointer() const { return hasGuid ? &guid : nullptr; }

    SString description;
    SString name;
    platform::Guid guid;
    bool hasGuid = false;
    bool supportsGamma = false;
    std::vector<std::unique_ptr<SDXMode>> modes;
    std::vector<std::unique_ptr<SDXDevice>> devices;
    SDXDevice* selectedDevice = nullptr;
    bool canRenderWindowed = true;
};

class SDXDrawDrivers : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr SResultCode kNoDevices = 0x81000002;
    static constexpr SResultCode kNoUsableDevices = 0x81000003;

    // Called with 0 for each device; a negative answer leaves that device out.
    using Progress = std::function<int(int)>;
    using DriverList = std::vector<std::unique_ptr<SD3DDriverInfo>>;

    static SDXDrawDrivers& Instance();

    // Replaces the list, and every pointer into it, and makes the default choice. 0 for success.
    SResultCode Enumerate(const Progress& progress = {});
    // The same from a given list in place of the host's.
    SResultCode Enumerate(std::span<const platform::DisplayDriver> drivers, const Progress& progress = {});

    const DriverList& GetDriverList() const { return m_aDrivers; }
    const SD3DDriverInfo* GetSelectedDriver() const { return m_pSelectedDriver; }

    // An unknown driver keeps the selected one. An empty device name or mode text takes the first.
    bool Select(std::string_view driverName, std::string_view deviceName, std::string_view modeText);

    // These append.
    void GetDriverNames(SStringArray& names) const;
    void GetDriverDescriptions(SStringArray& descriptions) const;
    // A driver without a selected device selects its first.
    void GetModeList(std::string_view driverName, SStringArray& modeTexts);

    SString GetSelectedDeviceName(std::string_view driverName) const;
    const platform::Guid* GetDriverGUIDPointer(std::string_view driverName) const;
    platform::Guid GetDriverGUID(std::string_view driverName) const;
    const platform::Guid* GetSelectedDeviceGUID() const;
    // By description, without regard to case. True for an unknown one.
    bool CanRenderWindowed(std::string_view description) const;

private:
    SD3DDriverInfo* FindDriver(std::string_view name) const;
    void SelectDefault();

    DriverList m_aDrivers;
    SD3DDriverInfo* m_pSelectedDriver = nullptr;
};
