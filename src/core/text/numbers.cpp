// The number readers of text.h.
#include "core/text/text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kNoDigit = 36;

int DigitAt(std::string_view text, std::size_t index)
{
    const char c = index < text.size() ? text[index] : '\0';
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return kNoDigit;
}

// Takes white space and a sign off the front; true for a minus.
bool CutSign(std::string_view& text)
{
    text = TrimLeft(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

// Takes "0x" off the front where it applies, and returns the base to read in.
int CutBasePrefix(std::string_view& text, int base)
{
    if ((base == 0 || base == 16) && text.starts_with('0') && StartsWithNoCase(text, "0x") && DigitAt(text, 2) < 16) {
        text.remove_prefix(2);
        return 16;
    }
    if (base == 0)
        return text.starts_with('0') ? 8 : 10;
    return base;
}

void SetEnd(std::size_t* end, std::size_t index)
{
    if (end)
        *end = index;
}

} // namespace

int32_t ParseInt(std::string_view text)
{
    return ParseInt(text, 10);
}

int32_t ParseInt(std::string_view text, int base, std::size_t* end)
{
    std::string_view digits = text;
    const bool negative = CutSign(digits);
    base = CutBasePrefix(digits, base);

    // The other bases are how colours and flag words are written, so their top bit is no overflow.
    constexpr int64_t kMaxSigned = std::numeric_limits<int32_t>::max();
    const int64_t limit = negative ? kMaxSigned + 1 : base == 10 ? kMaxSigned : std::numeric_limits<uint32_t>::max();

    int64_t magnitude = 0;
    std::size_t count = 0;
    for (; DigitAt(digits, count) < base; ++count)
        magnitude = std::min(magnitude * base + DigitAt(digits, count), limit);

    SetEnd(end, count == 0 ? 0 : text.size() - digits.size() + count);
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

int32_t ParseNumber(std::string_view text, std::size_t* end)
{
    constexpr std::size_t kPrefixLength = 2;
    // Both prefixes begin with a digit that has no other case: most numbers are read without a look at them.
    if (!text.starts_with('0'))
        return ParseInt(text, 0, end);
    if (StartsWithNoCase(text, "0b")) {
        std::size_t length = 0;
        const int32_t number = ParseInt(text.substr(kPrefixLength), 2, &length);
        SetEnd(end, kPrefixLength + length);
        return number;
    }
    if (StartsWithNoCase(text, "0m")) {
        uint32_t bits = 0;
        std::size_t index = kPrefixLength;
        for (; DigitAt(text, index) != kNoDigit; ++index)
            bits |= 1u << (DigitAt(text, index) % 32);
        SetEnd(end, index);
        return static_cast<int32_t>(bits);
    }
    return ParseInt(text, 0, end);
}

double ParseDouble(std::string_view text)
{
    const bool negative = CutSign(text);
    // Words such as "info" and "nanny" are no numbers, whatever they begin with.
    if (DigitAt(text, text.starts_with('.') ? 1 : 0) >= 10)
        return 0.0;

    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        value = std::strtod(std::string(text.data(), end).c_str(), nullptr); // infinity or 0
    return negative ? -value : value;
}

float ParseFloat(std::string_view text)
{
    return static_cast<float>(ParseDouble(text));
}
