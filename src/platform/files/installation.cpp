/*
 * Reads install.ini once, in the constructor, into a list of key and value pairs in file order,
 * and answers later lookups from that list. Text and Number both go through Find, which returns
 * the first match, so the earlier of two equal keys wins.
 */
#include "platform/files/installation.h"

#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/system/code_page.h"
#include "platform/system/message_box.h"

#include <charconv>

namespace platform {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    // A blank line must leave here, since substr throws when it starts at npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

} // namespace

Installation::Installation()
{
    try {
        Parse(ReadFileAsText("install.ini"));
    } catch (const FileError& error) {
        // A missing file is normal and stays quiet; another read error is logged, and the object
        // then works without values.
        if (error.GetCause() != FileError::Cause::FileNotFound)
            Trace(error.what());
    }
    // "BasePath=" counts as missing too. The entry goes to the front so that Find meets it before
    // an empty one from the file.
    if (Text("BasePath").empty())
        m_aValues.emplace(m_aValues.begin(), "BasePath", CurrentFolder());
}

std::string Installation::Text(std::string_view key, std::string_view fallback) const
{
    const std::string* value = Find(key);
    return value ? *value : std::string(fallback);
}

int Installation::Number(std::string_view key, int fallback) const
{
    // from_chars leaves the number untouched when no digits lead the value or it overflows, so the
    // fall-back stays; "12abc" gives 12.
    int number = fallback;
    if (const std::string* value = Find(key))
        std::from_chars(value->data(), value->data() + value->size(), number);
    return number;
}

const std::string* Installation::Find(std::string_view key) const
{
    for (const auto& [name, value] : m_aValues) {
        if (CompareFolded(name, key) == 0)
            return &value;
    }
    return nullptr;
}

void Installation::Parse(std::string_view text)
{
    // Lines before the first section header count as settings.
    bool inSettings = true;
    for (const std::string_view rawLine : SplitLines(text)) {
        const std::string_view line = Trimmed(rawLine);
        // The first '=' splits the line, so "A=b=c" gives A the value "b=c".
        const size_t equals = line.find('=');
        if (line.starts_with('['))
            inSettings = CompareFolded(line, "[Settings]") == 0;
        else if (inSettings && !line.starts_with(';') && equals != std::string_view::npos)
            m_aValues.emplace_back(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
}

} // namespace platform
