// How the screens read an online game, and how the current hunter is made ready for one.
#pragma once

#include "app/library/game_library.h"

#include <optional>

// "Unknown" for a number that is none of the three.
std::string_view GetGameTypeName(SOnlineGameType type);
// The first type whose name occurs in the text.
std::optional<SOnlineGameType> FindGameType(std::string_view text);
// "(I) " to "(III) ", with which a game's host text begins. Any other skill is the first.
std::string_view GetSkillTag(int skill);

// The two halves of a game's name. Without a separator, all of it is the host's and the map's is "???".
std::string SplitHostText(std::string_view name);
std::string SplitMapText(std::string_view name);

// Appends a name for each of SSessionEntry's arms flags in the mask.
void GetArmsTypeNames(std::string& names, uint32_t armsMask);
// Whether the current hunter carries a weapon whose type occurs in those names.
bool HunterHasArmsType(std::string_view names);
// The names for the mask, when he carries none of those arms.
std::optional<std::string> FindMissingArms(uint32_t armsMask);
bool HunterPlaysAsDeer();

// Tells the game library where to go, and who comes. `serverType` is "LAN" or "TCP".
void SendJoinProperties(std::string_view target, std::string_view serverType);

// The next hunt takes the game's area and season, and its skill. What a text does not tell stays as it is,
// except that an unknown area becomes the first.
void AdoptMapAndSeason(std::string_view mapText);
void AdoptSkillLevel(std::string_view hostText);
