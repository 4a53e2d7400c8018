/*
 * Serves the keyboard in two ways: key events from SDL become buffered scan code events, and a
 * state read copies the event pump's table of held keys.
 */
#include "platform/input/foreground_device.h"
#include "platform/window/key_codes.h"

namespace platform {
namespace {

class HostKeyboard : public ForegroundBufferedDevice<KeyEvent, KeyboardState> {
public:
    InputResult ReadState(KeyboardState& state) override
    {
        if (const InputResult hold = CheckHold(); Failed(hold))
            return hold;
        // The pump's table is taken as it stands and does not depend on this device's buffer.
        const KeysDown& keys = EventPump::Get().Keys();
        for (size_t code = 0; code < state.size(); ++code)
            state[code] = keys[code] ? kInputDown : 0;
        return InputResult::Ok;
    }

private:
    void OnInput(const SDL_Event& event) override
    {
        // Held keys make SDL repeat their key-down events, which would look like new presses.
        if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || event.key.repeat)
            return;
        // A key for which ToScanCode gives 0 makes no event.
        if (const uint8_t code = ToScanCode(event.key.keysym.scancode))
            Buffer({code, event.type == SDL_KEYDOWN ? kInputDown : uint8_t{0}});
    }
};

} // namespace

InputResult InputSystem::OpenKeyboard(std::unique_ptr<Keyboard>& keyboard)
{
    keyboard = std::make_unique<HostKeyboard>();
    return InputResult::Ok;
}

} // namespace platform
