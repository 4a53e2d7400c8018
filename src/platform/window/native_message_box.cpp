#include "platform/window/native_message_box.h"

#include "platform/surface/canvas.h"
#include "platform/surface/native_font.h"
#include "platform/surface/surface.h"
#include "platform/system/code_page.h"
#include "platform/window/event_pump.h"
#include "platform/window/message_queue.h"
#include "platform/window/pointer.h"
#include "platform/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int kMargin = 12;
constexpr int kGap = 8;
constexpr int kTextWidth = 420;
// A text from a damaged file may be of any length: the box stays on a small desktop, and shows what fits.
constexpr Size kMostText{760, 520};
constexpr size_t kMostCharacters = 8192;
constexpr Size kButtonSize{80, 24};
constexpr ColorRef kFace = Rgb(0xF0, 0xF0, 0xF0);
constexpr ColorRef kButtonFace = Rgb(0xE1, 0xE1, 0xE1);
constexpr ColorRef kPressedFace = Rgb(0xC8, 0xC8, 0xC8);
constexpr ColorRef kEdge = Rgb(0x70, 0x70, 0x70);
constexpr ColorRef kFocusEdge = Rgb(0x00, 0x60, 0xC0);
// Often enough for a signal to end the box without delay.
constexpr int kWaitMilliseconds = 50;

struct Choice {
    const char* caption;
    MessageAnswer answer;
};

// The first is what Return picks, the last what Escape and the close button pick.
std::vector<Choice> ChoicesOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel: return {{"OK", MessageAnswer::Ok}, {"Cancel", MessageAnswer::Cancel}};
    case MessageButtons::YesNo: return {{"Yes", MessageAnswer::Yes}, {"No", MessageAnswer::No}};
    case MessageButtons::Ok: break;
    }
    return {{"OK", MessageAnswer::Ok}};
}

// Drawn by the program itself, so that it needs none of the desktop's fonts and its loop can see signals.
class Box {
public:
    Box(std::string_view text, std::vector<Choice> choices) : m_text(text), m_choices(std::move(choices))
    {
        // Tabs and carriage returns would show as gaps.
        std::erase_if(m_text, [](char c) { return c == '\t' || c == '\r'; });
        if (m_text.size() > kMostCharacters)
            m_text.resize(kMostCharacters);
        Surface probe({1, 1});
        Canvas canvas(probe);
        m_textRect = Rect::At({kMargin, kMargin}, {kTextWidth, 0});
        canvas.DrawText(m_text, m_textRect, kTextWordBreak | kTextCalcRect);
        m_textRect = m_textRect.Intersection(Rect::At(m_textRect.TopLeft(), kMostText));

        const int row = static_cast<int>(m_choices.size()) * (kButtonSize.width + kGap) - kGap;
        const int width = std::max(m_textRect.Width(), row) + 2 * kMargin;
        const int top = m_textRect.bottom + 2 * kGap;
        m_size = {width, top + kButtonSize.height + kMargin};
        for (int i = 0, left = (width - row) / 2; i < std::ssize(m_choices); ++i, left += kButtonSize.width + kGap)
            m_buttons.push_back(Rect::At({left, top}, kButtonSize));
    }

    Size GetSize() const { return m_size; }

    // Null until the box has an answer.
    std::optional<MessageAnswer> Handle(const SDL_Event& event, Uint32 windowId)
    {
        switch (event.type) {
        // A key held from before the box repeats, and must not answer it.
        case SDL_KEYDOWN: return event.key.repeat ? std::nullopt : OnKey(event.key.keysym.sym);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.windowID == windowId && event.button.button == SDL_BUTTON_LEFT)
                return OnButton(event.type == SDL_MOUSEBUTTONDOWN, {event.button.x, event.button.y});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == windowId && event.window.event == SDL_WINDOWEVENT_CLOSE)
                return Cautious();
            break;
        default: break;
        }
        return std::nullopt;
    }

    void Paint(Surface& surface) const
    {
        Canvas canvas(surface);
        canvas.FillRect(surface.Bounds(), {kFace});
        canvas.SetTransparentBackground(true);
        Rect textRect = m_textRect;
        canvas.DrawText(m_text, textRect, kTextWordBreak);
        for (int i = 0; i < std::ssize(m_buttons); ++i) {
            const Rect& button = m_buttons[i];
            canvas.FillRect(button, {i == m_iPressed ? kPressedFace : kButtonFace});
            canvas.FrameRect(button, {i == m_iFocused ? kFocusEdge : kEdge});
            Rect caption = button;
            canvas.DrawText(m_choices[i].caption, caption, kTextCenter | kTextVCenter | kTextSingleLine);
        }
    }

private:
    MessageAnswer Cautious() const { return m_choices.back().answer; }

    std::optional<MessageAnswer> OnKey(SDL_Keycode key)
    {
        const int count = static_cast<int>(m_choices.size());
        switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return m_choices[m_iFocused].answer;
        case SDLK_ESCAPE: return Cautious();
        case SDLK_TAB:
        case SDLK_RIGHT: m_iFocused = (m_iFocused + 1) % count; break;
        case SDLK_LEFT: m_iFocused = (m_iFocused + count - 1) % count; break;
        default: break;
        }
        return std::nullopt;
    }

    // A button answers when it is both pressed and let go over.
    std::optional<MessageAnswer> OnButton(bool down, Point at)
    {
        const auto hit = std::ranges::find_if(m_buttons, [&](const Rect& button) { return button.Contains(at); });
        const int index = hit == m_buttons.end() ? -1 : static_cast<int>(hit - m_buttons.begin());
        if (down) {
            m_iPressed = index;
            if (index >= 0)
                m_iFocused = index;
            return std::nullopt;
        }
        const bool released = index >= 0 && index == std::exchange(m_iPressed, -1);
        return released ? std::optional(m_choices[index].answer) : std::nullopt;
    }

    std::string m_text;
    std::vector<Choice> m_choices;
    Rect m_textRect;
    std::vector<Rect> m_buttons;
    Size m_size;
    int m_iFocused = 0;
    int m_iPressed = -1;
};

void Present(SDL_Window* window, const Surface& picture)
{
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (!shown)
        return;
    const ConstPixelView pixels = picture.Read();
    const int width = std::min(shown->w, pixels.size.width);
    const int height = std::min(shown->h, pixels.size.height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, pixels.bits, static_cast<int>(pixels.pitch),
                      shown->format->format, shown->pixels, shown->pitch);
    SDL_UpdateWindowSurface(window);
}

// Releases still count, so that no key or button stays down.
bool StartsInput(Uint32 type)
{
    constexpr Uint32 kStarts[] = {SDL_KEYDOWN,     SDL_TEXTEDITING,     SDL_TEXTINPUT, SDL_TEXTEDITING_EXT,
                                  SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL};
    return std::ranges::find(kStarts, type) != std::end(kStarts);
}

// The program's own window sleeps while the box is open: what would start something there is dropped, and
// the rest waits in the queue.
void PassOn(const SDL_Event& event, Uint32 windowId)
{
    if (StartsInput(event.type) || (event.type == SDL_WINDOWEVENT && event.window.windowID == windowId))
        return;
    const Window* owner = Window::Main();
    if (event.type != SDL_MOUSEBUTTONUP || event.button.windowID != windowId || !owner) {
        EventPump::Get().Handle(event);
        return;
    }
    // Let go over the box, a button that was pressed in the program's window comes up where the pointer
    // was last seen there.
    SDL_Event release = event;
    const Point at = owner->ToWindow(CursorPosition());
    release.button.windowID = SDL_GetWindowID(owner->Native());
    release.button.x = at.x;
    release.button.y = at.y;
    EventPump::Get().Handle(release);
}

// The box needs a visible pointer that moves freely, whatever the hunt had asked of it.
class PointerFreed {
public:
    PointerFreed() : m_iShown(SDL_ShowCursor(SDL_QUERY))
    {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_ShowCursor(SDL_ENABLE);
    }
    ~PointerFreed()
    {
        SDL_ShowCursor(m_iShown);
        SDL_SetRelativeMouseMode(EventPump::Get().IsMouseExclusive() ? SDL_TRUE : SDL_FALSE);
    }
    PointerFreed(const PointerFreed&) = delete;
    PointerFreed& operator=(const PointerFreed&) = delete;

private:
    int m_iShown;
};

SDL_Window* OwnerWindow()
{
    const Window* window = Window::Main();
    return window && (SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_SHOWN) ? window->Native() : nullptr;
}

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

// Centred on the program's display, in front of the program's window when that has the focus.
WindowPtr OpenBoxWindow(std::string_view title, Size size)
{
    const std::string caption = ToUtf8(title);
    SDL_Window* const owner = OwnerWindow();
    const int display = owner ? std::max(SDL_GetWindowDisplayIndex(owner), 0) : 0;
    const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    WindowPtr window(SDL_CreateWindow(caption.c_str(), centre, centre, size.width, size.height, SDL_WINDOW_HIDDEN),
                     SDL_DestroyWindow);
    if (!window)
        return window;
    if (owner)
        SDL_SetWindowModalFor(window.get(), owner);
    SDL_ShowWindow(window.get());
    // As for the main window, a program in the background may ask for attention but not take the focus.
    if (EventPump::Get().HasFocus())
        SDL_RaiseWindow(window.get());
    else
        SDL_FlashWindow(window.get(), SDL_FLASH_UNTIL_FOCUSED);
    return window;
}

MessageAnswer RunBox(Box& box, SDL_Window* window, MessageAnswer cautious)
{
    const Uint32 windowId = SDL_GetWindowID(window);
    Surface picture(box.GetSize());
    for (bool changed = true;;) {
        if (std::exchange(changed, false)) {
            box.Paint(picture);
            Present(window, picture);
        }
        SDL_Event event;
        const bool arrived = SDL_WaitEventTimeout(&event, kWaitMilliseconds) != 0;
        if (QuitSignalPending())
            return cautious;
        if (!arrived)
            continue;
        if (const std::optional<MessageAnswer> answer = box.Handle(event, windowId))
            return *answer;
        changed = true;
        PassOn(event, windowId);
    }
}

} // namespace

MessageAnswer ShowNativeMessageBox(std::string_view text, std::string_view title, MessageButtons buttons)
{
    std::vector<Choice> choices = ChoicesOf(buttons);
    const MessageAnswer cautious = choices.back().answer;
    if (QuitSignalPending())
        return cautious;

    Box box(text, std::move(choices));
    const PointerFreed pointer;
    const WindowPtr window = OpenBoxWindow(title, box.GetSize());
    if (!window) {
        Trace(std::string("No message box: ") + SDL_GetError());
        return cautious;
    }
    return RunBox(box, window.get(), cautious);
}

} // namespace platform
