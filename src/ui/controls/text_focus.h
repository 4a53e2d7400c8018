// Whether the keys are text. While the player types into a box of the screen in front, the keys must
// not also act as the game's bindings.
#pragma once

class SWindow;

// The focus window is an edit box that takes typing, or a combo box with one, and it is shown as part
// of `root`: enabled, and neither it nor any window above it hidden.
bool IsTypingOn(const SWindow* root);
