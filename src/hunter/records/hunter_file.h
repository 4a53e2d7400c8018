// The hunter file in the working folder: the hunter list as an archive, scrambled. It is the only place
// where a player's hunters live, so nothing here ever leaves it half written or lets go of one that it
// could not read. It is private to its owner, because it holds the host password.
#pragma once

#include "hunter/records/hunter_list.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Installation;
}

inline constexpr std::string_view kHunterFileName = "hunter.cfg";

// The key of the hunter file and the trophy files: install.ini's "ScrambleKey", or the usual one.
std::string GetScrambleKey(const platform::Installation& installation);

struct SHunterFileContents {
    std::unique_ptr<SHunterInfoList> hunters; // never null; empty after a failure
    std::string message;                      // for the player; empty when all is well, or there is no file
};

// Also takes a file that is not scrambled. One that is invalid is copied to "hunter01.bad", or the next
// free number, which the message names; the hunters read whole before the damage stay in the list.
SHunterFileContents ReadHunterFile(std::string_view key);

// Whether ReadHunterFile would take a file with these bytes.
bool IsHunterFile(std::vector<uint8_t> bytes, std::string_view key);
// Touches the file only when the list is dirty. After a failure the file is as it was, and the list
// still dirty.
bool WriteHunterFile(SHunterInfoList& hunters, std::string_view key);

// How a save that fails is told.
enum class SaveFailure { Told, Kept };
// Writes the host's list. A failure is told the player, or, where a box would stop a hunt, only kept:
// the list stays dirty, and the next save tries again.
bool SaveHunterFile(SaveFailure failure = SaveFailure::Told);
