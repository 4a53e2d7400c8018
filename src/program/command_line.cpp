/*
 * Splits the command line's text into words, switches and pairs of name and value, and looks them
 * up. Tokenize rebuilds the entries from the text, dropping the former ones, and the lookups
 * search those entries, so it comes first. A lookup may also remove what it finds, and the next
 * then gets a later match. JoinArguments works the other way, quoting arguments so that Tokenize
 * can split them again.
 */
#include "program/command_line.h"

#include "core/text/text.h"
#include "platform/system/code_page.h"

#include <algorithm>

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr size_t kNone = std::string_view::npos;

// Of the token with which the text begins.
size_t GetTokenLength(std::string_view text)
{
    // A token that begins with + runs over its first space to take in a value: "+map old mill"
    // gives "+map old" and leaves "mill".
    bool mayHoldSpace = text.starts_with('+');
    for (size_t i = 0; i < text.size(); ++i) {
        // A closed quotation ends the token at its second quote, blanks inside included. A quote
        // that is never closed counts as an ordinary character.
        if (const size_t closing = text[i] == '"' ? text.find('"', i + 1) : kNone; closing != kNone)
            return closing + 1;
        if (text[i] == ' ' && mayHoldSpace)
            mayHoldSpace = false;
        else if (kBlanks.find(text[i]) != kNone)
            return i;
    }
    return text.size();
}

// What divides a token's name from its value; 0 for a plain word.
char GetSeparator(std::string_view token)
{
    if (token.starts_with('+'))
        return ' ';
    return token.starts_with('-') || token.starts_with('/') ? ':' : '\0';
}

std::string QuoteValue(const std::string& argument)
{
    // Only the value is quoted, so that the name is still recognised: -dir:my maps becomes
    // -dir:"my maps". A plain word has no separator and is quoted whole.
    const size_t separator = argument.find(GetSeparator(argument));
    const size_t start = separator == kNone ? 0 : separator + 1;
    const std::string value = argument.substr(start);
    const bool needsQuotes = (value.empty() || value.find_first_of(kBlanks) != kNone) && value.find('"') == kNone;
    return needsQuotes ? argument.substr(0, start) + '"' + value + '"' : argument;
}

} // namespace

void SCommandLine::Tokenize()
{
    m_aEntries.clear();
    const std::string_view text = m_strText;
    for (size_t start = text.find_first_not_of(kBlanks); start != kNone;) {
        const size_t length = GetTokenLength(text.substr(start));
        m_aEntries.push_back(Classify(text.substr(start, length)));
        start = text.find_first_not_of(kBlanks, start + length);
    }
}

SCommandLine::Entry SCommandLine::Classify(std::string_view token)
{
    const char separator = GetSeparator(token);
    if (!separator)
        return {Kind::Word, std::string(token)};
    token.remove_prefix(1);
    const size_t split = token.find(separator);
    if (split == kNone)
        return {Kind::Switch, std::string(token)};
    // Split at the first separator, so -size:10:20 has the name size and the value 10:20. Quotes
    // stay in the value.
    return {Kind::Pair, std::string(token.substr(0, split)), std::string(token.substr(split + 1))};
}

std::optional<SCommandLine::Entry> SCommandLine::Find(Kind kind, std::optional<std::string_view> name, bool remove)
{
    const auto found = std::ranges::find_if(m_aEntries, [&](const Entry& entry) {
        // Names match in either case, and the first of several matches wins.
        return entry.kind == kind && (!name || EqualsNoCase(entry.name, *name));
    });
    if (found == m_aEntries.end())
        return std::nullopt;
    // Copied before the erase, which destroys the element found.
    Entry entry = *found;
    if (remove)
        m_aEntries.erase(found);
    return entry;
}

bool SCommandLine::HasSwitch(std::string_view name, bool remove)
{
    return Find(Kind::Switch, name, remove).has_value();
}

std::optional<std::string> SCommandLine::GetValue(std::string_view name, bool remove)
{
    const std::optional<Entry> entry = Find(Kind::Pair, name, remove);
    return entry ? std::optional(entry->value) : std::nullopt;
}

std::optional<std::string> SCommandLine::GetFirstWord(bool remove)
{
    const std::optional<Entry> entry = Find(Kind::Word, std::nullopt, remove);
    return entry ? std::optional(entry->name) : std::nullopt;
}

std::string StripQuotes(std::string_view text)
{
    // Each end is tested by itself, so a quote without a partner goes too.
    if (text.starts_with('"'))
        text.remove_prefix(1);
    if (text.ends_with('"'))
        text.remove_suffix(1);
    return std::string(text);
}

std::string JoinArguments(std::span<const char* const> arguments)
{
    std::vector<std::string> words;
    for (const char* argument : arguments)
        words.push_back(QuoteValue(platform::FromUtf8(argument)));
    return JoinTexts(words, " ");
}
