// What the host's desktop offers. None of this needs the window to be open.
#pragma once

#include "platform/geometry.h"

#include <vector>

namespace platform {

// False when nobody can see the window.
bool HasDisplay();

Size DesktopSize();
// The desktop without its panels.
Rect WorkArea();
// The bits in which it keeps a pixel; 32 when the host does not say.
int DesktopBitsPerPixel();
// In hertz; 60 when the host does not say.
int RefreshRate();

// The display's sizes by rising width, then height. 640 x 480, 800 x 600 and 1024 x 768 are always there.
std::vector<Size> HostSizes();

} // namespace platform
