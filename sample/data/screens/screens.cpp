/*
 * Calls the builder of each group of screens in turn, all on the same folder. A new group appears
 * only once its builder is called here.
 */
#include "sample/data/screens/screens.h"

#include "sample/data/interface/window_tree.h"

namespace sample {

void AddScreens(GameFolder& folder)
{
    AddCommonScreens(folder);
    AddMenuScreens(folder);
    AddEquipmentScreens(folder);
    AddSeasonScreens(folder);
    AddObjectView(folder);
    AddSettingsTabs(folder);
    AddAdvancedSettingsScreens(folder);
    AddInformationScreens(folder);
    AddOnlineScreens(folder);
    AddTrophyScreens(folder);
}

} // namespace sample
