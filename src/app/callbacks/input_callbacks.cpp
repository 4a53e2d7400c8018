// The callbacks for the mouse and the input object.
#include "app/callbacks/callbacks.h"
#include "app/hub/game_objects.h"
#include "app/messages/message_handler.h"
#include "app/screens/screen_manager.h"
#include "input/input_object.h"

namespace {

// The library may pass null for a value that it does not want.
void Report(int* target, int value)
{
    if (target)
        *target = value;
}

// Gives at most one of the two bits: a button that has just been pressed does not count as held as
// well.
int GetButtonBits(const SDXMouse& mouse, SDXMouse::Button button, int pressedBit, int heldBit)
{
    const SDXMouse::ButtonState state = mouse.GetButtonState(button);
    if (state == SDXMouse::ButtonState::Pressed)
        return pressedBit;
    return state == SDXMouse::ButtonState::Held ? heldBit : 0;
}

} // namespace

bool CbSetInputCapture(bool capture)
{
    SInputObj& input = Hub().GetInput();
    // With aiming switched off in the settings, a request to capture works as a release.
    const bool acquire = capture && input.GetSettings().inp_aiming;
    if (acquire)
        WindowFramework().capture = nullptr;
    // In the background nothing can be held: the wish waits for the focus.
    if (!input.IsEnabled())
        Hub().GetMsgHandler().SetInputWantedAtFocus(acquire);
    // A release is carried out even in the background, but acquiring needs an enabled input
    // object. A capture asked for in the background therefore only leaves the wish noted above.
    if (!acquire)
        input.Unacquire();
    else if (input.IsEnabled())
        input.Acquire(false);
    return true;
}

bool CbSendMousePosition()
{
    Hub().GetScreenManager().SendMousePosition();
    return true;
}

bool CbSendMousePosition2()
{
    return CbSendMousePosition();
}

SInputObj* CbGetInputObject()
{
    return &Hub().GetInput();
}

// The result is the state of the left button, not a sign of success.
bool CbGetLastMouseEvent(int* x, int* y)
{
    Report(x, WindowFramework().lastMouse.x);
    Report(y, WindowFramework().lastMouse.y);
    return WindowFramework().leftButtonDown;
}

int CbGetMouseState(int* x, int* y, int* dx, int* dy)
{
    const SDXMouse& mouse = Hub().GetInput().GetMouse();
    Report(x, mouse.GetMovement().x);
    Report(y, mouse.GetMovement().y);
    // The change since the previous reading: 120 now after 100 before reports 20.
    Report(dx, mouse.GetMovement().x - mouse.GetPreviousMovement().x);
    Report(dy, mouse.GetMovement().y - mouse.GetPreviousMovement().y);
    // The buttons are independent: left just pressed and right held gives kMouseLeftPressed |
    // kMouseRightHeld.
    return GetButtonBits(mouse, SDXMouse::kLeft, kMouseLeftPressed, kMouseLeftHeld) |
           GetButtonBits(mouse, SDXMouse::kRight, kMouseRightPressed, kMouseRightHeld);
}
