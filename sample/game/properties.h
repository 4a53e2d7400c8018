// The named texts through which the program and the library tell each other their settings.
#pragma once

#include "core/text/text.h"

#include <map>
#include <string>

namespace game {

// Names match without regard to case. A missing one reads as empty, and as 0.
class Properties {
public:
    void Set(std::string_view name, std::string_view value);
    void Set(std::string_view name, int value) { Set(name, std::to_string(value)); }

    // Null for a missing one. The text lasts until that property is next set.
    const char* Find(std::string_view name) const;
    std::string GetText(std::string_view name) const { return std::string(TextOrEmpty(Find(name))); }
    int GetInt(std::string_view name) const { return ParseInt(TextOrEmpty(Find(name))); }

private:
    std::map<std::string, std::string, LessNoCase> m_Values;
};

} // namespace game
