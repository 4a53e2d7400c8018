// The program's version, as the updater and the servers compare it.
#pragma once

#include <array>
#include <string>

using SVersionNumbers = std::array<int, 4>;

// At least two numbers, and no zeros at the end beyond those: "5.0", "5.1.2".
std::string FormatVersion(const SVersionNumbers& version);
// The project's version, which the build gives. Cut to fit and terminated. Always 0.
int GetProgramVersion(char* buffer, int size);
