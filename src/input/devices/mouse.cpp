/*
 * Turns the mouse's buffered events into one movement for each poll and a small state machine for
 * each button. Update first steps the buttons from the device state that the last poll left, then
 * reads the events and applies them, and last takes a new device state for the next poll. That
 * order is why a press shows one poll late. Acquire, Unacquire and Release clear what was
 * gathered, so nothing old carries over.
 */
#include "input/devices/mouse.h"

#include "core/math/maths.h"
#include "input/devices/input_source.h"

namespace {

using platform::InputResult;
using Control = platform::MouseEvent::Control;
using enum SDXMouse::ButtonState;

constexpr size_t kBufferedEvents = 128;
// What is left of a smoothed movement after a poll without one.
constexpr float kSmoothedDecay = 0.3333f;

// A button down for three polls and then up goes Pressed, Held, Pressed, Released, Up.
SDXMouse::ButtonState NextState(SDXMouse::ButtonState state, bool down)
{
    if (down)
        return state == Pressed ? Held : Pressed;
    return state == Pressed || state == Held ? Released : Up;
}

} // namespace

bool SDXMouse::Create(SDXInput& owner)
{
    Release();
    m_pOwner = &owner;
    platform::InputSystem* system = owner.GetSystem();
    if (!owner.Check("SDXMouse::Create", system ? system->OpenMouse(m_pDevice) : InputResult::NotInitialized))
        return false;
    owner.SetMouse(this);
    m_aEvents.reserve(kBufferedEvents);
    return SetBufferedInput();
}

// Without the clearing, the last movement and buttons would be read for ever.
void SDXMouse::Release()
{
    m_pDevice.reset();
    m_bAcquired = false;
    Clear();
}

void SDXMouse::Clear()
{
    m_previousMovement = {};
    m_movement = {};
    m_aButtons = {};
    m_deviceState = {};
    if (m_pDevice)
        m_pDevice->DiscardEvents();
}

bool SDXMouse::Acquire()
{
    const bool done = m_pDevice && m_pOwner->Check("SDXMouse::Acquire", m_pDevice->Acquire());
    // Cleared whether or not the call worked, while m_bAcquired changes only on success.
    Clear();
    if (done)
        m_bAcquired = true;
    return done;
}

bool SDXMouse::Unacquire()
{
    const bool done = m_pDevice && m_pOwner->Check("SDXMouse::Unacquire", m_pDevice->Unacquire());
    Clear();
    if (done)
        m_bAcquired = false;
    return done;
}

bool SDXMouse::SetBufferedInput()
{
    return m_pDevice && m_pOwner->Check("SDXMouse::SetBufferedInput", m_pDevice->SetBufferSize(kBufferedEvents));
}

bool SDXMouse::Update()
{
    m_previousMovement = m_movement;
    // With smoothing the old movement stays, as the value that new events are averaged with and
    // that dies away without them.
    if (!m_bSmoothing)
        m_movement = {};
    StepButtons();
    if (!ReadEvents())
        return false;

    ApplyAxisEvents(Control::X, m_movement.x, m_bSmoothing);
    ApplyAxisEvents(Control::Y, m_movement.y, m_bSmoothing);
    ApplyAxisEvents(Control::Wheel, m_movement.wheel, false);
    ApplyButtonEvents();
    m_pDevice->ReadState(m_deviceState);
    return true;
}

SDXMouse::ButtonTrack SDXMouse::GetTrack(int button) const
{
    return button >= 0 && button < std::ssize(m_aButtons) ? m_aButtons[button] : ButtonTrack{};
}

void SDXMouse::StepButtons()
{
    for (size_t i = 0; i < m_aButtons.size(); ++i) {
        const ButtonState state = m_aButtons[i].state;
        const bool down = m_deviceState.buttons[i] != 0;
        // Building the track anew also sets pressCount and pressedByEvent back, so a count covers
        // one poll only.
        m_aButtons[i] = {.previousState = state, .state = NextState(state, down), .down = down};
    }
}

bool SDXMouse::ReadEvents()
{
    if (!m_pDevice)
        return false;
    InputResult result = m_pDevice->ReadEvents(m_aEvents);
    if (result == InputResult::InputLost) {
        // Acquire clears the movement and the buttons as well, so this poll goes on from nothing
        // but what the second read brings.
        Acquire();
        result = m_pDevice->ReadEvents(m_aEvents);
    }
    return m_pOwner->Check("SDXMouse::Update", result);
}

// Newest first, so without smoothing the oldest event is the one that counts.
void SDXMouse::ApplyAxisEvents(Control axis, int32_t& movement, bool smooth) const
{
    bool moved = false;
    for (auto event = m_aEvents.rbegin(); event != m_aEvents.rend(); ++event) {
        if (event->control != axis)
            continue;
        // Smoothed from 10, a newest event of 6 gives 8, and an older one of 4 then gives 6. A
        // step of one count is taken as it is, since averaged with 0 it would be 0.5, which is no
        // whole count.
        const bool exact = !smooth || event->data == 1 || event->data == -1;
        movement = exact ? event->data : FloatToInt((IntToFloat(event->data) + IntToFloat(movement)) * 0.5f);
        moved = true;
    }
    if (smooth && !moved)
        movement = FloatToInt(IntToFloat(movement) * kSmoothedDecay);
}

void SDXMouse::ApplyButtonEvents()
{
    for (const platform::MouseEvent& event : m_aEvents) {
        // Relies on the axes coming before Button0 in the enumeration. Releases are skipped too,
        // as StepButtons finds them in the device state.
        if (event.control < Control::Button0 || !(event.data & platform::kInputDown))
            continue;
        ButtonTrack& button = m_aButtons[static_cast<size_t>(event.control) - static_cast<size_t>(Control::Button0)];
        // Leaves state at Up for this poll. A click from Up gives a count of 1; the next poll
        // shows Pressed only if the device state still has the button down. Further presses in the
        // same poll are not counted.
        if (!button.pressedByEvent)
            button = {.previousState = button.state, .down = true, .pressCount = !button.down, .pressedByEvent = true};
    }
}
