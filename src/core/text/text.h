// Helpers for text in any container: letter case, white space, numbers and printf-style formatting.
// Text is bytes in code page 1252; numbers are always in the C locale.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// Whether the byte is one of kWhiteSpace: the blank, and the tab through the carriage return.
constexpr bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A C text that may be null, which reads as empty.
constexpr std::string_view TextOrEmpty(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

char ToUpper(char c);
char ToLower(char c);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// -1, 0 or 1.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
// The index of the first occurrence, or npos.
std::size_t FindNoCase(std::string_view text, std::string_view wanted);

// One byte that is equal for texts that differ only in case: the texture tags, the renderer's caches
// and the sound lists compare it before the names. The hash of the named values is another.
uint8_t HashNoCase(std::string_view text);

// Orders the keys of a map, or a sort, without regard to case.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareNoCase(a, b) < 0; }
};

// These return views into their argument.
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);
// Every piece between the separators, empty ones included; an empty text has no pieces.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

// The texts with the separator between each two.
template <class Texts>
std::string JoinTexts(const Texts& texts, std::string_view separator)
{
    std::string joined;
    std::string_view before;
    for (std::string_view text : texts) {
        joined.append(before).append(text);
        before = separator;
    }
    return joined;
}

// The number at the front of a text, after any white space; 0 when there is none. Whatever follows
// it is ignored. Integers beyond 32 bits saturate.
int32_t ParseInt(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

// As ParseInt in a base from 2 to 36. Base 0 takes the base from the form ("0x" hexadecimal, a
// leading 0 octal). `end` receives the index after the number, 0 when there is none.
int32_t ParseInt(std::string_view text, int base, std::size_t* end = nullptr);

// ParseInt in base 0, with two more forms: "0b101" is binary, and "0m03A" is the set of the bits
// 0, 3 and 10, one base-36 digit each. Unsigned forms may use all 32 bits.
int32_t ParseNumber(std::string_view text, std::size_t* end = nullptr);

// printf into a string of any length; also takes the size prefix "I64". A format that holds %n is
// refused and gives the empty text.
[[gnu::format(printf, 1, 2)]] std::string FormatText(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatTextV(const char* format, va_list arguments);

int CountChar(std::string_view text, char wanted);
int CountChar(const char* text, char wanted);
void AssignTrimmed(std::string& target, std::string_view text);
// As much as fits before a terminator, and zeros to the buffer's end. Returns the length copied.
int CopyToBuffer(std::string_view text, char* buffer, int size);
