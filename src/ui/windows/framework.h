// What all windows share. There is one such record, for the main thread only. It outlives every screen
// and borrows all that it points to; whoever sets the catalog or a surface clears it again.
#pragma once

#include "core/math/geometry.h"

#include <functional>
#include <string_view>
#include <vector>

class SCatalog;
class SDC;
class SResource;
class SWindow;

struct SWindowFramework {
    SWindow* focus = nullptr;   // gets the keys
    SWindow* hot = nullptr;     // the one that the mouse entered last
    SWindow* capture = nullptr; // gets the mouse during a drag
    SPoint lastMouse;
    bool leftButtonDown = false;

    // Resolves the resource names that begin with "id;".
    SCatalog* catalog = nullptr;
    // Tells the player of a resource that did not load. When empty, the host's message box does.
    std::function<void(std::string_view text)> showMessage;

    // The atlas: the current screen's images side by side on one keyed surface. Only what is drawn
    // from here has its magenta left out.
    SDC* imageDC = nullptr;
    // The current screen's background, drawn beforehand at the screen's rectangle.
    SDC* backgroundDC = nullptr;
    // How far the packing of the atlas has come.
    std::vector<const SResource*> packedResources;
    int atlasRowBottom = 0;
};

SWindowFramework& WindowFramework();
