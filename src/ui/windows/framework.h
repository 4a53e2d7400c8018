// What all windows share. There is one such record, for the main thread only. It outlives every screen
// and borrows all that it points to; whoever sets the catalog or a surface clears it again.
#pragma once

#include "core/math/geometry.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class SCatalog;
class SDC;
class SResource;
class SWindow;

// Where images lie on the surfaces that they were packed into. Windows on a screen and in a dialog over
// it may share an image, which then lies on both surfaces, each time elsewhere: an image is drawn with
// its place on the surface that it is drawn from, whatever was packed since.
class SImagePlaces {
public:
    void Set(const SDC* surface, const SResource* image, const SRect& place);
    void Remove(const SDC* surface, const SResource* image);
    // Before a surface is packed afresh or deleted.
    void ForgetSurface(const SDC* surface);
    // Before an image is deleted.
    void ForgetImage(const SResource* image);
    // Null when the image was not packed there.
    const SRect* Find(const SDC* surface, const SResource* image) const;
    // Whether it was ever packed, also onto a surface that is gone since. Such an image still carries the
    // place that it had there, which points at some other picture on any surface that it is drawn from.
    bool Contains(const SResource* image) const { return m_aPlaces.contains(image); }

private:
    std::unordered_map<const SResource*, std::vector<std::pair<const SDC*, SRect>>> m_aPlaces;
};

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
    SImagePlaces imagePlaces;
};

SWindowFramework& WindowFramework();
