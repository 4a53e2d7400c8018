#include "ui/windows/framework.h"

SWindowFramework& WindowFramework()
{
    // Never destroyed: windows with static lifetime still reach it from their destructors.
    static SWindowFramework& framework = *new SWindowFramework;
    return framework;
}
