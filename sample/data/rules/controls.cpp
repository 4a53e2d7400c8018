/*
 * Supplies the text files that give a new player keys and settings. The settings end with an exec
 * of the bindings file, so the two names must agree. AddControls hands over the bindings on each
 * call, but the settings only when there are none yet.
 */
#include "platform/files/folder.h"
#include "sample/data/game_folder.h"
#include "sample/data/rules/rules.h"

namespace sample {
namespace {

// Several keys may name one action: return and mouse1 both give "use".
constexpr const char* kBindings = R"(-- The controls that a new player starts with.
bind w "forward" "Walk Forward"
bind s "back" "Walk Backward"
bind d "right" "Step Right"
bind a "left" "Step Left"
bind lshift "run" "Run"
bind e "jump" "Jump"
bind c "crouch" "Crouch"
bind rshift "shift" "Function Shift"
bind right "tright" "Turn Right"
bind left "tleft" "Turn Left"
bind up "lup" "Look Up"
bind down "ldown" "Look Down"
bind return "use" "Fire"
bind mouse1 "use" "Fire"
bind z "use2" "Call Deer"
bind space "weapon" "Raise Weapon"
bind mouse2 "weapon" "Raise Weapon"
bind l "lower" "Lower Weapon"
bind r "open" "Reload"
bind ] "close" "Stop Reloading"
bind q "nextweapon" "Next Weapon"
bind = "zoomin" "Zoom In"
bind - "zoomout" "Zoom Out"
bind k- "viewdec" "Decrease View"
bind k+ "viewinc" "Increase View"
bind bckspace "cycle" "Cycle Start"
bind m "map" "Map"
bind p "snapshot" "Take Picture"
bind t "chat" "Chat"
bind esc "menu" "Hunt Menu"
bind joy1 "gunshot" "Light Gun Trigger"
)";

// The game writes the whole file anew when it ends. The raised sun keeps the ground lit at dawn.
constexpr const char* kFirstSettings = R"(set cfg_sysprofile "-1"
set sys_fullscreen "0"
set gfx_software "0"
set gfx_bitdepth "32"
set gfx_suncorrvalue "110"
exec defcmds.cfg
)";

} // namespace

void AddControls(GameFolder& folder)
{
    folder.AddTextFile("Home\\defcmds.cfg", kBindings);
    // The game rewrites this file, so replacing it would lose what the player has changed.
    if (!platform::Exists("Home\\default.cfg"))
        folder.AddTextFile("Home\\default.cfg", kFirstSettings);
}

} // namespace sample
