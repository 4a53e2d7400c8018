/*
 * Checks small helpers by their exact results: bit and hex conversion, calendar dates, the debug
 * log and bitmap files. Dates are compared as local time, and files are written into a temporary
 * folder and read back byte by byte.
 */
#include "core/utilities/bitmap_file.h"
#include "core/utilities/bits.h"
#include "core/utilities/calendar.h"
#include "core/utilities/diagnostics.h"
#include "platform/files/file.h"
#include "platform/system/clock.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/temp_folder.h"

namespace {

// The hour is part of the text so that a date that is not at midnight shows up.
std::string DateText(std::time_t date)
{
    const platform::LocalTime t = platform::ToLocalTime(date);
    return FormatText("%d-%d-%d %dh", t.year, t.month, t.day, t.hour);
}

std::vector<uint8_t> BitmapOf(const platform::ConstPixelView& pixels, const SRect& area)
{
    TempFolder folder;
    platform::File file("shot.bmp", platform::File::Mode::Create);
    WriteDCToBitmapFile(file, pixels, area);
    // The file object is still open here, so the bytes must have reached the file without waiting
    // for it to close.
    return platform::ReadFile("shot.bmp");
}

} // namespace

TEST(Bits, HexTextConvertsBothWays)
{
    // The bytes start out non-zero to show that text shorter than the array clears the rest: the 3
    // becomes 00.
    uint8_t bytes[] = {1, 2, 3};
    HexToBytes(bytes, "ff0A");
    EXPECT_STREQ(BytesToHex(bytes).c_str(), "FF0A00");
}

TEST(Bits, TheLowestBitCountsFromOne)
{
    EXPECT_EQ(LowestBitNumber(0), 0);
    // 12 is binary 1100, whose lowest set bit is the third. 0 is left to mean that no bit is set.
    EXPECT_EQ(LowestBitNumber(12), 3);
    EXPECT_EQ(LowestBitNumber(0x80000000), 32);
}

TEST(Calendar, DatesFallBackPartByPart)
{
    // A bad month or day becomes 1 and leaves the other parts alone. One part is a year, two are
    // month and year. Two-digit years go to either century, and 1970 is raised to 1971.
    const std::pair<const char*, const char*> cases[] = {
        {"7/31/99", "1999-7-31 0h"}, {"13/2/05", "2005-1-2 0h"}, {"3/32/2038", "2038-3-1 0h"},
        {"1/1/1970", "1971-1-1 0h"}, {"2005", "2005-1-1 0h"},    {"6/2005", "2005-6-1 0h"},
        {"//", "1971-1-1 0h"},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(DateText(ParseDate(text)), date) << text;
}

TEST(Calendar, OnlyTheDayOfADateKnowsLeapYears)
{
    // DateFromDayOfYear takes no year, so the clock supplies 2004, a leap year.
    const platform::TestClock clock(ParseDate("6/1/2004"));
    // 31 + 29 + 1 = 61 counts the leap day, but the way back counts 31 + 28 + 1, so day 60 is
    // already March 1. The two are not inverse in a leap year.
    EXPECT_EQ(GetDayOfYear(ParseDate("3/1/2004")), 61);
    EXPECT_EQ(GetDayOfYear(ParseDate("3/1/2005")), 60);
    EXPECT_EQ(DateText(DateFromDayOfYear(60)), "2004-3-1 0h");
    EXPECT_EQ(DateText(DateFromDayOfYear(0)), "2004-1-1 0h");
    EXPECT_EQ(DateText(DateFromDayOfYear(400)), "2004-12-31 0h");
}

TEST(Calendar, DaysShortenAwayFromMidsummer)
{
    int sunrise = 0;
    int sunset = 0;
    EXPECT_EQ(GetSunTimes(ParseDate("12/31/2005"), sunrise, sunset), 1015);
    EXPECT_EQ(sunrise, 485);
}

TEST(DebugLog, AppendsUntilItIsRestarted)
{
    TempFolder folder;
    DebugLog("one", false, "Debug.log");
    // The name differs only in case and must reach the same file.
    DebugLog("two", false, "debug.log");
    EXPECT_EQ(folder.Read("Debug.log"), "one\r\ntwo\r\n");
    DebugLog("three", true, "Debug.log");
    EXPECT_EQ(folder.Read("Debug.log"), "three\r\n");
    // A log that cannot be written still returns true.
    EXPECT_TRUE(DebugLog("lost", false, "absent\\Debug.log"));
}

TEST(BitmapFile, HighColorBecomesPaddedRowsOf24BitsFromTheBottomUp)
{
    const uint16_t pixels[2][3] = {{0, 0xF800, 0x07E0}, {0, 0x001F, 0xFFFF}};
    const platform::ConstPixelView view{
        reinterpret_cast<const uint8_t*>(pixels), 6, {3, 2}, platform::PixelFormat::Rgb565};

    // The area's last column lies beyond the pixels.
    const uint8_t rows[2][12] = {{255, 0, 0, 255, 255, 255}, {0, 0, 255, 0, 255, 0}};
    // Three pixels of 3 bytes are padded from 9 to 12 bytes a row, so the file has 54 + 2 * 12 =
    // 78 bytes. Colors are stored blue first, and the column beyond the pixels becomes black.
    EXPECT_EQ(BitmapOf(view, {1, 0, 4, 2}),
              StoreToBytes('B', 'M', 78, 0, 54, 40, 3, 2, int16_t{1}, int16_t{24}, 0, 24, 0, 0, 0, 0, rows));
}

TEST(BitmapFile, IndexedPixelsKeepTheirColorTable)
{
    const platform::Palette palette{0, 0x112233};
    const uint8_t pixel = 1;
    // The pixels start at 54 + 256 * 4 = 1078. The final 1 is stored as four bytes: the pixel and
    // its three bytes of padding.
    EXPECT_EQ(BitmapOf({&pixel, 1, {1, 1}, platform::PixelFormat::Indexed8, &palette}, {0, 0, 1, 1}),
              StoreToBytes('B', 'M', 1082, 0, 1078, 40, 1, 1, int16_t{1}, int16_t{8}, 0, 4, 0, 0, 0, 0, palette, 1));
}
