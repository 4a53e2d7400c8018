#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t t_allocations = 0;

} // namespace

// The sanitizer has its own operator new, whose checks are worth keeping. Under it nothing is counted.
#ifndef __SANITIZE_ADDRESS__

void* operator new(size_t size)
{
    ++t_allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

#endif

AllocationCounter::AllocationCounter() : m_nStart(t_allocations) {}

size_t AllocationCounter::Count() const
{
    return t_allocations - m_nStart;
}
