/*
 * Parses the build's version text into four numbers at compile time, then formats them on request
 * without needless zeros. Both steps share the four-number array, so GetProgramVersion can give a
 * shorter text than the build did: "5.0.0" comes out as "5.0".
 */
#include "actors/session/program_version.h"

#include "core/text/text.h"

#include <string_view>

namespace {

// The build gives the project's version as "5.0", up to "5.0.1.2".
constexpr SVersionNumbers ReadVersion(std::string_view text)
{
    SVersionNumbers numbers{};
    size_t part = 0;
    for (const char character : text) {
        if (character == '.')
            ++part;
        else if (part < numbers.size())
            numbers[part] = numbers[part] * 10 + (character - '0');
    }
    return numbers;
}

constexpr SVersionNumbers kProgramVersion = ReadVersion(TOLVAREN_VERSION);

} // namespace

std::string FormatVersion(const SVersionNumbers& version)
{
    const auto [major, minor, patch, build] = version;
    if (build != 0)
        return FormatText("%d.%d.%d.%d", major, minor, patch, build);
    if (patch != 0)
        return FormatText("%d.%d.%d", major, minor, patch);
    return FormatText("%d.%d", major, minor);
}

int GetProgramVersion(char* buffer, int size)
{
    CopyToBuffer(FormatVersion(kProgramVersion), buffer, size);
    return 0;
}
