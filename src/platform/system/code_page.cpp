/*
 * Converts between single bytes of the code page and Unicode, and compares such bytes without
 * regard to case. Both directions of conversion rest on kSpecials, which is indexed by byte one
 * way and searched the other way. The UTF-8 functions build on the single-character ones and
 * replace what they cannot convert instead of failing.
 */
#include "platform/system/code_page.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace platform {
namespace {

// The code page is Latin-1 except for these 32 bytes. The five that it leaves open map to themselves.
constexpr uint8_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr bool IsSpecial(char32_t code)
{
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

constexpr char Continuation(char32_t bits)
{
    // Only the low six bits are kept, so callers shift the wanted group down and need not mask it.
    return static_cast<char>(0x80 | (bits & 0x3F));
}

// Takes one sequence off the front, or one byte when it is malformed.
std::optional<char32_t> TakeCodePoint(std::string_view& utf8)
{
    // The view must not be empty; FromUtf8 checks this before each call.
    const auto lead = static_cast<uint8_t>(utf8.front());
    utf8.remove_prefix(1);
    // The leading one bits give the sequence length: 0xE2 is 11100010, so three bytes, and ASCII
    // has none.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > 4)
        return {};

    // For E2 82 AC the mask is 0x0F, which leaves 2; the loop then makes 0x82 and finally 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view and is read afresh, so C3 41 becomes
        // "?A".
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return {};
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // An over-long form must not pass for a separator or a zero.
    return code < 0x80 ? std::nullopt : std::optional(code);
}

} // namespace

char32_t ToUnicode(char character)
{
    const auto byte = static_cast<uint8_t>(character);
    return IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte;
}

std::optional<char> FromUnicode(char32_t codePoint)
{
    if (codePoint <= 0xFF && !IsSpecial(codePoint))
        return static_cast<char>(codePoint);
    // Codes 0x80 to 0x9F also come here: 0x81 is found as itself, while 0x80 is not in the table
    // and gives nothing.
    const auto* special = std::ranges::find(kSpecials, codePoint);
    if (special == kSpecials.end())
        return {};
    return static_cast<char>(kFirstSpecial + (special - kSpecials.begin()));
}

std::string ToUtf8(std::string_view text)
{
    std::string utf8;
    for (const char character : text) {
        const char32_t code = ToUnicode(character);
        // The highest code in the table is 0x2122, so three bytes are enough for any character.
        if (code < 0x80)
            utf8 += character;
        else if (code < 0x800)
            utf8 += {static_cast<char>(0xC0 | code >> 6), Continuation(code)};
        else
            utf8 += {static_cast<char>(0xE0 | code >> 12), Continuation(code >> 6), Continuation(code)};
    }
    return utf8;
}

std::string FromUtf8(std::string_view utf8)
{
    std::string text;
    while (!utf8.empty())
        text += FromUnicode(TakeCodePoint(utf8).value_or('?')).value_or('?');
    return text;
}

char FoldCase(char character)
{
    const auto byte = static_cast<uint8_t>(character);
    // 0xD7 is the multiplication sign, which lies among the capitals but has no small form.
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 0x20);
    // These three have their small forms 0x10 higher, at 0x9A, 0x9C and 0x9E; 0x9F below folds to
    // 0xFF.
    if (byte == 0x8A || byte == 0x8C || byte == 0x8E)
        return static_cast<char>(byte + 0x10);
    return byte == 0x9F ? '\xFF' : character;
}

int CompareFolded(std::string_view a, std::string_view b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Comparing as unsigned puts accented letters after ASCII even where char is signed.
        if (const int difference = static_cast<uint8_t>(FoldCase(a[i])) - static_cast<uint8_t>(FoldCase(b[i])))
            return difference;
    }
    // When one text begins with the other, the shorter comes first.
    return (a.size() > b.size()) - (a.size() < b.size());
}

} // namespace platform
