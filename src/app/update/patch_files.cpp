#include "app/update/patch_files.h"

#include "core/files/try_file.h"
#include "core/text/text.h"
#include "platform/files/folder.h"

#include <algorithm>
#include <cctype>

namespace {

enum IndexField { kVersion, kInstallType, kLocation, kFieldCount };

constexpr int kMaxNamesakes = 99;

bool IsSkipped(std::string_view line)
{
    return line.size() < 2 || line[0] == '/' || line[1] == '/';
}

// A run of colons is one separator.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields = SplitText(line, ':');
    std::erase(fields, std::string_view());
    fields.resize(kFieldCount);
    return fields;
}

bool HaveSameContent(std::string_view first, std::string_view second)
{
    bool same = false;
    TryFileOperation([&] {
        same = platform::File(first).Length() == platform::File(second).Length() &&
               platform::ReadFile(first) == platform::ReadFile(second);
    });
    return same;
}

} // namespace

std::vector<std::string> FindPatchLocations(std::string_view index, std::string_view version, int installType)
{
    std::vector<std::string> locations;
    for (const std::string_view line : platform::SplitLines(index)) {
        if (IsSkipped(line))
            continue;
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields[kVersion] == version && ParseInt(fields[kInstallType]) == installType)
            locations.emplace_back(fields[kLocation]);
    }
    return locations;
}

bool IsPlainFileName(std::string_view name)
{
    constexpr std::string_view kPunctuation = " ._-+()";
    const auto isPlain = [&](unsigned char c) { return std::isalnum(c) || kPunctuation.find(c) != kPunctuation.npos; };
    return !name.empty() && name.front() != '.' && name.find("..") == name.npos && std::ranges::all_of(name, isPlain);
}

std::optional<std::string> KeepPatch(std::string_view path, std::string_view folder, std::string_view name)
{
    for (int number = 1; number <= kMaxNamesakes; ++number) {
        const std::string prefix = number > 1 ? FormatText("%d-", number) : "";
        const std::string target = std::string(folder) + '\\' + prefix + std::string(name);
        if (!platform::Exists(target) || HaveSameContent(path, target))
            return platform::Rename(path, target) ? std::optional(target) : std::nullopt;
    }
    return std::nullopt;
}
