// What the game's variables and items read of the session. Outside a hunt any of it may be missing.
#pragma once

#include <optional>
#include <span>
#include <string_view>

class SActor;
class SClientInfo;

SClientInfo* GetClient();
// The player's hunter.
SActor* GetClientActor();
// Enough for the numbers that layouts read from map tags.
inline constexpr size_t kMapTagLength = 64;

// Nothing without a renderer or without such a tag. The text is cut to the buffer, which it lives in.
std::optional<std::string_view> ReadMapTag(std::string_view name, std::span<char> buffer);
