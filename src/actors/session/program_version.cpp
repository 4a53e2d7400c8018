#include "actors/session/program_version.h"

#include "core/text/text.h"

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
