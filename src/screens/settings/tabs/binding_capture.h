// Waiting for the key or button that the player wants for a command, and giving it to that command.
#pragma once

#include "core/bindings/input_settings.h"

#include <optional>

class SInputObj;

enum class SBindingPage { Keyboard, Mouse, Joystick };

// Keeps drawing frames, and drops every other message meanwhile. None after Escape, and when the
// program is asked to quit.
std::optional<int> WaitForInput(SInputObj& input, SBindingPage page);

// Every other command loses that input.
void BindInput(SInputObjSettings& bindings, int command, SBindingPage page, int code);

// "(None)" without a binding on that page.
SString GetBindingName(const SInputObjCommand& command, SBindingPage page);
