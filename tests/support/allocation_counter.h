// Counts this thread's calls of operator new, for code that promises to allocate nothing.
#pragma once

#include <cstddef>

class AllocationCounter {
public:
    AllocationCounter();

    // Since construction.
    size_t Count() const;

private:
    size_t m_nStart;
};
