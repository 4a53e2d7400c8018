// The program's version, as the updater and the servers compare it.
#pragma once

#include <array>
#include <string>

using SVersionNumbers = std::array<int, 4>;

inline constexpr SVersionNumbers kProgramVersion{5, 0, 0, 0};

// At least two numbers, and no zeros at the end beyond those: "5.0", "5.1.2".
std::string FormatVersion(const SVersionNumbers& version);
// Cut to fit and terminated. Always 0.
int GetProgramVersion(char* buffer, int size);
