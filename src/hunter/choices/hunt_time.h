// A hunt's date and start time, as the session and the game library are told them. All are local times.
#pragma once

#include <ctime>

// The library's properties "Date" and "HuntStartTime".
void SendHuntDate(std::time_t time);
void SendHuntStartTime(std::time_t time);

// Sets the session's clock and the hunt world's calendar, and sends both properties.
void AnnounceHuntTime(std::time_t time);
