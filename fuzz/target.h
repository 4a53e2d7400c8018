// A reader of outside data, as the fuzzer drives it. One program holds them all; tools/fuzz runs it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const uint8_t>;

struct Target {
    const char* name;
    // Writes small, sound inputs into the working folder. `game` is a generated game folder.
    void (*writeSeeds)(const std::string& game);
    // Must neither crash, hang, leak nor allocate without bound. It runs in an empty folder.
    void (*read)(Bytes input);
};

// Returns true, to initialise a static.
bool Add(const Target& target);

// The input as a file of that name in the working folder. Returns the name.
std::string AsFile(Bytes input, const char* name);
std::string_view AsText(Bytes input);

// Copies the game folder's files that match, unless they are too large to mutate quickly.
void CopySeeds(const std::string& pattern);

} // namespace fuzz
