#include "platform/surface/pixel_memory.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace platform {
namespace {

// Below this a buffer comes from the heap: a mapping costs a system call and its pages are faulted in one by one.
// The address sanitizer watches only the heap, so under it every buffer does.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kSmallestMapping = SIZE_MAX;
#else
constexpr std::size_t kSmallestMapping = 64 << 10;
#endif

PixelMemoryObserver observer = nullptr;

} // namespace

void* TakePixelMemory(std::size_t bytes, bool mapsLarge)
{
    if (!mapsLarge || bytes < kSmallestMapping)
        return ::operator new(bytes);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    if (observer)
        observer(static_cast<std::ptrdiff_t>(bytes));
    return memory;
}

void GivePixelMemoryBack(void* memory, std::size_t bytes, bool mapsLarge)
{
    if (!mapsLarge || bytes < kSmallestMapping)
        ::operator delete(memory);
    else if (memory) {
        munmap(memory, bytes);
        if (observer)
            observer(-static_cast<std::ptrdiff_t>(bytes));
    }
}

void SetPixelMemoryObserver(PixelMemoryObserver newObserver)
{
    observer = newObserver;
}

} // namespace platform
