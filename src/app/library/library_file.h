// Whether a file can be handed to the system's loader as a library. The loader maps a library's segments
// as its headers give them, and a file cut short then ends the program at the first touch past its end,
// with no message; so the headers are checked against the file's size first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why the file at that path is no whole 64-bit library, or nothing when it may be loaded. A file that
// cannot be read is left to the loader, which says why.
std::optional<std::string> FindLibraryFileFault(std::string_view path);
