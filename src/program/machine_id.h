// The number by which the game library tells one computer from another.
#pragma once

#include <string>

inline constexpr const char* kUnknownMachineId = "00000000000";

// From its file in the user's state folder. A missing or empty one is made anew, from two random numbers.
std::string ReadMachineId();
