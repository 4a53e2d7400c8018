// What the processor says of itself. One of another family has none of these instruction sets.
#pragma once

#include <string>

namespace platform {

struct Processor {
    std::string maker; // empty when unknown
    int megahertz = 0; // 0 when unknown
    bool hasConditionalMove = false;
    bool hasMmx = false;
    bool has3DNow = false;
    bool has3DNowExtensions = false;
    bool hasSse = false;
};

Processor IdentifyProcessor();

} // namespace platform
