#include "app/movie/movie.h"
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"
#include "sample/authoring/movie_writer.h"
#include "tests/support/host_events.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace {

class Movie : public testing::Test {
protected:
    void SetUp() override { host_events::Reset(); }
    void TearDown() override { host_events::Reset(); }

    void Play(cMovie& movie, int milliseconds)
    {
        for (; milliseconds > 0; milliseconds -= 50) {
            clock.Advance(50);
            movie.Update();
            while (const auto message = platform::Messages().Take()) {
                if (message->id == cMovie::kEventMessage)
                    movie.HandleGraphEvents();
            }
        }
    }

    TempFolder folder;
    platform::TestClock clock;
    MessageBoxRecorder boxes;
};

TEST_F(Movie, TakesTheWindowPausesAndStopsAtItsEnd)
{
    authoring::WriteMovie("a.avi", {10, 10, [](int) { return authoring::Picture(64, 48); }});
    {
        cMovie movie;
        ASSERT_EQ(movie.Open("a.avi"), 0);
        EXPECT_EQ(platform::Window::Main()->PictureSize(), platform::Size(64, 48));
        movie.ToggleFullScreen();
        EXPECT_TRUE(platform::Window::Main()->IsFullScreen());

        movie.Run();
        Play(movie, 500);
        movie.Pause();
        Play(movie, 2000);
        movie.Run();
        Play(movie, 300);
        EXPECT_EQ(movie.GetState(), cMovie::State::Running);
        Play(movie, 400);
        EXPECT_EQ(movie.GetState(), cMovie::State::Stopped);
    }
    EXPECT_FALSE(platform::Window::Main()->IsFullScreen());
}

TEST_F(Movie, SoundAlonePlaysWithoutTouchingTheWindow)
{
    const std::vector<float> sound(10'000, 0.1f);
    authoring::WriteMovie("a.avi", {.sound = sound});
    cMovie movie;
    ASSERT_EQ(movie.Open("a.avi"), 0);
    movie.ToggleFullScreen();
    EXPECT_FALSE(platform::Window::Main()->IsFullScreen());
    movie.Run();
    Play(movie, 2000);
    EXPECT_EQ(movie.GetState(), cMovie::State::Stopped);
}

TEST_F(Movie, ABadFileIsReportedAndDoesNotRun)
{
    folder.Write("bad.avi", "no movie");
    cMovie movie;
    EXPECT_LT(movie.Open("bad.avi"), 0);
    EXPECT_THAT(boxes.texts,
                testing::ElementsAre(testing::ContainsRegex(R"(Failed\([0-9a-f]{8}\) in RenderFile\(bad.avi\))")));
    EXPECT_LT(movie.Run(), 0);
    EXPECT_EQ(movie.GetState(), cMovie::State::Stopped);
}

} // namespace
