// The window trees of the catalog: one function, in a file of its own, for each group of screens.
#pragma once

namespace sample {

class GameFolder;
class WindowTree;

void AddScreens(GameFolder& folder);

void AddCommonScreens(GameFolder& folder);
void AddMenuScreens(GameFolder& folder);
void AddEquipmentScreens(GameFolder& folder);
// The equipment menu has no tree of its own.
void AddEquipmentControls(WindowTree& mainMenu);
void AddSeasonScreens(GameFolder& folder);
void AddObjectView(GameFolder& folder);
void AddSettingsTabs(GameFolder& folder);
void AddAdvancedSettingsScreens(GameFolder& folder);
void AddInformationScreens(GameFolder& folder);
void AddOnlineScreens(GameFolder& folder);
void AddTrophyScreens(GameFolder& folder);

} // namespace sample
