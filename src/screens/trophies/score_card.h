// The score card: a printed form from the catalog, with a trophy's measurements written into its fields.
#pragma once

#include "core/math/geometry.h"

#include <array>
#include <string>

class SObjectDef;

inline constexpr SPoint kScoreCardCorner{175, 5};
inline constexpr int kScoreCardFieldCount = 8;
// The form's columns are counted in blanks of this many pixels.
inline constexpr int kScoreCardBlankWidth = 3;

// Lines from the corner down, set flush left. Blanks carry a value over to a column further right.
struct SScoreCardField {
    SPoint corner;
    std::string text;
};

// Bears, lions and wolves have none.
bool HasScoreCard(const SObjectDef& trophy);
// The form's name among the images of the group "Interface"; empty for what is neither deer nor elk.
std::string GetScoreCardPicture(const SObjectDef& trophy);
std::array<SScoreCardField, kScoreCardFieldCount> FillScoreCard(const SObjectDef& trophy);
