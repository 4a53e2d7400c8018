#include "core/files/text_file.h"

#include "core/files/try_file.h"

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
        file.Close();
    });
}
