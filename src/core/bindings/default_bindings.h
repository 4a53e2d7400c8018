// The keys that a new installation starts with.
#pragma once

class SInputObjSettings;

class SInputs {
public:
    // Where walking lies. Any other number counts as the arrows.
    enum class Layout { Letters = 1, Arrows = 2 };

    // Sets only keys, so mouse and joystick bindings stay. A null set is ignored.
    static void SetDefaultBindings(SInputObjSettings* settings, Layout layout);
};
