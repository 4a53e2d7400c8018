// The web page that goes with an exported trophy: the facts of the hunt and the whole score sheet.
#pragma once

#include <string>

class SObjectDef;

// Its lines end in line feeds. The trophy's texts, which other players may have chosen, never become markup.
std::string BuildTrophyPage(const SObjectDef& trophy);
