/*
 * Runs a message loop of its own until the player presses an input of the chosen page, and writes
 * such a code to a command. Keyboard and joystick codes are read from the state of the device,
 * mouse codes from the messages. Waiting changes no binding; the caller passes the result to
 * BindInput, which keeps an input unique within its page.
 */
#include "screens/settings/tabs/binding_capture.h"

#include "app/graphics/graphics.h"
#include "app/hub/game_objects.h"
#include "input/input_object.h"
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"

namespace {

using platform::MessageId;

constexpr int kBindableKeys = 255;
// While there is no display, presenting does not pace the loop.
constexpr uint32_t kPauseWithoutDisplay = 10;

struct Page {
    int32_t SInputObjCommand::*binding;
    SString (*getName)(int code);
};

// Indexed by SBindingPage, so the rows must keep the order of that enum: Keyboard, Mouse,
// Joystick.
constexpr Page kPages[] = {
    {&SInputObjCommand::key, SInputObjSettings::GetKeyDisplayName},
    {&SInputObjCommand::mouseButton, SInputObjSettings::GetMouseButtonDisplayName},
    {&SInputObjCommand::joyButton, SInputObjSettings::GetJoyButtonDisplayName},
};

template <class IsDown>
std::optional<int> FindLowestDown(int count, IsDown isDown)
{
    for (int code = 0; code < count; ++code)
        if (isDown(code))
            return code;
    return std::nullopt;
}

bool IsKeyPress(const platform::Message& message)
{
    return message.id == MessageId::KeyDown || message.id == MessageId::SysKeyDown;
}

std::optional<int> PollKeyboard(SDXKeyboard& keyboard)
{
    // A key message only tells when to look. If the device then shows no key down, the result is
    // empty and the wait goes on.
    keyboard.Update();
    return FindLowestDown(kBindableKeys, [&](int key) { return keyboard.IsKeyDown(key); });
}

std::optional<int> GetMouseButton(MessageId message)
{
    // A quick second press arrives as a double click instead of a press, so both count.
    switch (message) {
    case MessageId::LButtonDown:
    case MessageId::LButtonDoubleClick: return 0;
    case MessageId::RButtonDown:
    case MessageId::RButtonDoubleClick: return 1;
    case MessageId::MButtonDown:
    case MessageId::MButtonDoubleClick: return 2;
    default: return std::nullopt;
    }
}

std::optional<int> PollJoystick(SDXJoystick& joystick)
{
    std::optional<int> button;
    // A failed Update leaves the result empty; the device is released after each poll either way.
    if (joystick.Update())
        button = FindLowestDown(platform::kJoystickButtons, [&](int code) { return joystick.IsButtonDown(code); });
    joystick.Unacquire();
    return button;
}

void DrawFrame()
{
    SGraphics& graphics = Hub().GetGraphics();
    graphics.RenderFrame();
    if (!graphics.IsDeviceReady())
        platform::Sleep(kPauseWithoutDisplay);
}

} // namespace

std::optional<int> WaitForInput(SInputObj& input, SBindingPage page)
{
    for (std::optional<int> code;;) {
        DrawFrame();
        while (const std::optional<platform::Message> message = platform::Messages().Take()) {
            if (message->id == MessageId::Quit) {
                // Take has removed the request, so it is posted again for the loop outside.
                platform::Messages().PostQuit();
                return std::nullopt;
            }
            // Tested ahead of the page, so Escape cancels on each of them.
            if (IsKeyPress(*message) && static_cast<platform::Key>(message->wParam) == platform::Key::Escape)
                return std::nullopt;

            if (page == SBindingPage::Keyboard && IsKeyPress(*message))
                code = PollKeyboard(input.GetKeyboard());
            else if (page == SBindingPage::Mouse)
                code = GetMouseButton(message->id);
            if (code)
                return code;
        }
        // Polled once a frame, whatever messages came. Without a joystick, only Escape or a quit
        // request ends the wait.
        if (page == SBindingPage::Joystick && input.GetJoystick())
            code = PollJoystick(*input.GetJoystick());
        if (code)
            return code;
    }
}

// Not through the binding set's own operations: those remove a nameless entry that loses its last
// input, and Cancel could not bring it back.
void BindInput(SInputObjSettings& bindings, int command, SBindingPage page, int code)
{
    // With keys 30, 31 and 32 on commands 0 to 2, giving 31 to command 0 leaves 31, none and 32.
    // The command must be a valid index, or the code is only taken from its holder.
    for (int index = 0; index < bindings.GetCommandCount(); ++index) {
        int32_t& binding = bindings.GetCommand(index)->*kPages[static_cast<int>(page)].binding;
        if (index == command)
            binding = code;
        else if (binding == code)
            binding = kNoInput;
    }
}

SString GetBindingName(const SInputObjCommand& command, SBindingPage page)
{
    const auto& [binding, getName] = kPages[static_cast<int>(page)];
    return getName(command.*binding);
}
