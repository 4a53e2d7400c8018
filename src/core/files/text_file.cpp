/*
 * Reads, saves and appends whole text files, with file errors turned into nullopt or false by
 * TryFileOperation, and cuts scripts into trimmed lines.
 */
#include "core/files/text_file.h"

#include "core/files/try_file.h"
#include "core/text/text.h"

std::optional<std::string> LoadTextFile(std::string_view path)
{
    std::optional<std::string> text;
    TryFileOperation([&] { text = platform::ReadFileAsText(path); });
    return text;
}

bool SaveTextFile(std::string_view path, std::string_view text)
{
    return TryFileOperation([&] { platform::SaveFile(path, platform::WithFileLineEnds(text)); });
}

bool AppendTextFile(std::string_view path, std::string_view text)
{
    return TryFileOperation([&] {
        platform::File file(path, platform::File::Mode::Append);
        file.Write(platform::WithFileLineEnds(text));
        // Closed inside the operation, so that a failure on closing also gives false.
        file.Close();
    });
}

std::vector<std::string_view> SplitScriptLines(std::string_view script, std::string_view commentMark)
{
    // The pieces are views into the script, which must outlive them.
    std::vector<std::string_view> lines;
    for (std::string_view line : platform::SplitLines(script)) {
        // An overlong line becomes several entries.
        for (size_t start = 0; start < line.size(); start += kLongestScriptLine) {
            const std::string_view piece = Trim(line.substr(start, kLongestScriptLine));
            if (!piece.empty())
                lines.push_back(piece);
            // Drops the rest of a long comment, which would otherwise pass for script; its first
            // piece stays listed.
            if (start == 0 && piece.starts_with(commentMark))
                break;
        }
    }
    return lines;
}
