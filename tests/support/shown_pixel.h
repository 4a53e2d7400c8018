// What the player sees in the window, after scaling and gamma.
#pragma once

#include "platform/window/window.h"

#include <SDL.h>
#include <SDL_opengl.h>

// As 0xRRGGBB. Without a display, the window's drawable keeps what was presented.
inline uint32_t ShownPixel(int x, int y)
{
    const auto readPixels = reinterpret_cast<decltype(&glReadPixels)>(SDL_GL_GetProcAddress("glReadPixels"));
    uint32_t pixel = 0;
    readPixels(x, platform::Window::Main()->DrawableSize().height - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixel);
    return pixel & 0xFFFFFF;
}
