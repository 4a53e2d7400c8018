// What the player chose in the menus, read once at the start of a hunt.
#pragma once

#include "sample/game/hunt/records.h"
#include "sample/game/program.h"

namespace game {

enum class HuntKind { Daily, Season, Tournament, Online };

// Where and when. A guest takes these from the host.
struct Conditions {
    void Serialize(SArchive& archive);

    std::string mapFile;    // without folder and extension
    std::string mapPicture; // in the catalog's group "Maps"
    std::time_t time = 0;
    uint8_t weather = 0; // clear, cloudy, wet, changing
    uint8_t skill = 0;   // to 2
    uint8_t timeSpeed = 1;
};

struct Setup {
    explicit Setup(Program& program);
    // Before the start.
    HunterState GetHunter(HunterNumber number = 0) const;

    HuntKind kind = HuntKind::Daily;
    std::string kindName; // the program's word for it
    std::string hunterName;
    Conditions conditions;
    SObjectDef values;          // all of the program's
    SOwningObjectDefList items; // those carried, each with the values of its definition
};

} // namespace game
