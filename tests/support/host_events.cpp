/*
 * Turns a test's input calls into SDL events on the queue, and drains the program's own messages
 * when asked. Key, mouse and window helpers fill in an event and go through Push, which opens the
 * window first. The pointer's place is kept in g_pointer, in picture pixels, and converted to
 * window coordinates for each motion and button event. Reset brings the shared state back between
 * tests.
 */
#include "tests/support/host_events.h"

#include "platform/system/code_page.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"

#include <SDL.h>

#include <stdexcept>

namespace host_events {
namespace {

platform::Point g_pointer;

platform::Window& TheWindow()
{
    platform::Window* window = platform::Window::Open();
    if (!window)
        throw std::runtime_error("no window for the test's events");
    return *window;
}

void Push(SDL_Event event)
{
    TheWindow();
    SDL_PushEvent(&event);
}

void PushKey(Uint32 type, SDL_Scancode key, bool repeat)
{
    // The key lookup below runs before Push is entered, so the window is opened here already.
    TheWindow();
    const Uint8 state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    const SDL_Keysym symbol{.scancode = key, .sym = SDL_GetKeyFromScancode(key), .mod = KMOD_NUM};
    Push({.key = {.type = type, .state = state, .repeat = repeat, .keysym = symbol}});
}

void PushMotion(platform::Point counts)
{
    // The position stays that of the last MoveTo even for relative movement; only xrel and yrel
    // carry the counts. MoveBy({5, 0}) after MoveTo({100, 50}) still reports the place of 100, 50.
    const platform::Point at = TheWindow().ToWindow(g_pointer);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = at.x, .y = at.y, .xrel = counts.x, .yrel = counts.y}});
}

void PushButton(Uint32 type, Button button, Uint8 clicks)
{
    const platform::Point at = TheWindow().ToWindow(g_pointer);
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    Push({.button = {.type = type, .button = Uint8(button), .state = state, .clicks = clicks, .x = at.x, .y = at.y}});
}

void PushWindowEvent(Uint8 what)
{
    Push({.window = {.type = SDL_WINDOWEVENT, .windowID = SDL_GetWindowID(TheWindow().Native()), .event = what}});
}

} // namespace

void KeyDown(SDL_Scancode key, bool repeat)
{
    PushKey(SDL_KEYDOWN, key, repeat);
}

void KeyUp(SDL_Scancode key)
{
    PushKey(SDL_KEYUP, key, false);
}

void Tap(SDL_Scancode key)
{
    KeyDown(key);
    KeyUp(key);
}

void Chord(SDL_Scancode modifier, SDL_Scancode key)
{
    KeyDown(modifier);
    Tap(key);
    KeyUp(modifier);
}

void Type(std::string_view text)
{
    for (const char character : text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // One event for each character. The copy leaves the last byte of the zeroed buffer alone,
        // so the text stays terminated.
        platform::ToUtf8({&character, 1}).copy(event.text.text, sizeof event.text.text - 1);
        Push(event);
    }
}

void MoveTo(platform::Point point)
{
    g_pointer = point;
    PushMotion({});
}

void MoveBy(platform::Point counts)
{
    PushMotion(counts);
}

void ButtonDown(Button button)
{
    PushButton(SDL_MOUSEBUTTONDOWN, button, 1);
}

void ButtonUp(Button button)
{
    PushButton(SDL_MOUSEBUTTONUP, button, 1);
}

void Click(platform::Point point, Button button)
{
    MoveTo(point);
    ButtonDown(button);
    ButtonUp(button);
}

void DoubleClick(platform::Point point)
{
    Click(point);
    // SDL numbers the clicks of a series, so the second press and release carry 2 after the first
    // pair's 1.
    PushButton(SDL_MOUSEBUTTONDOWN, Button::Left, 2);
    PushButton(SDL_MOUSEBUTTONUP, Button::Left, 2);
}

void Wheel(int notches)
{
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}});
}

void LeaveWindow()
{
    PushWindowEvent(SDL_WINDOWEVENT_LEAVE);
}

void SetFocus(bool focused)
{
    PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void PressCloseButton()
{
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
}

void DispatchAll()
{
    // Messages posted by a handler are taken too, so this ends only once the queue is empty.
    while (const std::optional<platform::Message> message = platform::Messages().Take())
        platform::Messages().Dispatch(*message);
}

void Reset()
{
    // The procedure goes first, so that nothing left over or caused below reaches the handler of
    // an earlier test.
    platform::Messages().SetProcedure({});
    platform::Messages().Clear();
    platform::Window& window = TheWindow();
    window.SetFullScreen(false);
    window.SetPictureSize(platform::Window::kInitialSize);
    window.EnableClose(true);
    window.CaptureMouse(false);

    MoveTo({});
    for (const Button button : {Button::Left, Button::Middle, Button::Right})
        ButtonUp(button);
    // Losing the focus lets go of every key.
    SetFocus(false);
    SetFocus(true);
    DispatchAll();
}

} // namespace host_events
