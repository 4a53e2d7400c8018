/*
 * Implements the text value on a raw buffer that is either its own heap block or the one static
 * empty string. Most operations read through a string_view, build a new text and move it into
 * place, so the old buffer is freed only after the new one is complete. Which of the two buffers
 * is held is told by comparing the pointer with s_szEmpty, so each path that ends up empty has to
 * restore that pointer.
 */
#include "core/text/string.h"

#include "core/text/string_table.h"
#include "platform/system/code_page.h"

#include <algorithm>

namespace {

constexpr int kMaxResourceFormatLength = 1024;

int ToIndex(std::size_t position)
{
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

// Reads no further than `maxLength`, so the text need not be terminated.
std::string_view FrontOf(const char* text, int maxLength)
{
    // A null text ends the loop at once and gives an empty view.
    int length = 0;
    while (text && length < maxLength && text[length] != '\0')
        ++length;
    return {text, static_cast<std::size_t>(length)};
}

} // namespace

char SString::s_szEmpty[1] = "";

SString::SString(std::string_view text)
{
    // Without a zero byte, find gives npos and substr keeps the whole text. An empty result
    // returns before allocating and leaves the pointer at s_szEmpty.
    text = text.substr(0, text.find('\0'));
    if (text.empty())
        return;
    m_pText = new char[text.size() + 1];
    // copy returns the number of characters copied, which is also the index of the terminator.
    m_pText[text.copy(m_pText, text.size())] = '\0';
}

// The clamp comes before the conversion to an unsigned size, where -1 would become a huge count.
SString::SString(char c, int count) : SString(std::string(std::max(count, 0), c)) {}

SString::SString(const char* text, int maxLength) : SString(FrontOf(text, maxLength)) {}

SString& SString::operator=(SString&& other) noexcept
{
    // Taking the text out before Empty makes self-assignment work: the pointer is already
    // s_szEmpty, so nothing is freed, and the text is put back.
    char* const text = std::exchange(other.m_pText, s_szEmpty);
    Empty();
    m_pText = text;
    return *this;
}

void SString::Empty() noexcept
{
    // The static buffer must never reach delete[]. The exchange leaves a valid empty string, so a
    // second call does nothing.
    if (m_pText != s_szEmpty)
        delete[] std::exchange(m_pText, s_szEmpty);
}

char SString::GetAt(int index) const
{
    return index >= 0 && index < GetLength() ? m_pText[index] : '\0';
}

void SString::SetAt(int index, char c)
{
    // The bound keeps both the terminator and the shared empty buffer from being overwritten.
    // Storing a zero byte shortens the text, since its length is measured up to the first one.
    if (index >= 0 && index < GetLength())
        m_pText[index] = c;
}

int SString::Compare(std::string_view other) const
{
    return std::clamp(View().compare(other), -1, 1);
}

SString SString::Left(int count) const
{
    return count <= 0 ? View() : View().substr(0, count);
}

SString SString::Right(int count) const
{
    const int length = GetLength();
    return count < 0 || count > length ? View() : View().substr(length - count);
}

SString SString::Mid(int index) const
{
    return index < 0 || index >= GetLength() ? std::string_view() : View().substr(index);
}

SString SString::Mid(int index, int count) const
{
    // With "abcdef", Mid(2, 3) is "cde" and Mid(2, 0) is "cdef". An index out of range leaves
    // nothing for Left to take from.
    return Mid(index).Left(count);
}

int SString::Find(char c, int start) const
{
    return start < 0 ? -1 : ToIndex(View().find(c, start));
}

int SString::Find(std::string_view text, int start) const
{
    // A start equal to the length is refused here, so even an empty text is not found at the end.
    return start < 0 || start >= GetLength() ? -1 : ToIndex(View().find(text, start));
}

int SString::ReverseFind(char c) const
{
    return ToIndex(View().rfind(c));
}

int SString::FindOneOf(std::string_view characters, int start) const
{
    return start < 0 ? -1 : ToIndex(View().find_first_of(characters, start));
}

void SString::MakeUpper()
{
    // For the empty string the loop stops before its first write, which keeps the shared buffer
    // untouched.
    for (char* c = m_pText; *c != '\0'; ++c)
        *c = ToUpper(*c);
}

void SString::MakeLower()
{
    for (char* c = m_pText; *c != '\0'; ++c)
        *c = ToLower(*c);
}

void SString::MakeReverse()
{
    std::reverse(m_pText, m_pText + GetLength());
}

void SString::TrimLeft()
{
    *this = ::TrimLeft(View());
}

void SString::TrimRight()
{
    *this = ::TrimRight(View());
}

int SString::Insert(int position, std::string_view text)
{
    // The insertion happens in a copy, so the text may be a part of this string.
    if (position >= 0 && position <= GetLength())
        *this = ToString().insert(position, text);
    return GetLength();
}

int SString::Insert(int position, char c)
{
    // Only the upper end is checked here; a negative position is turned down by the other
    // overload.
    return position < GetLength() ? Insert(position, std::string_view(&c, 1)) : GetLength();
}

SString SString::operator+(std::string_view text) const
{
    return ToString().append(text);
}

int SString::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = FormatV(format, arguments);
    va_end(arguments);
    return length;
}

// The new text is complete before the old buffer goes, so an argument may point into this string.
int SString::FormatV(const char* format, va_list arguments)
{
    *this = FormatTextV(format, arguments);
    return GetLength();
}

int SString::FormatResource(uint32_t id, ...)
{
    SString format;
    // The extra one is for the terminator, which LoadString takes off again: up to 1024 characters
    // of the format are kept.
    format.LoadString(id, kMaxResourceFormatLength + 1);

    va_list arguments;
    va_start(arguments, id);
    const int length = FormatV(format.c_str(), arguments);
    va_end(arguments);
    return length;
}

// A size of 5 keeps at most 4 characters, and a size of 1 or less keeps none. False therefore
// means an empty result, which a known id can give too.
bool SString::LoadString(uint32_t id, int bufferSize)
{
    // The buffer holds the terminator too.
    *this = GetStringTableEntry(id).substr(0, std::max(bufferSize, 1) - 1);
    return !IsEmpty();
}

std::u16string SString::AllocSysString() const
{
    std::u16string wide;
    for (const char c : View())
        wide += static_cast<char16_t>(platform::ToUnicode(c));
    return wide;
}
