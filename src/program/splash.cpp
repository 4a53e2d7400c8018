/*
 * Fills the time before the first screen with a picture and then up to three movies. Files that
 * are missing or do not open are passed over without a word. Start-up calls the three functions in
 * the order they stand here; the movies take from the program's message queue directly, since the
 * main loop is not running yet.
 */
#include "program/splash.h"

#include "app/movie/movie.h"
#include "audio/waves/wave_player.h"
#include "core/text/text.h"
#include "display/images/image_resource.h"
#include "platform/files/folder.h"
#include "platform/gpu/present.h"
#include "platform/surface/canvas.h"
#include "platform/surface/surface.h"
#include "platform/system/clock.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"

using platform::MessageId;

namespace {

constexpr int kMovieCount = 3;
constexpr int kDroppedMessages = 3;
// Nothing else paces a movie without a picture.
constexpr uint32_t kMovieRest = 5;

// False at a quit.
bool WatchMovie(cMovie& movie)
{
    while (movie.GetState() == cMovie::State::Running) {
        const std::optional<platform::Message> message = platform::Messages().Take();
        if (!message) {
            movie.Update();
            platform::Sleep(kMovieRest);
        } else if (message->id == cMovie::kEventMessage) {
            movie.HandleGraphEvents();
        } else if (message->id == MessageId::KeyDown || message->id == MessageId::LButtonDown) {
            movie.StopAndRewind();
        } else if (message->id == MessageId::Quit) {
            // Take has already removed the quit, so it goes back for later code to find.
            platform::Messages().PostQuit();
            return false;
        }
    }
    return true;
}

} // namespace

void ShowSplashBitmap(platform::Window& window, int level)
{
    platform::Surface picture(window.PictureSize());
    SDIB bitmap;
    if (bitmap.LoadFile("splash.bmp")) {
        if (level > 1)
            PlayWaveFile("splash.wav");
        platform::Canvas canvas(picture);
        bitmap.DrawToDC(canvas, 0, 0);
    }
    // Outside the test, so that the window appears even without a bitmap.
    window.Show();
    platform::Present(picture);
}

void PlaySplashMovies(bool fullScreen)
{
    cMovie movie;
    for (int number = 1; number <= kMovieCount; ++number) {
        const std::string fileName = FormatText("splash%d.avi", number);
        if (!platform::Exists(fileName) || movie.Open(fileName) < 0)
            continue;
        // ToggleFullScreen flips the mode, so it is called only when the movie differs from what
        // is wanted.
        if (fullScreen != movie.IsFullScreen())
            movie.ToggleFullScreen();
        movie.Run();
        if (!WatchMovie(movie))
            return;
    }
}

void DropSplashMessages()
{
    for (int i = 0; i < kDroppedMessages; ++i) {
        // Peek leaves the message in the queue, so a quit can be seen without being taken out.
        const std::optional<platform::Message> message = platform::Messages().Peek();
        if (!message || message->id == MessageId::Quit)
            return;
        platform::Messages().Take();
    }
}
