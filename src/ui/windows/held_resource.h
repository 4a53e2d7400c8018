// A resource that a window has to give back: an object of its own, or one reference to an object of the
// framework's catalog. A std::unique_ptr and an SResourceRef both convert to it.
#pragma once

#include <memory>
#include <string_view>

class SResource;
struct SResourceReleaser;

class SHeldResourceDeleter {
public:
    SHeldResourceDeleter() = default;
    template <class T>
    SHeldResourceDeleter(const std::default_delete<T>&)
    {
    }
    SHeldResourceDeleter(const SResourceReleaser&) : m_bFromCatalog(true) {}

    void operator()(SResource* resource) const;

private:
    bool m_bFromCatalog = false;
};

using SHeldResource = std::unique_ptr<SResource, SHeldResourceDeleter>;

// A resource name is this followed by a catalog entry's key, or else the name of a file.
inline constexpr std::string_view kCatalogKeyPrefix = "id;";
