// Pictures of surfaces, for people to look at: tests and the tour of the screens save them.
#pragma once

#include <string_view>

namespace platform {

class Surface;

// Only a format with alpha gives a file with alpha. A failure is a FileError.
void SavePng(const Surface& surface, std::string_view path);

} // namespace platform
