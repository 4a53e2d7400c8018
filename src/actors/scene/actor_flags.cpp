// Setting an actor's flags, by bit and by name.
#include "actors/scene/actor.h"

#include <algorithm>
#include <variant>

namespace {

// Changes an actor's two flag words, either by enum value or by a name from a script. A name is
// looked up in one table whose rows hold a value of either enum, and the type of that value then
// decides which word is read or written. Both ways of setting end in the same bit operation, so
// they cannot differ in effect.
struct NamedFlag {
    std::string_view name;
    std::variant<SActorFlag, SMovementFlag> flag;
};

// The spelling here is what scripts have to match. Flags without a row, such as NoPitch and
// AlwaysDrawn, can be reached only by their enum value.
constexpr NamedFlag kNamedFlags[] = {
    {"Visible", SActorFlag::Visible},
    {"Itterative", SActorFlag::Itterative},
    {"CollidePush", SActorFlag::CollidePush},
    {"DestroyMe", SActorFlag::DestroyMe},
    {"Collide", SActorFlag::Collide},
    {"ClipToGround", SActorFlag::ClipToGround},
    {"ClipToWater", SActorFlag::ClipToWater},
    {"ClipToWorld", SActorFlag::ClipToWorld},
    {"Trace", SActorFlag::Trace},
    {"Killable", SActorFlag::Killable},
    {"ServerOnly", SActorFlag::ServerOnly},
    {"PitchToSlope", SActorFlag::PitchToSlope},
    {"Aquatic", SActorFlag::Aquatic},
    {"Terrestrial", SActorFlag::Terrestrial},
    {"FaceVelocity", SActorFlag::FaceVelocity},
    {"OrientVelocity", SActorFlag::OrientVelocity},
    {"FollowTarget", SActorFlag::FollowTarget},
    {"IsChild", SActorFlag::IsChild},
    {"DescribeOffsets", SActorFlag::DescribeOffsets},
    {"Smoothed", SActorFlag::Smoothed},
    {"NoMech", SActorFlag::NoMech},
    {"NoUpdates", SActorFlag::NoUpdates},
    {"Flying", SMovementFlag::Flying},
    {"Running", SMovementFlag::Running},
    {"SlopeEffect", SMovementFlag::SlopeEffect},
    {"Falling", SMovementFlag::Falling},
    {"OnGround", SMovementFlag::OnGround},
    {"Kicking", SMovementFlag::Kicking},
    {"Wobbling", SMovementFlag::Wobbling},
    {"Bobbing", SMovementFlag::Bobbing},
    {"Crouching", SMovementFlag::Crouching},
};

const NamedFlag* FindFlag(std::string_view name)
{
    const auto found = std::ranges::find_if(kNamedFlags, [&](const auto& row) { return EqualsNoCase(row.name, name); });
    return found == std::end(kNamedFlags) ? nullptr : found;
}

// Leaves the other bits as they are: clearing 0x10 in 0x2008B1 gives 0x2008A1.
void SetBit(uint32_t& word, uint32_t bit, bool on)
{
    word = on ? word | bit : word & ~bit;
}

} // namespace

void SActor::SetFlag(SActorFlag flag, bool on)
{
    SetBit(m_uFlags, static_cast<uint32_t>(flag), on);
}

void SActor::SetFlag(SMovementFlag flag, bool on)
{
    SetBit(m_uMovementFlags, static_cast<uint32_t>(flag), on);
}

void SActor::SetFlag(std::string_view name, bool on)
{
    // The generic lambda picks the SetFlag overload for the enum that the row holds. An unknown
    // name changes nothing.
    if (const NamedFlag* row = FindFlag(name))
        std::visit([&](auto flag) { SetFlag(flag, on); }, row->flag);
}

bool SActor::GetFlag(std::string_view name) const
{
    const NamedFlag* row = FindFlag(name);
    // False for an unknown name too, so the answer does not tell it from a flag that is off.
    return row && std::visit([&](auto flag) { return Has(flag); }, row->flag);
}
