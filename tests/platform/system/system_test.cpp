/*
 * Pins down the clock, local time, random numbers and code page against fixed values.
 */
#include "platform/system/clock.h"
#include "platform/system/code_page.h"
#include "platform/system/random.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Clock, TestTimeMovesOnlyWhenToldAndTicksWrap)
{
    // The ticks start 256 before the wrap, so 2500 later they read 2244, yet the unsigned
    // difference is still 2500.
    TestClock clock(1000, 0xFFFFFF00);
    const uint32_t start = Ticks();
    clock.Advance(2500);
    EXPECT_LT(Ticks(), start);
    EXPECT_EQ(Ticks() - start, 2500u);
    EXPECT_EQ(CalendarTime(), 1002);
}

TEST(Clock, LocalFieldsCarryOver)
{
    // February 2004 has 29 days, so the 30th becomes 1 March, day 60 counted from 0.
    const LocalTime time = ToLocalTime(FromLocalTime({.year = 2004, .month = 2, .day = 30, .hour = 12}));
    EXPECT_EQ(std::tuple(time.month, time.day, time.hour, time.dayOfWeek, time.dayOfYear), std::tuple(3, 1, 12, 1, 60));
}

TEST(Random, FollowsTheKnownSequence)
{
    SeedRandom(1);
    for (const int expected : {41, 18467, 6334, 26500})
        EXPECT_EQ(Random(), expected);
}

TEST(CodePage, EveryByteSurvivesAndTheRestBecomesAQuestionMark)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(ToUtf8("\x80\xE9"), "\u20ac\u00e9");
    // A lead byte without its follower costs one mark and keeps the z.
    EXPECT_EQ(FromUtf8("a\u72e9\xC3z\xC0\xAF"), "a??z?");
}
