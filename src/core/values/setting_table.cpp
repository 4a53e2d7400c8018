/*
 * Builds the text of setting scripts and writes it to a file, with "\n" between lines until
 * WriteScript converts them.
 */
#include "core/values/setting_table.h"

#include "core/files/text_file.h"
#include "platform/files/file.h"

namespace settings {

std::string ScriptLine(std::string_view text)
{
    std::string line(text);
    // Removed before the cut, so that only characters that stay count towards the limit; the
    // closing line break comes on top.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    return line.substr(0, kLongestScriptLine) + '\n';
}

std::string SetLine(std::string_view name, std::string_view value, LineStyle style)
{
    const char* quote = style == LineStyle::Bare ? "" : "\"";
    const char* end = style == LineStyle::QuotedBlank ? " " : "";
    return ScriptLine(SString("set ") + name + ' ' + quote + value + quote + end);
}

std::string SectionTitle(std::string_view title)
{
    return std::string("\n").append(title).append("\n");
}

void WriteScript(platform::File& file, std::string_view script)
{
    file.Write(platform::WithFileLineEnds(script));
}

} // namespace settings
