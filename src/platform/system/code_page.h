// The program's texts are bytes in code page 1252. These convert at the edge to the host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

char32_t ToUnicode(char character);
std::optional<char> FromUnicode(char32_t codePoint);

std::string ToUtf8(std::string_view text);
// A character that the code page lacks, or a malformed sequence, becomes '?'.
std::string FromUtf8(std::string_view utf8);

// These know the code page's accented letters too, as file names need.
char FoldCase(char character);
int CompareFolded(std::string_view a, std::string_view b);

} // namespace platform
