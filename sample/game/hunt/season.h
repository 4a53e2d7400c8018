// What the virtual season keeps from one hunt to the next. The program stores it in two blocks.
#pragma once

#include "sample/game/hunt/land.h"
#include "sample/game/hunt/records.h"

namespace game {

// A damaged block throws SArchiveException, and leaves what was there.
struct SeasonMemory {
    void SerializeWorld(SArchive& archive);
    void SerializeDeer(SArchive& archive);

    // The deer grow older, and the oldest are gone.
    void PassYears(int years);

    std::string mapFile;
    std::optional<Place> camp; // where the hunter left off
    std::optional<std::vector<DeerState>> deer;
};

} // namespace game
