// Plays one wave file at a time without a sound manager, as the splash does before there is one.
#pragma once

#include <string_view>

// Returns at once. False when another is still playing, or there is no such sound or no output.
bool PlayWaveFile(std::string_view path);
void StopWaveFile();
