/*
 * Hands both calls straight to the platform's clipboard and keeps no text of its own.
 */
#include "core/resources/clipboard.h"

#include "platform/window/clipboard.h"

bool SClipboard::SetText(std::string_view text)
{
    return platform::SetClipboardText(text);
}

bool SClipboard::GetText(std::string& text)
{
    const auto held = platform::GetClipboardText();
    if (held)
        text = *held;
    return held.has_value();
}
