/*
 * Derives a deer's looks and size from its traits, and moves deer, hunters and deeds through an
 * archive. Each Serialize serves both loading and saving, so the order of its transfers is the
 * stored format. On loading, numbers out of range throw through CheckLoaded, while names are
 * mended by CleanText.
 */
#include "sample/game/hunt/records.h"

#include "core/archive/archive.h"
#include "core/text/text.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kFewestPoints = 3, kMostPoints = 6; // there are models of these
constexpr float kFarthest = 1e5f, kMostPresence = 4, kMostScore = 1e6f;

// Not a number is outside of every range.
void TransferWithin(SArchive& archive, float& value, float least, float most)
{
    archive.Transfer(value);
    CheckLoaded(archive, value >= least && value <= most);
}

void TransferPlace(SArchive& archive, SVector& position, float& heading)
{
    for (float* value : {&position.x, &position.y, &position.z, &heading})
        TransferWithin(archive, *value, -kFarthest, kFarthest);
}

void TransferFlag(SArchive& archive, bool& flag)
{
    archive.TransferAs<uint8_t>(flag);
}

} // namespace

// Age counts for 65 parts in 100 and stock for 35, and age stops counting at 6. A deer of 3 years
// with stock 0 has 0.65 * 2 / 5 = 0.26. An age below 1 would give less than 0.
float DeerTraits::GetPrime() const
{
    constexpr float kGrownAt = 6, kShareOfAge = 0.65f;
    return kShareOfAge * std::min((age - 1.0f) / (kGrownAt - 1), 1.0f) + (1 - kShareOfAge) * stock / UINT8_MAX;
}

int DeerTraits::GetPoints() const
{
    constexpr int kChoices = kMostPoints - kFewestPoints + 1;
    // The upper bound is needed at a prime of 1, where 3 + 4 would ask for a rack of 7 points.
    return buck ? std::min(kFewestPoints + FloatToInt(GetPrime() * kChoices), kMostPoints) : 0;
}

float DeerTraits::GetScale() const
{
    return buck ? std::lerp(1.05f, 1.25f, GetPrime()) : std::lerp(0.95f, 1.08f, GetPrime());
}

float DeerTraits::GetPounds() const
{
    return std::round(buck ? std::lerp(125.0f, 265.0f, GetPrime()) : std::lerp(90.0f, 155.0f, GetPrime()));
}

const char* DeerTraits::GetModelName() const
{
    return buck ? "Model_Animal:Deer:WTBuck01" : "Model_Animal:Deer:WTDoe01";
}

std::string DeerTraits::GetAntlerName(const char* side) const
{
    return FormatText("Model_Animal:Racks:%s%d", side, GetPoints());
}

void DeerState::Serialize(SArchive& archive)
{
    archive.Transfer(number, traits.age, traits.stock, doing, shooter);
    TransferFlag(archive, traits.buck);
    TransferFlag(archive, bleeding);
    TransferPlace(archive, position, heading);
    // The test of doing relies on Dead being the last of its enumerators.
    CheckLoaded(archive,
                number != kNoDeer && traits.age >= 1 && traits.age <= DeerTraits::kOldest && doing <= Doing::Dead);
}

void HunterState::Serialize(SArchive& archive)
{
    archive.Transfer(number, name, kills);
    TransferFlag(archive, male);
    TransferFlag(archive, walking);
    TransferPlace(archive, position, heading);
    TransferWithin(archive, presence, 0, kMostPresence);
    TransferWithin(archive, score, 0, kMostScore);
    name = CleanText(name, kLongestName);
}

void Deed::Serialize(SArchive& archive)
{
    // Unlike a deer's own number, this may be kNoDeer, for a deed that hit nothing.
    archive.Transfer(hit);
    TransferWithin(archive, fright, 0, kMostReach);
    TransferWithin(archive, lure, 0, kMostReach);
    TransferWithin(archive, damage, 0, kMostDamage);
}

void CheckLoaded(const SArchive& archive, bool sound)
{
    // While saving, an unsound value passes without an exception.
    if (archive.IsLoading() && !sound)
        throw SArchiveException(SArchiveException::Cause::BadData);
}

std::string CleanText(std::string_view text, size_t longest)
{
    // Trimming comes before the cut, so leading blanks do not use up the length.
    std::string clean(Trim(text).substr(0, longest));
    std::ranges::replace_if(
        clean, [](unsigned char c) { return c < ' ' || c == 0x7F || c == 0xFF; }, ' ');
    return clean;
}

} // namespace game
