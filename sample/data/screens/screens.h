// The window trees of the catalog: one function, in a file of its own, for each group of screens.
#pragma once

namespace sample {

class GameFolder;

void AddScreens(GameFolder& folder);

void AddCommonScreens(GameFolder& folder);
void AddMenuScreens(GameFolder& folder);
void AddSettingsTabs(GameFolder& folder);
void AddAdvancedSettingsScreens(GameFolder& folder);
void AddInformationScreens(GameFolder& folder);
void AddOnlineScreens(GameFolder& folder);
void AddTrophyScreens(GameFolder& folder);

} // namespace sample
