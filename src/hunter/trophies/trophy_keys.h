// Reading a trophy's record: a definition whose values the game library wrote when the animal was bagged.
#pragma once

#include "core/values/object_def.h"

inline constexpr double kYardsPerMetre = 1.09361;

// Letter case counts.
inline bool ValueContains(const SObjectDef& trophy, std::string_view key, std::string_view word)
{
    return std::string_view(trophy.GetValue(key)).find(word) != std::string_view::npos;
}

// "Deer", "Elk", "Bear" and the like.
inline bool IsTrophyOf(const SObjectDef& trophy, std::string_view animal)
{
    return ValueContains(trophy, "TrType", animal);
}

// A buck in this skin is shown with one antler, in the middle of its brow.
inline bool IsUnicorn(const SObjectDef& trophy)
{
    return EqualsNoCase(trophy.GetValue("ModelSkin2"), "MiscTextures-sage08--24-0");
}

// "Wound" and 3 give "Wound03".
inline std::string NumberedKey(const char* stem, int number)
{
    return FormatText("%s%02d", stem, number);
}

inline double GetShotYards(const SObjectDef& trophy)
{
    return trophy.GetFloat("ShotDistance") * kYardsPerMetre;
}

// Of both antlers, in inches.
inline float GetIrregularLength(const SObjectDef& trophy)
{
    return trophy.GetFloat("m_fTotalLenIrregPointsR") + trophy.GetFloat("m_fTotalLenIrregPointsL");
}
