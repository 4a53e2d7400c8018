// SString, the engine's text value: one owned, zero-terminated buffer of code page 1252 bytes.
// Copies are deep. An index out of range is never an error; each operation says what it answers.
#pragma once

#include "core/text/text.h"

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SString {
public:
    SString() = default;
    // Null gives the empty string. In every source, a zero byte ends the text.
    SString(const char* text) : SString(TextOrEmpty(text)) {}
    SString(const std::string& text) : SString(std::string_view(text)) {}
    SString(std::string_view text);
    SString(char c, int count);
    SString(const char* text, int maxLength);
    SString(const SString& other) : SString(other.View()) {}
    SString(SString&& other) noexcept { std::swap(m_pText, other.m_pText); }
    ~SString() { Empty(); }

    // The source may lie inside this string.
    SString& operator=(std::string_view text) { return *this = SString(text); }
    SString& operator=(const SString& other) { return *this = other.View(); }
    SString& operator=(const std::string& text) { return *this = std::string_view(text); }
    SString& operator=(const char* text) { return *this = TextOrEmpty(text); }
    SString& operator=(char c) { return *this = std::string_view(&c, 1); }
    SString& operator=(SString&& other) noexcept;
    void Empty() noexcept;

    // Never null.
    const char* c_str() const { return m_pText; }
    explicit operator const char*() const { return m_pText; }
    std::string_view View() const { return m_pText; }
    operator std::string_view() const { return m_pText; }
    std::string ToString() const { return m_pText; }

    int GetLength() const { return static_cast<int>(View().size()); }
    bool IsEmpty() const { return *m_pText == '\0'; }
    // 0 out of range.
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char c);

    // -1, 0 or 1.
    int Compare(std::string_view other) const;
    int CompareNoCase(std::string_view other) const { return ::CompareNoCase(View(), other); }
    template <std::convertible_to<std::string_view> Text>
    bool operator==(const Text& other) const
    {
        return View() == std::string_view(other);
    }

    // A count of 0 or less gives the WHOLE string, so that Left(Find(separator)) is the whole text
    // when there is no separator.
    SString Left(int count) const;
    // A negative count gives the whole string, 0 the empty one.
    SString Right(int count) const;
    SString Mid(int index) const;
    // Mid(index).Left(count): a count of 0 or less gives the whole tail.
    SString Mid(int index, int count) const;

    // -1 when there is no match, or when `start` is not an index of the text.
    int Find(char c, int start = 0) const;
    int Find(std::string_view text, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(std::string_view characters, int start = 0) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimLeft();
    void TrimRight();
    // Both return the new length. A text may be inserted at the end; a character may not.
    int Insert(int position, std::string_view text);
    int Insert(int position, char c);

    SString operator+(std::string_view text) const;
    SString operator+(const char* text) const { return *this + TextOrEmpty(text); }
    SString operator+(char c) const { return *this + std::string_view(&c, 1); }
    SString& operator+=(std::string_view text) { return *this = *this + text; }
    SString& operator+=(const char* text) { return *this = *this + text; }
    SString& operator+=(char c) { return *this = *this + c; }

    // As FormatText; they return the new length.
    [[gnu::format(printf, 2, 3)]] int Format(const char* format, ...);
    [[gnu::format(printf, 2, 0)]] int FormatV(const char* format, va_list arguments);

    // From the string table (string_table.h). An unknown id gives the empty string.
    int FormatResource(uint32_t id, ...);
    bool LoadString(uint32_t id, int bufferSize);

    // The text as UTF-16.
    std::u16string AllocSysString() const;
    void SetSysString(std::u16string& target) const { target = AllocSysString(); }

private:
    // Shared by every empty string, and never written to.
    static char s_szEmpty[1];

    char* m_pText = s_szEmpty;
};

using SStringArray = std::vector<SString>;
using SStringList = std::list<SString>;
