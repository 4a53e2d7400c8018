/*
 * Keeps the numbered texts in one map, created on first use; looking up an unknown id adds no
 * entry, and setting a known one replaces its text.
 */
#include "core/text/string_table.h"

#include <map>
#include <string>

namespace {

std::map<uint32_t, std::string>& GetEntries()
{
    static std::map<uint32_t, std::string> entries;
    return entries;
}

} // namespace

void SetStringTableEntry(uint32_t id, std::string_view text)
{
    GetEntries()[id] = text;
}

std::string_view GetStringTableEntry(uint32_t id)
{
    const auto found = GetEntries().find(id);
    return found == GetEntries().end() ? std::string_view() : found->second;
}
