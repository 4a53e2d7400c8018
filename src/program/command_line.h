// SCommandLine: the program's arguments as switches, key-value pairs and plain words.
//
//     -dedicated  /dedicated  +dedicated       a switch; the last form only as the last word
//     -map:a.zon  /map:a.zon  +map a.zon       a pair
//
// Double quotes keep blanks inside a token, and stay in its value. Names match without regard to case.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SCommandLine {
public:
    // Without the program's name.
    explicit SCommandLine(std::string_view text) : m_strText(text) {}
    virtual ~SCommandLine() = default;

    void Tokenize();

    // Each finds the first such entry, which `remove` then takes out.
    bool HasSwitch(std::string_view name, bool remove = false);
    std::optional<std::string> GetValue(std::string_view name, bool remove = false);
    std::optional<std::string> GetFirstWord(bool remove = false);

private:
    enum class Kind { Switch = 1, Pair = 2, Word = 3 };

    struct Entry {
        Kind kind;
        std::string name;
        std::string value;
    };

    static Entry Classify(std::string_view token);
    std::optional<Entry> Find(Kind kind, std::optional<std::string_view> name, bool remove);

    std::string m_strText;
    std::vector<Entry> m_aEntries;
};

// Without one double quote at its start and one at its end.
std::string StripQuotes(std::string_view text);

// One text from the host's separate arguments, with quotes around the values that have blanks.
std::string JoinArguments(std::span<const char* const> arguments);
