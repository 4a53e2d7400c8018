// What the game's variables and items read of the session. Outside a hunt any of it may be missing.
#pragma once

#include "core/text/string.h"

#include <optional>
#include <string_view>

class SActor;
class SClientInfo;

SClientInfo* GetClient();
// The player's hunter.
SActor* GetClientActor();
std::optional<SString> ReadMapTag(std::string_view name);
