// Where the sound device and its buffers say what they have just done. Nothing keeps the texts: they
// are there for whoever follows the device in a debugger.
#pragma once

[[gnu::format(printf, 1, 2)]] inline void LogSound(const char* /*format*/, ...) {}
