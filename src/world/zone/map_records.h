// The records of a zone file that the renderer hands on to the game library.
#pragma once

#include "core/math/vector.h"
#include "core/text/string.h"

#include <array>
#include <cstdint>
#include <span>

struct SMapTQ3Tag {
    SString name;
    SString value;
    uint8_t type = 0; // files carry none
};

// The first tag of exactly that name, or null.
const SMapTQ3Tag* FindMapTag(std::span<const SMapTQ3Tag> tags, std::string_view name);

// A named place on the map: an object to show there, or a mark such as a starting point.
struct SMapTQ3Model_Output {
    static constexpr uint8_t kPlaced = 0x80; // the renderer shows the named model

    SString name;
    SVector position; // zone units
    float rotationX = 0.0f;
    float rotationZ = 0.0f;
    float rotationY = 0.0f;
    float scale = 1.0f;
    int16_t shortValue = 0;
    uint8_t flags = 0;
    int32_t longValue = 0;

    bool IsPlaced() const { return (flags & kPlaced) != 0; }
};

// A sound of the map. Only the game library knows what its values mean.
struct SMapTQ3Sound_Output {
    SString name;
    SString secondName;
    std::array<int32_t, 3> firstValues{}; // values 1 to 3
    int32_t hasSecondName = 0;
    std::array<int32_t, 7> laterValues{}; // values 4 to 10
};
