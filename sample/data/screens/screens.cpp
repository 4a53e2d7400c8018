#include "sample/data/screens/screens.h"

#include "sample/data/interface/window_tree.h"

namespace sample {

void AddScreens(GameFolder& folder)
{
    AddCommonScreens(folder);
    AddMenuScreens(folder);
}

} // namespace sample
