// Time as the program knows it. Everything that moves reads it here, so that a test can set it.
#pragma once

#include <cstdint>

namespace platform {

// A steady clock with an arbitrary start.
int64_t Microseconds();

// The same clock in milliseconds. It wraps: compare ticks only by their difference.
uint32_t Ticks();

// Under a TestClock this advances the clock and returns at once.
void SleepMicroseconds(int64_t duration);
inline void Sleep(uint32_t milliseconds)
{
    SleepMicroseconds(int64_t{milliseconds} * 1000);
}

// Seconds since 1970-01-01 00:00 UTC.
int64_t CalendarTime();

struct LocalTime {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // from 1
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0; // 0 is Sunday; FromLocalTime ignores this and the next
    int dayOfYear = 0; // 0 is 1 January
};

LocalTime ToLocalTime(int64_t calendarTime);
// Fields beyond their range carry over. Summer time is worked out from the date.
int64_t FromLocalTime(const LocalTime& time);

// While one lives, time stands still unless it is advanced or the program sleeps.
class TestClock {
public:
    explicit TestClock(int64_t calendarTime = 1'000'000'000, uint32_t ticks = 100'000);
    ~TestClock();
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    static bool IsActive();
    void Advance(uint32_t milliseconds) { Sleep(milliseconds); }
};

} // namespace platform
