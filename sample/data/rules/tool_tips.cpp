/*
 * Keeps the whole tool-tip script as one raw string and hands it to the game folder as a text
 * file. Nothing here reads or checks the script: to the compiler it is plain characters, so a
 * mistyped key or a missing quote still builds. A key joins a screen's group and a control's id,
 * as HuntSettings6010 does for control 6010 of HuntSettings, and the ids stand as digits rather
 * than as the screens' enum names. A control that gets a new id or moves to another group
 * therefore needs its line changed here by hand.
 */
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
    SET Equipment1000 "Choose what you shoot with"
    SET Equipment1010 "Lure deer, or hide your scent"
    SET Equipment1020 "Scopes, packs and permits"
    SET Equipment2010 "On to the hunt's settings"
    SET Equipment5200 "Click an item to look at it, right-click to leave it at home"
    SET Equipment5201 "Click an item to look at it, right-click to leave it at home"
    SET Inventory1120 "Save your equipment and go back"
    SET Inventory5000 "The previous item of the category"
    SET Inventory5010 "The next item of the category"
    SET Inventory5100 "The previous category"
    SET Inventory5110 "The next category"
    SET options16020 "On to your equipment"

    // Trophies
    SET TrophyRoom1010 "Switch between the mounted head and the whole animal"
    SET TrophyRoom1090 "Your hunting statistics"
    SET TrophyRoom1100 "Remove this trophy for good"
    SET TrophyRoom20000 "The next trophy from this kind of hunt"
    SET TrophyRoom20001 "The previous trophy from this kind of hunt"
    SET TrophyRoom20002 "Leave the room"
    SET WorldRecord14001 "Back to the trophy room"
    SET WorldRecord14002 "Remove the selected buck for good"

    // The virtual season
    SET VirtualSeason800 "Look around the area before the season opens"
    SET VirtualSeason1060 "Give up this season, to start one elsewhere"
    SET VirtualSeason1070 "Go on to next year, in the same area"
    SET VirtualSeason2010 "Hunt on the chosen day; the days before it are lost"
    SET VSBagLimits2010 "Start the season with these limits"
    SET StatsScreen13000 "The figures of all your hunts"
    SET StatsScreen13010 "The figures of your virtual season"
    SET StatsScreen13004 "Print to Stats.pdf in the game's Home folder"

    // Settings
    SET PresetSet9006 "For the fastest machines"
    SET PresetSet9007 "For most machines"
    SET PresetSet9008 "For older machines"
    SET PresetSet9009 "For the smoothest hunt"
    SET GraphicsSet5011 "How smoothly textures blend into the distance"
    SET GraphicsSet5012 "The size of the textures"
    SET GraphicsSet5014 "How far you see land and trees"
    SET GraphicsSet5016 "The picture's size during a hunt"
    SET GraphicsSet5018 "How many trees there are"
    SET GraphicsSet5022 "A simpler, faster view through a scope"
    SET GraphicsSet5029 "How far away trees are still drawn in full"
    SET GraphicsSet5032 "Fine relief on the ground"
    SET GraphicsSet5034 "Highlights on shiny things"
    SET GraphicsSet5035 "How much of the land is mirrored in water"
    SET SoundSet6005 "Emulation turns 3D sound off"
    SET SoundSet14000 "Say aloud whether a shot has hit"
    SET ControlSet7004 "Look around with the mouse"
    SET ControlSet7005 "The view sways as you walk"
    SET ControlSet7007 "Press Ok and come back to bind its buttons"
    SET ControlSet7023 "Higher values make turning gentler"
    SET MiscSet8002 "The address that is offered when you join a game"
    SET MiscSet8003 "Look for a patch for this version"
    SET MiscSet8014 "Shadows of deer and hunters"
    SET MiscSet8015 "Shadows of the scenery"
    SET MiscSet13000 "How fast the day passes"
    SET MiscSet16000 "Your rivals in a tournament"
    SET Credits12005 "A word from our sponsor"

    // Online play
    SET MultiMain3000 "Start a game that others can join"
    SET MultiMain3001 "Join the game of another player"
    SET MultiMain4000 "Choose from a list of servers"
    SET MultiMain4001 "Games on your own network"
    SET MultiMain4002 "Join by typing the address of the host"
    SET MultiHost4000 "The name under which others see your game"
    SET MultiHost4001 "Leave it empty to let everybody in"
    SET MultiHost5000 "Masks swear words in the chat"
    SET MultiHost5002 "Writes what happens to a file"
    SET MultiHost5003 "The hunt ends after this many minutes"
    SET MultiHost5004 "The hunt ends when a player has this many kills"
    SET MultiHost5005 "How many chat lines a player may send in a row"
    SET MultiHost12000 "Whether animals other than game roam the area"
    SET GameList3000 "The rules of the selected game"
    SET GameList3001 "Look for games again"
    SET GameList2010 "Join the selected game"
}
)";

} // namespace

// The text goes in exactly as it stands in the raw string. It begins with OBJECT, since the
// literal opens on that same line, and it ends with a line break after the closing brace. The
// lines with two slashes inside it are part of the script, not C++ comments. Quotes need no
// escape, but a closing parenthesis right before a quote ends the literal: a tip such as "Lure
// deer (or hide)" would cut the script off in the middle. Two controls may share a text, as
// Equipment5200 and Equipment5201 do, but each needs its own line.
void AddToolTips(GameFolder& folder)
{
    // The doubled backslash is one character in the path, Scripts\ToolTips.sss. The pointer is to
    // a string literal, which lasts as long as the program, so it stays valid even if the text is
    // read after this call returns.
    folder.AddTextFile("Scripts\\ToolTips.sss", kToolTips);
}

} // namespace sample
