// Counts this thread's calls of operator new, for code that promises to allocate nothing, and the most
// memory that it held at once, for code that promises to take little more than it keeps.
#pragma once

#include <cstddef>

class AllocationCounter {
public:
    AllocationCounter();

    // False where the program is built with the address sanitizer, which keeps its own operator new: then
    // every figure stays 0.
    static bool IsCounting();

    // Since construction.
    size_t Count() const;
    // Beyond what was held at construction, the most at one time since then; and now.
    size_t PeakBytes() const;
    size_t HeldBytes() const;

private:
    size_t m_nStart;
    size_t m_nStartBytes;
};
