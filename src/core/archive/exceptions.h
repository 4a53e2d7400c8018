// The engine's exceptions. The fourth kind, for files, comes from the platform layer.
#pragma once

#include <new>
#include <stdexcept>
#include <string_view>

// Stored data that is damaged, cut short or not of the expected kind.
class SArchiveException : public std::runtime_error {
public:
    enum class Cause {
        EndOfFile,    // a value, a length or a count reaches beyond the data
        BadIndex,     // a reference names no class or object, or the wrong one of the two
        BadClass,     // a class is not registered, or is not the expected one
        BadSchema,    // a stored schema or version that the class cannot read
        BadData,      // any other impossible value: a negative count, nesting without end
        NotSupported, // a class without a schema, or the wrong direction for this archive
    };

    explicit SArchiveException(Cause cause, std::string_view detail = {});

    Cause GetCause() const { return m_eCause; }

private:
    Cause m_eCause;
};

using SMemoryException = std::bad_alloc;

// Abandons the current step. Whoever throws it has already told the player why.
class SUserException : public std::runtime_error {
public:
    SUserException() : std::runtime_error("The operation was abandoned") {}
};
