// The number by which the game library tells one computer from another.
#pragma once

#include <future>
#include <string>

inline constexpr const char* kUnknownMachineId = "00000000000";

// A machine identifier whose file may still be on its way to disk: a new one is flushed on a thread of its
// own, so that the start goes on meanwhile.
class SPendingMachineId {
public:
    SPendingMachineId(std::string id, std::future<bool> saved);
    SPendingMachineId(SPendingMachineId&&) = default;
    SPendingMachineId& operator=(SPendingMachineId&&) = default;
    ~SPendingMachineId();

    // Waits for the file. A new identifier that could not be kept is kUnknownMachineId.
    std::string Take();

private:
    std::string m_strId;
    std::future<bool> m_Saved; // invalid when the identifier came from its file
};

// From its file in the user's state folder. A missing or empty one is made anew from two random numbers, drawn
// on the calling thread, and written beside it.
SPendingMachineId ReadMachineId();
