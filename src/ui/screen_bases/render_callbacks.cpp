/*
 * Two callbacks without state, one for actors and one for ranges of days.
 */
#include "ui/screen_bases/render_callbacks.h"

#include "actors/scene/actor.h"

ActorDesc* RenderActorCallback(void* object, uint8_t linkFlags)
{
    return object && (linkFlags & LinkActor) ? static_cast<SActor*>(object)->PrepareRender() : nullptr;
}

float WeighDateRange(int firstDay, int lastDay, int day, float, float)
{
    // From day 340 to day 20, days 350 and 5 are inside, and day 100 is not.
    const bool inside = lastDay >= firstDay ? day >= firstDay && day <= lastDay : day < lastDay || day > firstDay;
    return inside ? 1.0f : 0.0f;
}
