// What the game screens give the renderer to call.
#pragma once

#include <cstdint>

struct ActorDesc;

// The ActorDescCallback of the hunt and of the model views: only actors are described.
ActorDesc* RenderActorCallback(void* object, uint8_t linkFlags);

// The DateRangeCallback of the model views: 1 on the days of the range, else 0. A range that runs over
// the year's end leaves out its own first and last day.
float WeighDateRange(int firstDay, int lastDay, int day, float firstScale, float secondScale);
