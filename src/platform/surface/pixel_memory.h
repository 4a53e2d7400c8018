// Where the pixels of surfaces live. A large buffer is mapped straight from the system and goes back to it
// when it is freed: a texture's level that moves to the device, or a picture that is dropped, then leaves
// no hole in the heap that the pages stay resident under until something of its size comes along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

void* TakePixelMemory(std::size_t bytes);
void GivePixelMemoryBack(void* memory, std::size_t bytes);

// Told of each mapping, with its bytes, and of each unmapping, with their negative: for whoever counts the
// program's allocations, which the heap alone would not show it. None by default.
using PixelMemoryObserver = void (*)(std::ptrdiff_t bytes);
void SetPixelMemoryObserver(PixelMemoryObserver observer);

template <class T>
struct PixelMemory {
    using value_type = T;

    PixelMemory() = default;
    template <class U>
    explicit PixelMemory(const PixelMemory<U>&)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(TakePixelMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { GivePixelMemoryBack(memory, count * sizeof(T)); }

    friend bool operator==(const PixelMemory&, const PixelMemory&) { return true; }
};

using PixelBytes = std::vector<uint8_t, PixelMemory<uint8_t>>;

} // namespace platform
