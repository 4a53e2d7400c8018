/*
 * Provides the byte-wise text helpers: case mapping, comparison and search without regard to case,
 * trimming, splitting and copying. ToUpper, ToLower and what is built on them share one pair of
 * tables, filled from platform::FoldCase at the first call, while CompareNoCase asks the platform
 * code directly. The trimming and splitting functions return views into the caller's text, which
 * must outlive them.
 */
#include "core/text/text.h"

#include "platform/system/code_page.h"

#include <algorithm>
#include <array>

namespace {

// Both cases of every byte, so that a comparison costs one look-up a character.
struct CaseTables {
    std::array<char, 256> lower;
    std::array<char, 256> upper;

    // Folding only leads to the lower case, so the upper table is its reverse. It starts with each
    // byte mapped to itself, in a loop of its own: in a single loop, byte 97 would overwrite the
    // entry for 'a' that byte 65 had already set to 'A'.
    CaseTables()
    {
        for (int byte = 0; byte < 256; ++byte)
            upper[byte] = static_cast<char>(byte);
        for (int byte = 0; byte < 256; ++byte) {
            lower[byte] = platform::FoldCase(static_cast<char>(byte));
            if (lower[byte] != static_cast<char>(byte))
                upper[static_cast<uint8_t>(lower[byte])] = static_cast<char>(byte);
        }
    }
};

const CaseTables& GetCaseTables()
{
    static const CaseTables tables;
    return tables;
}

bool SameLetter(char a, char b)
{
    return a == b || ToLower(a) == ToLower(b);
}

} // namespace

char ToUpper(char c)
{
    // char may be signed, so without the cast a byte above 127 would give a negative index.
    return GetCaseTables().upper[static_cast<uint8_t>(c)];
}

char ToLower(char c)
{
    return GetCaseTables().lower[static_cast<uint8_t>(c)];
}

// Shifting by position makes the order count: "ab" gives 33 ^ 68 = 101 and "ba" gives 34 ^ 66 =
// 96, in either case of the letters. The shift starts again at 0 with every seventh character,
// bits above the eighth are dropped, and an empty text hashes to 0.
uint8_t HashNoCase(std::string_view text)
{
    constexpr int kBeforeLetters = 64;
    constexpr std::size_t kShifts = 6;
    uint8_t hash = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto letter = static_cast<uint8_t>(ToLower(text[i]) - kBeforeLetters);
        hash ^= static_cast<uint8_t>(letter << (i % kShifts));
    }
    return hash;
}

std::string ToUpper(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = ToUpper(c);
    return result;
}

std::string ToLower(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = ToLower(c);
    return result;
}

int CompareNoCase(std::string_view a, std::string_view b)
{
    return std::clamp(platform::CompareFolded(a, b), -1, 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths are unequal.
    return std::ranges::equal(a, b, SameLetter);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a short text, which then fails on length.
    return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    // The size test has to come first, as the subtraction would wrap around for a short text.
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::size_t FindNoCase(std::string_view text, std::string_view wanted)
{
    const auto found = std::search(text.begin(), text.end(), wanted.begin(), wanted.end(), SameLetter);
    // In an empty text the begin is also the end, so the second test is what lets an empty search
    // text be found at 0.
    if (found == text.end() && !wanted.empty())
        return std::string_view::npos;
    return static_cast<std::size_t>(found - text.begin());
}

std::string_view TrimLeft(std::string_view text)
{
    return text.substr(static_cast<std::size_t>(std::ranges::find_if_not(text, IsWhiteSpace) - text.begin()));
}

std::string_view TrimRight(std::string_view text)
{
    // npos + 1 is 0: nothing but white space.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string_view Trim(std::string_view text)
{
    return TrimRight(TrimLeft(text));
}

std::vector<std::string_view> SplitText(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    if (text.empty())
        return pieces;
    // The bound includes the size itself, so a separator at the end yields a last empty piece:
    // "a," gives "a" and "", and "a,,b" gives three pieces. Without a further separator, end is
    // the size and the next start lies beyond it, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

int CountChar(std::string_view text, char wanted)
{
    return static_cast<int>(std::ranges::count(text, wanted));
}

int CountChar(const char* text, char wanted)
{
    return CountChar(TextOrEmpty(text), wanted);
}

void AssignTrimmed(std::string& target, std::string_view text)
{
    target = Trim(text);
}

int CopyToBuffer(std::string_view text, char* buffer, int size)
{
    if (!buffer || size < 1)
        return 0;
    // One byte is held back for the terminator: "abcdefg" in a buffer of 5 becomes "abcd" and
    // returns 4.
    const std::size_t length = text.copy(buffer, static_cast<std::size_t>(size - 1));
    // Clears the whole rest of the buffer, which both terminates the text and leaves none of its
    // former bytes behind.
    std::fill(buffer + length, buffer + size, '\0');
    return static_cast<int>(length);
}
