// A script names a resource of the catalog as "group:name".
#pragma once

#include <optional>
#include <string_view>

struct SCatalogName {
    std::string_view group;
    std::string_view name;

    // Nothing for a text without a colon, which names a file or something that the script made.
    static std::optional<SCatalogName> From(std::string_view text)
    {
        const size_t colon = text.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        return SCatalogName{text.substr(0, colon), text.substr(colon + 1)};
    }
};
