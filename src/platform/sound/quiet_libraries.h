// The sound libraries write their complaints to standard error: four rounds of them on a machine
// without a sound card, where the game only runs silent. They stay unwritten unless a trace is asked for.
#pragma once

namespace platform {

// Before the first call to OpenAL; the later calls do nothing. It writes no environment: that is done as
// the program loads.
void QuietenSoundLibraries();

} // namespace platform
