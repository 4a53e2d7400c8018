/*
 * Moves text between SDL's clipboard and the program's code page, starting SDL's video first
 * because its clipboard depends on it.
 */
#include "platform/window/clipboard.h"

#include "platform/system/code_page.h"
#include "platform/window/sdl_start.h"

#include <SDL.h>

#include <memory>

namespace platform {

bool SetClipboardText(std::string_view text)
{
    return StartVideo() && SDL_SetClipboardText(ToUtf8(text).c_str()) == 0;
}

std::optional<std::string> GetClipboardText()
{
    if (!StartVideo() || !SDL_HasClipboardText())
        return std::nullopt;
    // SDL allocates the text, so it must be released with SDL_free on every path.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? std::optional(FromUtf8(text.get())) : std::nullopt;
}

} // namespace platform
