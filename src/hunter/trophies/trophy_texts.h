// What the trophy rooms say about a trophy. Lines are separated by line feeds.
#pragma once

#include "hunter/trophies/trophy_score.h"

struct STrophyTexts {
    std::string title;
    std::string left;  // who took it, when and with what
    std::string right; // where, and what it measures
};

STrophyTexts DescribeTrophy(const SObjectDef& trophy, STrophyRoomKind room);
