// SScriptReader cuts a layout script into keywords and arguments. It only points into the text.
#pragma once

#include <span>
#include <string_view>
#include <vector>

class SScriptReader {
public:
    explicit SScriptReader(std::string_view script) : m_sScript(script) {}

    // The next word that could be a keyword; empty at the end.
    std::string_view ReadWord();
    // What stands in the parentheses after that word. A text keeps its quotes.
    std::vector<std::string_view> ReadArguments(std::span<const std::string_view> separators, bool keepSeparators);

private:
    // Untrimmed, and never blank but at the end. It takes the delimiter that ends it along.
    std::string_view ReadToken(std::string_view delimiters);
    std::string_view ReadArgumentText();
    void SkipTo(size_t end);

    std::string_view m_sScript;
    size_t m_nPosition = 0;
};
