// What the game library reads, and what the program expects to find beside it.
#pragma once

namespace sample {

class GameFolder;

// Everything below.
void AddRules(GameFolder& folder);

// "Scripts\Items.sss", and the sets of "Home\DefEquip.cfg".
void AddEquipment(GameFolder& folder);
// "Scripts\ToolTips.sss".
void AddToolTips(GameFolder& folder);
// "Home\defcmds.cfg", and "Home\default.cfg" for a player who has none yet.
void AddControls(GameFolder& folder);
// "Scripts\HeadsUp.lay".
void AddHeadsUpLayouts(GameFolder& folder);
// The images of the group "SkinArt", and the camp's sign.
void AddHeadsUpArt(GameFolder& folder);

} // namespace sample
