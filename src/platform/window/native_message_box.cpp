#include "platform/window/native_message_box.h"

#include "platform/system/code_page.h"
#include "platform/window/window.h"

#include <SDL.h>

#include <vector>

namespace platform {
namespace {

constexpr Uint32 kOnReturn = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
constexpr Uint32 kOnEscape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

SDL_MessageBoxButtonData Button(const char* caption, MessageAnswer answer, Uint32 keys)
{
    return {keys, static_cast<int>(answer), caption};
}

// The last one is the cautious answer.
std::vector<SDL_MessageBoxButtonData> ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return {Button("OK", MessageAnswer::Ok, kOnReturn), Button("Cancel", MessageAnswer::Cancel, kOnEscape)};
    case MessageButtons::YesNo:
        return {Button("Yes", MessageAnswer::Yes, kOnReturn), Button("No", MessageAnswer::No, kOnEscape)};
    case MessageButtons::Ok: break;
    }
    return {Button("OK", MessageAnswer::Ok, kOnReturn | kOnEscape)};
}

// The box would draw tabs and carriage returns as glyphs.
std::string Printable(std::string_view text)
{
    std::string printable = ToUtf8(text);
    std::erase_if(printable, [](char c) { return c == '\t' || c == '\r'; });
    return printable;
}

SDL_Window* VisibleWindow()
{
    const Window* window = Window::Main();
    return window && (SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_SHOWN) ? window->Native() : nullptr;
}

} // namespace

MessageAnswer ShowNativeMessageBox(std::string_view text, std::string_view title, MessageButtons buttons)
{
    const std::vector<SDL_MessageBoxButtonData> choices = ButtonsOf(buttons);
    const std::string boxText = Printable(text);
    const std::string boxTitle = Printable(title);

    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_WARNING | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = VisibleWindow();
    box.title = boxTitle.c_str();
    box.message = boxText.c_str();
    box.numbuttons = static_cast<int>(choices.size());
    box.buttons = choices.data();

    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0 || answer < 0)
        answer = choices.back().buttonid;
    return static_cast<MessageAnswer>(answer);
}

} // namespace platform
