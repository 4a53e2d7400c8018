// Turns a file error into an answer.
#pragma once

#include "platform/files/file.h"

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
