// The printf-style formatting of text.h.
#include "core/text/text.h"

#include <cstdio>
#include <optional>

namespace {

// Whatever the C library accepts between a percent sign and its conversion.
constexpr std::string_view kModifiers = " +-#'$*.0123456789hlLqjzZtI";
// All three characters are also in kModifiers, so the scan for the conversion runs past the prefix
// instead of stopping at its I.
constexpr std::string_view kWidePrefix = "I64";

// The format as the C library spells it, or nothing when it would write to an argument.
std::optional<std::string> ToSafeFormat(std::string_view format)
{
    std::string result(format);
    for (std::size_t at = result.find('%'); at != std::string::npos; at = result.find('%', at + 1)) {
        const std::size_t conversion = result.find_first_not_of(kModifiers, at + 1);
        if (conversion == std::string::npos)
            break;
        // One such conversion rejects the whole format, and FormatTextV then returns an empty
        // text.
        if (result[conversion] == 'n')
            return std::nullopt;
        const bool isWide = std::string_view(result).substr(at, conversion - at).ends_with(kWidePrefix);
        // Going on from the conversion keeps the second sign of "%%" from being read as the start
        // of a new one.
        at = conversion;
        if (isWide) {
            result.replace(conversion - kWidePrefix.size(), kWidePrefix.size(), "ll");
            // The text is now one character shorter. In "%I64d" the d moves from 4 to 3 as it
            // becomes "%lld", and the search must go on behind it there.
            --at;
        }
    }
    return result;
}

} // namespace

std::string FormatText(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatTextV(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatTextV(const char* format, va_list arguments)
{
    const std::optional<std::string> safeFormat = ToSafeFormat(TextOrEmpty(format));
    if (!safeFormat)
        return {};

    char shortText[256];
    va_list firstPass;
    // Formatting uses up a va_list, so the first pass works on a copy and leaves the original for
    // a second one.
    va_copy(firstPass, arguments);
    const int length = std::vsnprintf(shortText, sizeof shortText, safeFormat->c_str(), firstPass);
    va_end(firstPass);
    if (length <= 0)
        return {};
    // The reported length excludes the terminator: 255 characters fit the buffer, 256 do not.
    if (length < static_cast<int>(sizeof shortText))
        return std::string(shortText, length);

    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, safeFormat->c_str(), arguments);
    return text;
}
