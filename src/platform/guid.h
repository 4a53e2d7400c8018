// A 16-byte identifier of a driver or a device. All zero stands for the default one.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4 = {};

    bool operator==(const Guid&) const = default;
};

} // namespace platform
