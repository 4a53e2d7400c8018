// The key of the renderer's caches: an exact name, with a hash that settles most comparisons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Not the hash of SDataCollection.
uint8_t HashResourceName(std::string_view name);

struct SHashedName {
    explicit SHashedName(std::string_view name) : hash(HashResourceName(name)), text(name) {}

    bool operator==(const SHashedName&) const = default;

    uint8_t hash;
    std::string text;
};
