/*
 * Walks once through a script with a single position that both kinds of read move forward. The
 * caller reads a word, which takes the delimiter after it along, and then the arguments, which end
 * with their parenthesis consumed. The pieces returned are views, so the script's text must
 * outlive them.
 */
#include "ui/layout/script_reader.h"

#include "core/text/text.h"

#include <algorithm>

namespace {

constexpr std::string_view kWordDelimiters = " \n\t\r(";
constexpr std::string_view kParentheses = "()";
constexpr char kQuote = '"';
// An argument takes one pass, and so does the separator after a quoted one.
constexpr int kMaxPasses = 50;

// The one that comes first, and of several in one place the longest. It points into the text.
std::string_view FindSeparator(std::string_view text, std::span<const std::string_view> separators)
{
    for (size_t at = 0; at < text.size(); ++at) {
        size_t length = 0;
        for (const std::string_view separator : separators) {
            // Taking the longest keeps "==" whole in "a==b" even when "=" is a separator too,
            // whatever their order in the list.
            if (text.substr(at).starts_with(separator))
                length = std::max(length, separator.size());
        }
        if (length > 0)
            return text.substr(at, length);
    }
    return {};
}

} // namespace

void SScriptReader::SkipTo(size_t end)
{
    // One past the end steps over the delimiter. At the end of the script there is none, and the
    // limit keeps the position valid for substr.
    m_nPosition = std::min(end + 1, m_sScript.size());
}

std::string_view SScriptReader::ReadToken(std::string_view delimiters)
{
    while (m_nPosition < m_sScript.size()) {
        const size_t end = std::min(m_sScript.find_first_of(delimiters, m_nPosition), m_sScript.size());
        const std::string_view token = m_sScript.substr(m_nPosition, end - m_nPosition);
        SkipTo(end);
        // Blank pieces between neighbouring delimiters are passed over, such as the indentation
        // before a word or the space between a word and its parenthesis.
        if (!Trim(token).empty())
            return token;
    }
    return {};
}

std::string_view SScriptReader::ReadWord()
{
    return Trim(ReadToken(kWordDelimiters));
}

// Up to the first parenthesis that stands outside quotes.
std::string_view SScriptReader::ReadArgumentText()
{
    const std::string_view first = TrimLeft(ReadToken(kParentheses));
    if (first.empty())
        return {};
    // The token only tells where the text starts, as it may have been cut at a parenthesis inside
    // quotes. For "a (b)" in quotes it ends after a, so the scan begins again from the opening
    // quote and tracks quoting. The subtraction works because trimming returns a view into the
    // same script.
    const size_t start = first.data() - m_sScript.data();
    size_t end = start;
    for (bool quoted = false; end < m_sScript.size(); ++end) {
        if (m_sScript[end] == kQuote)
            quoted = !quoted;
        else if (!quoted && kParentheses.find(m_sScript[end]) != std::string_view::npos)
            break;
    }
    SkipTo(end);
    return m_sScript.substr(start, end - start);
}

std::vector<std::string_view> SScriptReader::ReadArguments(std::span<const std::string_view> separators,
                                                           bool keepSeparators)
{
    std::vector<std::string_view> arguments;
    std::string_view rest = ReadArgumentText();
    for (int pass = 0; pass < kMaxPasses && !rest.empty(); ++pass) {
        // Quotes hide separators only when nothing at all stands before them.
        if (rest.front() == kQuote) {
            // The length includes both quotes: a quoted ab has its closing quote at index 3, so 4
            // characters are taken. Without a closing quote find gives npos, and the limit makes
            // the argument the whole rest.
            const size_t length = std::min(rest.find(kQuote, 1), rest.size() - 1) + 1;
            arguments.push_back(rest.substr(0, length));
            rest.remove_prefix(length);
            continue;
        }
        const std::string_view separator = FindSeparator(rest, separators);
        if (separator.empty()) {
            arguments.push_back(Trim(rest));
            break;
        }
        const size_t length = separator.data() - rest.data();
        // An empty piece is dropped together with its separator, so "a,,b" split at commas gives
        // just a and b.
        if (const std::string_view piece = Trim(rest.substr(0, length)); !piece.empty()) {
            arguments.push_back(piece);
            if (keepSeparators)
                arguments.push_back(separator);
        }
        // Something is removed on each pass, as a separator found is never empty.
        rest.remove_prefix(length + separator.size());
    }
    return arguments;
}
