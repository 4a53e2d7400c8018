// Putting pictures into the window. None of this needs a 3D device.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

class Surface;

// Shows a back surface or any other, scaled to the window with its aspect kept and through the
// gamma ramp, and waits for the display's pace. False without a window or a graphics context.
bool Present(const Surface& picture);
// For a pass whose picture is the one presented last: waits as Present does and, as Present does for an
// unchanged picture, shows it anew now and then, and at once for another gamma ramp or window size.
void PresentAgain();

// The last picture that was presented, at its own size and without gamma; null before the first.
// Valid until the next present.
const Surface* LastPresentedPicture();

// 256 entries for red, then for green, then for blue, each from 0 to 65535.
using GammaRamp = std::array<uint16_t, 3 * 256>;

// Acts from the next present on, and on the picture only: the desktop's gamma is never changed.
void SetGammaRamp(const GammaRamp& ramp);
const GammaRamp& GetGammaRamp();

} // namespace platform
