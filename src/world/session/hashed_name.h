// The key of the renderer's caches: an exact name, with a hash that settles most comparisons.
#pragma once

#include "core/text/text.h"

#include <cstdint>
#include <string>
#include <string_view>

struct SHashedName {
    explicit SHashedName(std::string_view name) : hash(HashNoCase(name)), text(name) {}

    bool operator==(const SHashedName&) const = default;

    uint8_t hash;
    std::string text;
};
