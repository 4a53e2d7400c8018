// The host's pointer, in the picture's pixels.
#pragma once

#include "platform/geometry.h"

namespace platform {

// Where it was last seen. It stands still while the mouse device is held.
Point CursorPosition();
// False from the moment the pointer leaves the main window until it comes back. The host tells nothing of
// where it goes: its last position is on the window's edge.
bool IsCursorOverWindow();

// What a mouse would do, for the devices that stand in for one.
void MoveCursor(Point by);
void SetLeftButton(bool down);

} // namespace platform
