// Plays the user: pushes real SDL events, which the next pump turns into messages and device data.
// Points are in the picture's pixels. The first call opens the window.
#pragma once

#include "platform/geometry.h"

#include <SDL_scancode.h>

#include <string_view>

namespace host_events {

enum class Button { Left = 1, Middle = 2, Right = 3 };

// Keys by their place on a US keyboard. They type nothing: see Type.
void KeyDown(SDL_Scancode key, bool repeat = false);
void KeyUp(SDL_Scancode key);
void Tap(SDL_Scancode key);
// Ctrl+C is Chord(SDL_SCANCODE_LCTRL, SDL_SCANCODE_C).
void Chord(SDL_Scancode modifier, SDL_Scancode key);
// Text in the program's code page, as characters without their keys.
void Type(std::string_view text);

void MoveTo(platform::Point point);
// Movement in counts, for the mouse device while it is held.
void MoveBy(platform::Point counts);
// Where the pointer was last moved to.
void ButtonDown(Button button = Button::Left);
void ButtonUp(Button button = Button::Left);
void Click(platform::Point point, Button button = Button::Left);
void DoubleClick(platform::Point point);
// Positive is away from the user.
void Wheel(int notches);

// As the host tells it: the pointer's last motion is on the window's edge, and then it has left.
void LeaveWindow();

void SetFocus(bool focused);
void PressCloseButton();

// Dispatches every waiting message.
void DispatchAll();
// Back to a focused 640 x 480 window with nothing held, no timers and no messages.
void Reset();

} // namespace host_events
