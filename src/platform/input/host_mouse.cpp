/*
 * Gathers SDL mouse events into a buffer of events and, separately, into running movement totals.
 * ReadState hands out the totals and clears them, while the buttons come from the event pump as
 * they are now. The pump's exclusive mode follows the acquired state, through OnHoldChanged and
 * the destructor.
 */
#include "platform/input/foreground_device.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

using Control = MouseEvent::Control;

// The order of the rows is also the index into MouseState's buttons.
constexpr struct {
    Uint8 button;
    int flag;
    Control control;
} kButtons[kMouseButtons] = {
    {SDL_BUTTON_LEFT, kMouseFlagLeft, Control::Button0},
    {SDL_BUTTON_RIGHT, kMouseFlagRight, Control::Button1},
    {SDL_BUTTON_MIDDLE, kMouseFlagMiddle, Control::Button2},
};

class HostMouse : public ForegroundBufferedDevice<MouseEvent, MouseState> {
public:
    ~HostMouse() override
    {
        // Otherwise the pump would stay in exclusive mode after the device is gone.
        if (IsAcquired())
            EventPump::Get().SetMouseExclusive(false);
    }

    InputResult ReadState(MouseState& state) override
    {
        if (const InputResult hold = CheckHold(); Failed(hold))
            return hold;
        // Each movement is reported once: after motions of 5 and 3 one read gives 8 and the next
        // 0.
        state = std::exchange(m_movement, {});
        for (size_t i = 0; i < state.buttons.size(); ++i)
            state.buttons[i] = EventPump::Get().Buttons() & kButtons[i].flag ? kInputDown : 0;
        return InputResult::Ok;
    }

private:
    void OnHoldChanged() override
    {
        // The base class goes first, and IsAcquired is asked after it. Movement from before the
        // change is dropped, so it cannot show up as a jump.
        ForegroundBufferedDevice::OnHoldChanged();
        m_movement = {};
        EventPump::Get().SetMouseExclusive(IsAcquired());
    }

    void OnInput(const SDL_Event& event) override
    {
        if (event.type == SDL_MOUSEMOTION) {
            Move(Control::X, m_movement.x, event.motion.xrel);
            Move(Control::Y, m_movement.y, event.motion.yrel);
        } else if (event.type == SDL_MOUSEWHEEL) {
            Move(Control::Wheel, m_movement.wheel, event.wheel.y * kWheelNotch);
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
            for (const auto& row : kButtons) {
                if (row.button == event.button.button)
                    Buffer({row.control, event.type == SDL_MOUSEBUTTONDOWN ? kInputDown : 0});
            }
        }
    }

    // A mouse reports many times a frame, and the game heeds one event an axis.
    void Move(Control axis, int32_t& total, int32_t counts)
    {
        if (counts == 0)
            return;
        // The total grows whatever becomes of the event in the buffer.
        total += counts;
        // Adds to the event that is still waiting, which keeps its place. X by 5, a press, then X
        // by 3 reads as X by 8 followed by the press.
        const auto earlier = std::ranges::find(m_events, axis, &MouseEvent::control);
        if (earlier != m_events.end())
            earlier->data += counts;
        else
            Buffer({axis, counts});
    }

    MouseState m_movement;
};

} // namespace

InputResult InputSystem::OpenMouse(std::unique_ptr<Mouse>& mouse)
{
    mouse = std::make_unique<HostMouse>();
    return InputResult::Ok;
}

} // namespace platform
