// The kinds of hunt. The hub keeps the one that the player has chosen.
#pragma once

#include <cstdint>

enum class SGameType : int32_t { Daily = 0, Season = 1, OnlineHost = 2, OnlineGuest = 3, Tournament = 4 };

constexpr bool IsOnline(SGameType type)
{
    return type == SGameType::OnlineHost || type == SGameType::OnlineGuest;
}
