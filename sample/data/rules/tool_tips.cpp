#include "sample/data/game_folder.h"
#include "sample/data/rules/rules.h"

namespace sample {
namespace {

// One line a tip: the screen's tool-tip group with the control's id right behind it, and the text.
//     SET MainMenu1001 "Choose a hunter"
constexpr const char* kToolTips = R"(OBJECT ToolTips
{
    // The main menu and the hunt's set-up
    SET MainMenu1000 "Choose, make or change a hunter"
    SET MainMenu1010 "Choose how hard the hunt is"
    SET MainMenu1020 "A day's hunt, a tournament, a whole season, or online"
    SET MainMenu1030 "Look at your trophies and statistics"
    SET MainMenu1040 "Graphics, sound and controls"
    SET MainMenu1050 "Who made this game"
    SET MainMenu2000 "Save and leave the game"
    SET MainMenu2010 "Get ready for the hunt"
    SET HuntType1020 "One day in the woods, as you like it"
    SET HuntType1030 "Hunt against the clock"
    SET HuntType1040 "A season of hunts in one area, with permits and limits"
    SET HuntType1050 "Host a hunt, or join one"
    SET HuntSettings6000 "Where to hunt"
    SET HuntSettings6010 "From early fall to late winter"
    SET HuntSettings6020 "The weather of the day"
    SET HuntSettings6030 "When the hunt begins"
    SET HuntSettings6040 "What takes you there"
    SET HuntSettings2000 "Go back a step"
    SET HuntSettings2010 "Start the hunt"
    SET Location8070 "Whether animals that can harm you roam the area"

    // The hunter
    SET ChooseHunter1010 "Make a new hunter"
    SET ChooseHunter1090 "Change this hunter's name, notes or look"
    SET ChooseHunter1100 "Delete this hunter, with all trophies"
    SET ChooseHunter107 "Save this hunter"

    // Equipment

    // Trophies

    // The virtual season

    // Settings

    // Online play
}
)";

} // namespace

void AddToolTips(GameFolder& folder)
{
    folder.AddTextFile("Scripts\\ToolTips.sss", kToolTips);
}

} // namespace sample
