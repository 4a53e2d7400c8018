#include "tests/support/allocation_counter.h"

#include "platform/surface/pixel_memory.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

thread_local size_t t_allocations = 0;
// What this thread's allocations hold, by the sizes that the heap gave them. It may go below zero, for
// memory that another thread allocated; it is only ever compared with itself.
thread_local ptrdiff_t t_heldBytes = 0;
// Lowered to the held bytes when a counter starts.
thread_local ptrdiff_t t_peakBytes = 0;

} // namespace

// The sanitizer has its own operator new, whose checks are worth keeping. Under it nothing is counted.
#ifndef __SANITIZE_ADDRESS__

namespace {

void Release(void* memory)
{
    if (memory)
        t_heldBytes -= static_cast<ptrdiff_t>(malloc_usable_size(memory));
    std::free(memory);
}

} // namespace

namespace {

// Large pixel buffers are mapped from the system, past the heap.
const bool kCountsPixelMemory = [] {
    platform::SetPixelMemoryObserver([](ptrdiff_t bytes) {
        t_allocations += bytes > 0 ? 1 : 0;
        t_heldBytes += bytes;
        t_peakBytes = std::max(t_peakBytes, t_heldBytes);
    });
    return true;
}();

} // namespace

void* operator new(size_t size)
{
    ++t_allocations;
    if (void* memory = std::malloc(size ? size : 1)) {
        t_heldBytes += static_cast<ptrdiff_t>(malloc_usable_size(memory));
        t_peakBytes = std::max(t_peakBytes, t_heldBytes);
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    Release(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    Release(memory);
}

#endif

bool AllocationCounter::IsCounting()
{
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

AllocationCounter::AllocationCounter() : m_nStart(t_allocations), m_nStartBytes(static_cast<size_t>(t_heldBytes))
{
    t_peakBytes = t_heldBytes;
}

size_t AllocationCounter::Count() const
{
    return t_allocations - m_nStart;
}

size_t AllocationCounter::PeakBytes() const
{
    return static_cast<size_t>(t_peakBytes) - m_nStartBytes;
}

size_t AllocationCounter::HeldBytes() const
{
    return static_cast<size_t>(t_heldBytes) - m_nStartBytes;
}
