// A hunt's date and start time, as the session and the game library are told them. All are local times.
#pragma once

#include <ctime>

// The same month, day and time of day in another year.
std::time_t MoveToYear(std::time_t time, int year);
std::time_t MoveToCurrentYear(std::time_t time);

// The library's properties "Date" and "HuntStartTime".
void SendHuntDate(std::time_t time);
void SendHuntStartTime(std::time_t time);

// Sets the session's clock and the hunt world's calendar, and sends both properties.
void AnnounceHuntTime(std::time_t time);
