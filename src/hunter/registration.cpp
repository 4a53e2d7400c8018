/*
 * Registers the hunter's five record classes in one call.
 */
#include "hunter/registration.h"

#include "hunter/records/hunter_list.h"

void RegisterHunterClasses()
{
    RegisterClasses<SHunterInfoList, SHunterInfo, SHunterBio, SSeasonInfo, SHunterVS>();
}
