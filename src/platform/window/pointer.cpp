#include "platform/window/pointer.h"

#include "platform/window/event_pump.h"
#include "platform/window/window.h"

#include <SDL.h>

namespace platform {

Point CursorPosition()
{
    return EventPump::Get().Cursor();
}

bool IsCursorOverWindow()
{
    return EventPump::Get().IsCursorOver();
}

void MoveCursor(Point by)
{
    EventPump::Get().MoveCursor(by);
}

void SetLeftButton(bool down)
{
    // The event needs window coordinates, so without a window the press is dropped.
    const Window* window = Window::Main();
    if (!window)
        return;
    // As an event of the host's, so that the mouse device sees it too.
    const Point point = window->ToWindow(CursorPosition());
    // Zeroed first, so that the fields not set below hold no stray values.
    SDL_Event event{};
    event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = point.x;
    event.button.y = point.y;
    SDL_PushEvent(&event);
}

} // namespace platform
