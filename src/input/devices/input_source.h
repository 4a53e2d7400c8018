// SDXInput, the source of the input devices. It keeps a table of the devices that it has met, from which
// a joystick or a light gun picks its own, and the last failure of any of them, for diagnosis.
#pragma once

#include "platform/input/input_devices.h"

#include <string>
#include <string_view>

class SDXKeyboard;
class SDXMouse;

class SDXInput {
public:
    static constexpr size_t kMostDevices = 16;

    virtual ~SDXInput() = default;

    // Where the next Create takes its devices from, in place of the host. Borrowed.
    void SetSource(platform::InputSystem& source) { m_pSource = &source; }
    bool Create();
    // Also forgets the devices met, which may be gone by the next Create.
    void Release();
    // Null unless created.
    platform::InputSystem* GetSystem() const { return m_pSystem; }

    // Each appends to the table, while it has room.
    bool EnumAttachedJoysticks();
    bool EnumAttachedFFJoysticks();
    bool EnumAttachedDevices();
    // The host knows no devices but the attached ones.
    bool EnumDevices();
    const std::vector<platform::InputDeviceInfo>& GetDevices() const { return m_aDevices; }
    bool FoundJoystick() const { return m_bFoundJoystick; }
    bool FoundFFJoystick() const { return m_bFoundFFJoystick; }

    // The keyboard and the mouse that were created on this object, or null.
    SDXKeyboard* GetKeyboard() const { return m_pKeyboard; }
    SDXMouse* GetMouse() const { return m_pMouse; }
    void SetKeyboard(SDXKeyboard* keyboard) { m_pKeyboard = keyboard; }
    void SetMouse(SDXMouse* mouse) { m_pMouse = mouse; }

    // The operation's name is a literal, and is not copied.
    void SetLastError(const char* operation, platform::InputResult result);
    // False for a failure, which it records.
    bool Check(const char* operation, platform::InputResult result);
    platform::InputResult GetLastResult() const { return m_eLastResult; }
    std::string_view GetErrorName() const { return m_sErrorName; }
    std::string_view GetOperationName() const { return m_sOperationName; }

private:
    bool Enumerate(const char* operation, platform::InputDeviceKind kind, bool forceFeedback);

    platform::InputSystem* m_pSource = &platform::InputSystem::Host();
    platform::InputSystem* m_pSystem = nullptr;
    SDXKeyboard* m_pKeyboard = nullptr;
    SDXMouse* m_pMouse = nullptr;
    std::vector<platform::InputDeviceInfo> m_aDevices;
    bool m_bFoundJoystick = false;
    bool m_bFoundFFJoystick = false;
    platform::InputResult m_eLastResult = platform::InputResult::Ok;
    std::string_view m_sErrorName;
    std::string_view m_sOperationName;
};
