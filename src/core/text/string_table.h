// The program's numbered texts, which SString::LoadString and SString::FormatResource read.
#pragma once

#include <cstdint>
#include <string_view>

void SetStringTableEntry(uint32_t id, std::string_view text);
// Empty for an unknown id. Valid until that entry is set again.
std::string_view GetStringTableEntry(uint32_t id);
