// Turns a file error into an answer, for callers to whom a missing or unreadable file is no fault.
#pragma once

#include "platform/files/file.h"

#include <optional>
#include <string_view>

// False when the operation ended in a file error.
template <class Operation>
bool TryFileOperation(Operation&& operation)
{
    try {
        operation();
        return true;
    } catch (const platform::FileError&) {
        return false;
    }
}

// The file opened for reading, or nothing when it cannot be.
inline std::optional<platform::File> TryOpenFile(std::string_view path)
{
    try {
        return platform::File(path);
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}
