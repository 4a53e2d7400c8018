// The values that an installer leaves in install.ini in the start-up folder: "Key=Value" lines under
// "[Settings]". The program only reads them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Installation {
public:
    // Reads install.ini in the working folder; a missing file has no values. Unless the file gives
    // one, BasePath is that folder.
    Installation();

    // Keys ignore case. The fall-back serves only when the key is missing.
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    int Number(std::string_view key, int fallback = 0) const;

private:
    const std::string* Find(std::string_view key) const;
    void Parse(std::string_view text);

    std::vector<std::pair<std::string, std::string>> m_aValues;
};

} // namespace platform
