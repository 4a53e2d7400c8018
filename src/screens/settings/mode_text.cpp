/*
 * Turns sizes into text and back, and reduces a list of display modes to the distinct sizes that
 * are large and deep enough.
 */
#include "screens/settings/mode_text.h"

#include "core/text/text.h"
#include "ui/screen_bases/app_screen.h"

#include <algorithm>

namespace {

constexpr std::string_view kTimes = " x ";
constexpr int kLeastDepth = 16;

// Empty when there is no further number.
std::string_view SkipNumber(std::string_view text)
{
    // "800 x 600 x 16" becomes "600 x 16", and a second call leaves "16".
    const size_t at = text.find(kTimes);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + kTimes.size());
}

} // namespace

std::string FormatResolution(SSize size)
{
    return FormatText("%i x %i", size.width, size.height);
}

std::optional<SSize> ParseResolution(std::string_view text)
{
    const SSize size{ParseInt(text), ParseInt(SkipNumber(text))};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

std::vector<std::string> ListResolutions(const SStringArray& modes)
{
    std::vector<std::string> resolutions;
    for (const SString& mode : modes) {
        // A text that does not parse gets an empty size and fails the size test below.
        const SSize size = ParseResolution(mode).value_or(SSize{});
        const bool usable = size.width >= kScreenSize.width && size.height >= kScreenSize.height &&
                            ParseInt(SkipNumber(SkipNumber(mode))) >= kLeastDepth;
        // The depth is not part of the text, so "800 x 600 x 16" and "800 x 600 x 32" yield one
        // entry.
        if (const std::string text = FormatResolution(size); usable && std::ranges::count(resolutions, text) == 0)
            resolutions.push_back(text);
    }
    if (resolutions.empty())
        resolutions.push_back(FormatResolution(kScreenSize));
    return resolutions;
}
