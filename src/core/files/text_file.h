// Whole text files, for callers to whom a file error is an answer and not an exception. Line feeds
// are written as CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Scripts and definition files are read in lines of at most this many characters.
inline constexpr std::size_t kLongestScriptLine = 255;

// The bytes as they are stored; platform::SplitLines takes either line end.
std::optional<std::string> LoadTextFile(std::string_view path);
// A failure leaves the old file whole.
bool SaveTextFile(std::string_view path, std::string_view text);
// Makes the file when it is missing.
bool AppendTextFile(std::string_view path, std::string_view text);

// Trimmed, and without the empty ones. A line that is too long comes as several, except a comment: a
// line whose first piece begins with the comment mark comes as that piece alone, for its tail is no
// command either.
std::vector<std::string_view> SplitScriptLines(std::string_view script, std::string_view commentMark);
