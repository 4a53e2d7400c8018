// Starts SDL's subsystems on first use. They run until the program ends. For the platform layer only.
#pragma once

namespace platform {

// Falls back to the driver that needs no display.
bool StartVideo();
bool StartJoysticks();

} // namespace platform
