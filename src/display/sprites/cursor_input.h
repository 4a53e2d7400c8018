// What the cursor needs of the input object.
#pragma once

#include "core/math/geometry.h"

class SCursorInput {
public:
    // The host's pointer in the main window's client area.
    virtual SPoint GetPointerPosition() const = 0;
    // True while the input is active or the mouse is acquired: the cursor is hidden then.
    virtual bool HoldsPointer() const = 0;
    // False while the host's pointer is away from the main window: the cursor is hidden then too.
    virtual bool IsPointerOver() const = 0;

protected:
    ~SCursorInput() = default;
};
