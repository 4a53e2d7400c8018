/*
 * Writes small AVI files and plays them against a test clock, checking which picture shows, when
 * playback ends and which files are refused. Only time between Run and Pause counts, and Advance
 * brings the picture up to date and tells whether anything is left to play.
 */
#include "platform/movie/movie_player.h"
#include "platform/surface/surface.h"
#include "platform/system/clock.h"
#include "sample/authoring/movie_writer.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Red for a tenth of a second, then blue.
authoring::Picture RedThenBlue(int frame)
{
    return {34, 18, authoring::Rgba::FromArgb(frame == 0 ? 0xFFFF0000 : 0xFF0000FF)};
}

// The top bit of each channel, since the pictures are compressed.
uint32_t Shown(MoviePlayer& player)
{
    player.Advance();
    return player.Picture()->ColorAt({33, 17}) & 0x808080;
}

} // namespace

TEST(MoviePlayer, ShowsEachPictureWhenItIsDueAndEndsWithTheSound)
{
    TempFolder folder;
    TestClock clock;
    // Two pictures at ten a second last 0.2 seconds, so the sound outlasts them and decides the
    // end.
    const std::vector<float> halfASecond(11025, 0.5f);
    authoring::WriteMovie("splash1.avi", {2, 10, RedThenBlue, halfASecond});

    MoviePlayer player;
    // The case differs from the written name, and the file must be found all the same.
    ASSERT_EQ(player.Open("Splash1.AVI"), 0);
    ASSERT_EQ(player.Picture()->GetSize(), (Size{34, 18}));
    player.Run();
    clock.Advance(90);
    player.Pause();
    // Paused time does not count: 90 ms still shows red, and 20 more make 110, past the change at
    // 100.
    clock.Advance(5000);
    EXPECT_EQ(Shown(player), 0x800000u);
    player.Run();
    clock.Advance(20);
    EXPECT_EQ(Shown(player), 0x000080u);
    // 110 + 350 = 460 ms is within the half second of sound, and 60 more pass its end.
    clock.Advance(350);
    EXPECT_TRUE(player.Advance());
    clock.Advance(60);
    EXPECT_FALSE(player.Advance());

    ASSERT_EQ(player.Rewind(), 0);
    EXPECT_EQ(Shown(player), 0x800000u);
}

TEST(MoviePlayer, PlaysSoundAloneAndRefusesJunk)
{
    TempFolder folder;
    authoring::WriteMovie("sound.avi", {.sound = std::vector<float>(2000)});
    folder.Write("junk.avi", "RIFF and nothing more");

    MoviePlayer player;
    EXPECT_EQ(player.Open("sound.avi"), 0);
    EXPECT_EQ(player.Picture(), nullptr);
    EXPECT_TRUE(player.Advance());
    for (const char* name : {"junk.avi", "missing.avi"}) {
        // A failed Open also drops the movie that was open before.
        EXPECT_LT(player.Open(name), 0) << name;
        EXPECT_FALSE(player.Advance());
    }
}
