// What all windows share: the one focus, hover and capture of the program's user interface, the mouse as
// the windows last saw it, and where their resources come from. There is one such record, for the main
// thread only. It outlives every screen and borrows all that it points to; whoever sets the catalog
// clears it again. The surfaces that windows draw their images from are the image atlas's.
#pragma once

#include "core/math/geometry.h"

#include <functional>
#include <string_view>

class SCatalog;
class SWindow;

struct SWindowFramework {
    // Gets the keys. Written by a press or double click on a window, SetFocus, the modal dialogs, and
    // whatever takes away a window that may hold it: a window's destructor (to the parent), a layout that
    // is deleted, the game room when it is left.
    SWindow* focus = nullptr;
    // The window that the mouse entered last. Written by OnMouseEnter, and a window's destructor.
    SWindow* hot = nullptr;
    // Gets the mouse during a drag. Written by the controls that drag (scroll bar, edit box, slider,
    // combo box), a transparent dialog at its end, the game library's callback when aiming takes the
    // mouse, and a window's destructor.
    SWindow* capture = nullptr;
    // Written by HandleMessage at every mouse move, and by the left button's handlers; the game library
    // reads both through its callback for the last mouse event.
    SPoint lastMouse;
    bool leftButtonDown = false;

    // Resolves the resource names that begin with "id;". Written by the screen manager when it makes the
    // screens, and cleared by the hub before the catalog goes.
    SCatalog* catalog = nullptr;
    // Tells the player of a resource that did not load. The program leaves it empty, and the host's
    // message box does; a caller that collects the texts itself sets it.
    std::function<void(std::string_view text)> showMessage;
};

SWindowFramework& WindowFramework();
