// Where the pixels of surfaces live. A surface whose pixels can move elsewhere, as a texture's level moves to
// the device, maps a large buffer straight from the system, and it goes back to the system when freed: it
// leaves no hole in the heap that the pages stay resident under until something of its size comes along.
// Other surfaces, some of which come and go every frame, keep to the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

void* TakePixelMemory(std::size_t bytes, bool mapsLarge);
void GivePixelMemoryBack(void* memory, std::size_t bytes, bool mapsLarge);

// Told of each mapping, with its bytes, and of each unmapping, with their negative: for whoever counts the
// program's allocations, which the heap alone would not show it. None by default.
using PixelMemoryObserver = void (*)(std::ptrdiff_t bytes);
void SetPixelMemoryObserver(PixelMemoryObserver observer);

template <class T>
struct PixelMemory {
    using value_type = T;

    explicit PixelMemory(bool mapsLargeBuffers = false) : mapsLarge(mapsLargeBuffers) {}
    template <class U>
    explicit PixelMemory(const PixelMemory<U>& other) : mapsLarge(other.mapsLarge)
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(TakePixelMemory(count * sizeof(T), mapsLarge)); }
    void deallocate(T* memory, std::size_t count) { GivePixelMemoryBack(memory, count * sizeof(T), mapsLarge); }

    friend bool operator==(const PixelMemory&, const PixelMemory&) = default;

    bool mapsLarge;
};

using PixelBytes = std::vector<uint8_t, PixelMemory<uint8_t>>;

} // namespace platform
