/*
 * Sends a hunt's time to the game library as text in local time, and for an announcement first
 * sets the session's clock and calendar, if there is a session.
 */
#include "hunter/choices/hunt_time.h"

#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "hunter/host.h"
#include "platform/system/clock.h"

void SendHuntDate(std::time_t time)
{
    const platform::LocalTime local = platform::ToLocalTime(time);
    HunterHost().SetProperty("Date", FormatText("%d/%d/%d", local.month, local.day, local.year));
}

void SendHuntStartTime(std::time_t time)
{
    const platform::LocalTime local = platform::ToLocalTime(time);
    // Neither number is padded, so 6:00 goes out as "6:0".
    HunterHost().SetProperty("HuntStartTime", FormatText("%d:%d", local.hour, local.minute));
}

void AnnounceHuntTime(std::time_t time)
{
    if (SGameItems* items = HunterHost().GetGameItems())
        items->m_tGameTime = items->m_pHuntWorld->m_tCalendar = time;
    SendHuntStartTime(time);
    SendHuntDate(time);
}
