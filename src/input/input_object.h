// SInputObj, the input manager. Once for each pass of the main loop it polls the devices, turns the
// edges of the bindings into console lines, runs the lines of aliases, and reports the turn and look
// axes. The hub owns it, and it owns the devices and the live bindings.
#pragma once

#include "core/bindings/input_settings.h"
#include "display/sprites/cursor_input.h"
#include "input/axes.h"
#include "input/command_queue.h"
#include "input/devices/force_effect.h"
#include "input/devices/input_source.h"
#include "input/devices/joystick.h"
#include "input/devices/keyboard.h"
#include "input/devices/mouse.h"
#include "input/joystick_cursor.h"
#include "platform/window/message.h"

class SDXActLabsGS;

// The host's pointer in the main window's client area.
SPoint GetCursorClientPos();

class SInputObj : public SObject, public SCursorInput {
    DECLARE_CLASS_RECORD;

    // Runs one console line, which may change the bindings or the devices.
    using CommandCallback = std::function<void(const char* line)>;
    using AxisCallback = std::function<void(int32_t turn, int32_t look)>;

    // An alias that queues itself goes on in the next poll.
    static constexpr int kMostLinesInAPoll = 1024;

    // Either may be empty.
    explicit SInputObj(CommandCallback onCommand = {}, AxisCallback onAxes = {});
    SInputObj(const SInputObj&) = delete;
    SInputObj& operator=(const SInputObj&) = delete;

    void SetCommandCallback(CommandCallback callback) { m_fnOnCommand = std::move(callback); }
    void SetAxisCallback(AxisCallback callback) { m_fnOnAxes = std::move(callback); }
    void ResetState();

    // Devices -----------------------------------------------------------------------------------

    // Copies the settings, unless they are the live ones, and makes the devices anew. A joystick or a
    // light gun that cannot be had switches its setting off, and is no failure.
    bool Create(const SInputObjSettings& settings);
    void ReleaseDevices();
    void Update();
    void OnMessage(const platform::Message& message);
    void FlushInput();

    // The game takes the input, and gives it back.
    void Acquire(bool keyboardOnly);
    void Unacquire();
    bool IsActive() const { return m_bActive; }
    bool IsMouseAcquired() const { return m_bMouseAcquired; }
    // Off while the window lacks the focus: no binding fires then.
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    // While the player types into a box of a menu, the keys are text only: the keyboard is not read.
    // Once the typing ends, the keyboard is read again: a key that went down for the text reads as up until it
    // is let go, and a key held from before goes on as it was.
    void SetTyping(bool typing);
    bool IsTyping() const { return m_bTyping; }

    SDXInput& GetDirectInput() { return m_directInput; }
    SDXKeyboard& GetKeyboard() { return m_keyboard; }
    SDXMouse& GetMouse() { return m_mouse; }
    const SDXMouse& GetMouse() const { return m_mouse; }
    // The joystick or the light gun, or null. Both last until the next Create.
    SDXJoystick* GetJoystick() const { return m_pJoystick.get(); }
    SDXActLabsGS* GetLightGun() const;
    SDXEffect& GetEffect() { return m_effect; }

    const SInputAxes& GetAxes() const { return m_axes; }
    // As of the last mouse-move message.
    SPoint GetLastCursorPosition() const { return m_ptCursor; }
    SPoint GetPointerPosition() const override { return GetCursorClientPos(); }
    bool HoldsPointer() const override { return m_bActive || m_bMouseAcquired; }
    bool IsPointerOver() const override;

    // Commands ----------------------------------------------------------------------------------

    void PressCommand(int index);
    void ReleaseCommand(int index);
    void ReleaseCommandByName(std::string_view name) { ReleaseCommand(FindCommand(name)); }
    // Forced, it does not stop at a "wait".
    void RunPendingCommands(bool force);
    // A "wait", the name of an entry to press, or a line for the console.
    void ExecuteLine(std::string_view line);

    // A latched entry answers true once for each press.
    bool IsCommandDown(int index);
    bool IsCommandDown(std::string_view name) { return IsCommandDown(FindCommand(name)); }
    bool WasCommandDown(int index) const;
    bool WasCommandDown(std::string_view name) const { return WasCommandDown(FindCommand(name)); }
    void ResetCommandState(int index);
    // The states of all entries after the last poll, or-ed: 0 when no binding is down.
    int32_t GetCommandActivity() const { return m_iCommandActivity; }

    // The live bindings, and their operations under the same names -------------------------------

    SInputObjSettings& GetSettings() { return m_settings; }
    const SInputObjSettings& GetSettings() const { return m_settings; }

    int GetCommandCount() const { return m_settings.GetCommandCount(); }
    void SetCommandCount(int count) { m_settings.SetCommandCount(count); }
    SInputObjCommand* GetCommand(int index) { return m_settings.GetCommand(index); }
    SInputObjCommand* FindCommandByName(std::string_view name) { return GetCommand(FindCommand(name)); }
    int FindCommand(std::string_view name) const { return m_settings.FindCommand(name); }
    int FindCommandByBinding(int key, int mouseButton, int joyButton) const
    {
        return m_settings.FindCommandByBinding(key, mouseButton, joyButton);
    }
    int AddCommand(std::string_view name, std::string_view displayText, SInputObjCommand::Type type, int key = kNoInput,
                   int mouseButton = kNoInput, int joyButton = kNoInput)
    {
        return m_settings.AddCommand(name, displayText, type, key, mouseButton, joyButton);
    }
    int UnbindOthers(int key, int mouseButton, int joyButton, int keptIndex)
    {
        return m_settings.UnbindOthers(key, mouseButton, joyButton, keptIndex);
    }
    int ListUnboundCommands(SString& names) const { return m_settings.ListUnboundCommands(names); }
    bool AddSubCommand(int index, std::string_view line) { return m_settings.AddSubCommand(index, line); }
    void ClearSubCommands(int index) { m_settings.ClearSubCommands(index); }
    int GetSubCommandCount(int index) const { return m_settings.GetSubCommandCount(index); }
    SString GetSubCommand(int index, int position) const { return m_settings.GetSubCommand(index, position); }
    SString GetAliasText(int index) const { return m_settings.GetAliasText(index); }
    bool ResolveCommand(std::string_view text, SString& resolved) const
    {
        return m_settings.ResolveCommand(text, resolved);
    }

    static constexpr auto& GetKeyDisplayName = SInputObjSettings::GetKeyDisplayName;
    static constexpr auto& GetMouseButtonDisplayName = SInputObjSettings::GetMouseButtonDisplayName;
    static constexpr auto& GetJoyButtonDisplayName = SInputObjSettings::GetJoyButtonDisplayName;
    static constexpr auto& GetKeyBindName = SInputObjSettings::GetKeyBindName;
    static constexpr auto& GetMouseBindName = SInputObjSettings::GetMouseBindName;
    static constexpr auto& GetJoyBindName = SInputObjSettings::GetJoyBindName;
    static constexpr auto& GetKeyBindNameByIndex = SInputObjSettings::GetKeyBindNameByIndex;
    static constexpr auto& GetMouseBindNameByIndex = SInputObjSettings::GetMouseBindNameByIndex;
    static constexpr auto& GetJoyBindNameByIndex = SInputObjSettings::GetJoyBindNameByIndex;
    static constexpr auto& KeyCodeFromBindName = SInputObjSettings::KeyCodeFromBindName;
    static constexpr auto& MouseButtonFromBindName = SInputObjSettings::MouseButtonFromBindName;
    static constexpr auto& JoyButtonFromBindName = SInputObjSettings::JoyButtonFromBindName;

private:
    bool CreateLightGun();
    bool CreateJoystick(bool forceFeedback);
    SPolledDevices GetPolledDevices() const;
    void PollCommand(int index);
    void SendCommand(SString line) const;

    int32_t m_iCommandActivity = 0;
    bool m_bEnabled = true;
    bool m_bTyping = false;
    SJoystickCursor m_joystickCursor;
    SPoint m_ptCursor;
    SDXInput m_directInput;
    SDXKeyboard m_keyboard;
    SDXMouse m_mouse;
    std::unique_ptr<SDXJoystick> m_pJoystick;
    SDXEffect m_effect;
    bool m_bActive = false;
    bool m_bMouseAcquired = false;
    SInputAxes m_axes;
    SInputObjSettings m_settings;
    SCommandQueue m_pending;
    CommandCallback m_fnOnCommand;
    AxisCallback m_fnOnAxes;
};
