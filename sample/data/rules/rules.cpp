/*
 * Adds the root script of the game's rules, then calls the functions that add the other scripts,
 * the controls and the heads-up art.
 */
#include "sample/data/rules/rules.h"

#include "sample/data/game_folder.h"

namespace sample {
namespace {

// The game library reads this file, and through it the others.
constexpr const char* kObjects = R"(#include Items.sss
#include ToolTips.sss

// How the menus show the hunter.
OBJECT HunterDisplay
{
    SET CP_Pitch 0
    SET CP_Yaw 200
    SET CP_Roll 0
    SET ViewDistance 2.55
    SET Height 0.94
    SET MinFOV 50
    SET MaxFOV 75
    SET TimeScale 1
}

// Plants that one walks through, by a part of their textures' names.
OBJECT Undergrowth
{
    SET Plant00 Bush
    SET Plant01 Grass
}

// The slot in the season's statistics, the name in an area's "pop-" tag, and the name that is shown.
OBJECT AnimalSpecies
{
    SET Species00 "0:Whitetail:Whitetail Deer"
}
)";

} // namespace

void AddRules(GameFolder& folder)
{
    // Its text includes Items.sss and ToolTips.sss by bare name, so the calls to AddEquipment and
    // AddToolTips must stay with it.
    folder.AddTextFile("Scripts\\Objects.sss", kObjects);
    AddEquipment(folder);
    AddToolTips(folder);
    AddControls(folder);
    AddHeadsUpLayouts(folder);
    AddHeadsUpArt(folder);
}

} // namespace sample
