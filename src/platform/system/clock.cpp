/*
 * Answers time queries from two sources: the host's steady and calendar clocks, or the shared
 * g_testTime while it is set. TestClock's constructor fills that value and its destructor clears
 * it, and each reader checks it first. Sleeping moves the test time forward, so the tick count and
 * the calendar advance together.
 */
#include "platform/system/clock.h"

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

namespace platform {
namespace {

constexpr int64_t kMicrosecondsPerSecond = 1'000'000;
constexpr int kFirstYear = 1900;

struct TestTime {
    int64_t microseconds;
    int64_t calendarOffset; // microseconds from the steady clock to the calendar
};
std::optional<TestTime> g_testTime;

} // namespace

int64_t Microseconds()
{
    using namespace std::chrono;
    if (g_testTime)
        return g_testTime->microseconds;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

uint32_t Ticks()
{
    // The cast keeps the low 32 bits, so the count returns to zero after 2^32 ms, about 49.7 days.
    return static_cast<uint32_t>(Microseconds() / 1000);
}

void SleepMicroseconds(int64_t duration)
{
    if (duration <= 0)
        return;
    if (g_testTime)
        g_testTime->microseconds += duration;
    else
        std::this_thread::sleep_for(std::chrono::microseconds(duration));
}

int64_t CalendarTime()
{
    if (g_testTime)
        return (g_testTime->microseconds + g_testTime->calendarOffset) / kMicrosecondsPerSecond;
    return std::time(nullptr);
}

LocalTime ToLocalTime(int64_t calendarTime)
{
    const std::time_t time = calendarTime;
    std::tm t{};
    if (!localtime_r(&time, &t))
        return {};
    return {t.tm_year + kFirstYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday, t.tm_yday};
}

int64_t FromLocalTime(const LocalTime& time)
{
    std::tm t{};
    // Subtracting in 64 bits keeps a year near the lowest int from overflowing.
    t.tm_year = static_cast<int>(int64_t{time.year} - kFirstYear);
    t.tm_mon = static_cast<int>(int64_t{time.month} - 1);
    t.tm_mday = time.day;
    t.tm_hour = time.hour;
    t.tm_min = time.minute;
    t.tm_sec = time.second;
    // A negative value makes mktime decide whether summer time applies; zero would force standard
    // time.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TestClock::TestClock(int64_t calendarTime, uint32_t ticks)
{
    const int64_t start = int64_t{ticks} * 1000;
    // With the defaults, start is 100,000,000 and the offset 999,999,900,000,000, so CalendarTime
    // gives 1,000,000,000 again.
    g_testTime = TestTime{start, calendarTime * kMicrosecondsPerSecond - start};
}

TestClock::~TestClock()
{
    g_testTime.reset();
}

bool TestClock::IsActive()
{
    return g_testTime.has_value();
}

} // namespace platform
