// What the window shows while the program starts. Each of the files may be missing.
#pragma once

namespace platform {
class Window;
}

// Shows the window, with splash.bmp in it. With the picture, and above level 1, splash.wav starts too.
void ShowSplashBitmap(platform::Window& window, int level);

// splash1.avi to splash3.avi, each until its end, a key or a click. A quit ends them all, and is posted again.
void PlaySplashMovies(bool fullScreen);

// Drops the next few messages, so that what ended a movie does not reach the first screen. A quit stays.
void DropSplashMessages();
