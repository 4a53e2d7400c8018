/*
 * Registers the scene's classes, then the records and the client info, by listing their types; the
 * includes supply the complete classes.
 */
#include "actors/registration.h"

#include "actors/records/hunt_stats.h"
#include "actors/records/inventory_slots.h"
#include "actors/records/season_actor_info.h"
#include "actors/records/season_stats.h"
#include "actors/scene/actor_world.h"
#include "actors/scene/view_model.h"
#include "actors/session/client_info.h"

void RegisterActorsClasses()
{
    RegisterClasses<SActor, SViewModel, SActorSound, SActorWorld>();
    RegisterClasses<SHuntStats, SVSStats, SVSActorInfo, SInventorySlots, SClientInfo>();
}
