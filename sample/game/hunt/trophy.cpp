/*
 * Measures a deer's antlers and writes the record of a kill as named values in one SObjectDef.
 * MakeTrophy creates that object, passes it through WriteAnimal, WriteWounds and WriteShot, and
 * then adds the hunt, the hunter and the times. No measurement is stored: a Rack is grown anew
 * from the traits for each score or record, by chance seeded from those traits, so that ScoreOf
 * and the trophy agree.
 */
#include "sample/game/hunt/trophy.h"

#include "actors/scene/actor.h"
#include "core/utilities/bits.h"
#include "platform/system/clock.h"
#include "sample/game/hunt/daylight.h"

#include <numeric>

namespace game {
namespace {

constexpr int kTypicalClass = 2, kDoeClass = 1;

// Rounds down, so 5.49 inches becomes 43 eighths, or 5.375.
float ToEighths(float inches)
{
    return std::floor(inches * 8) / 8;
}

struct Antler {
    float GetScore() const
    {
        // Each length is a multiple of an eighth, which a float holds exactly at these sizes, so
        // the order in which std::reduce adds them does not change the sum.
        return beam + std::reduce(tines.begin(), tines.end()) + std::reduce(girths.begin(), girths.end());
    }

    float beam = 0;
    std::vector<float> tines; // the beam's tip is a point too
    std::array<float, 4> girths{};
};

struct Rack {
    explicit Rack(const DeerTraits& traits);
    // The tip spread is recorded but not scored.
    float GetScore() const { return left.GetScore() + right.GetScore() + insideSpread; }

    Antler left, right;
    float insideSpread = 0;
    float tipSpread = 0;
};

Rack::Rack(const DeerTraits& traits)
{
    // A doe keeps the zeros of the members, hence a score of 0.
    if (!traits.buck)
        return;
    // Stock and age pick the sequence of draws. Each call of grown takes the next one, so adding,
    // dropping or moving a call changes the measurements after it, and with them the score of the
    // same deer.
    Chance growth(traits.stock * DeerTraits::kOldest + traits.age);
    const auto grown = [&](float yearling, float best) {
        // A beam halfway to its prime starts from 21 inches; a draw of 1.05 makes that 22.05, cut
        // to 22.
        return ToEighths(std::lerp(yearling, best, traits.GetPrime()) * growth.Between(0.95f, 1.05f));
    };
    for (Antler* antler : {&left, &right}) {
        antler->beam = grown(15, 27);
        antler->tines = {grown(2.5f, 5.5f)}; // the brow tine
        // Points are counted per side, and the tip takes one. With 5 points there are 4 tines: the
        // brow tine and three more whose best lengths are 11, 9 and 7 inches.
        for (float shortening = 0; std::ssize(antler->tines) < traits.GetPoints() - 1; ++shortening)
            antler->tines.push_back(grown(6, 11 - 2 * shortening));
        antler->girths = {grown(3.2f, 5), grown(2.9f, 4.6f), grown(2.6f, 4.3f), grown(2.2f, 3.8f)};
    }
    insideSpread = grown(12, 22);
    tipSpread = grown(8, 14);
}

// The side's name goes whole into some keys and as its first letter into others: "Left" with 4
// tines gives PointsLeft and m_iTotalPointsL, both 5, and m_fLenPointL00 to m_fLenPointL03.
void WriteAntler(SObjectDef& trophy, const Antler& antler, const std::string& side)
{
    const std::string letter = side.substr(0, 1);
    const int points = static_cast<int>(antler.tines.size()) + 1;
    trophy.Set("Points" + side, points);
    trophy.Set("m_iTotalPoints" + letter, points);
    trophy.Set("m_fLenMainBeam" + letter, antler.beam);
    trophy.Set("m_fScorePerSide" + letter, antler.GetScore());
    for (size_t index = 0; index < antler.tines.size(); ++index)
        trophy.Set(FormatText("m_fLenPoint%s%02zu", letter.c_str(), index), antler.tines[index]);
    for (size_t index = 0; index < antler.girths.size(); ++index)
        trophy.Set(FormatText("m_fLenCircum%s%02zu", letter.c_str(), index), antler.girths[index]);
}

// The screens and the web page each have names of their own for the same figures.
void WriteRack(SObjectDef& trophy, const DeerTraits& traits)
{
    const Rack rack(traits);
    WriteAntler(trophy, rack.left, "Left");
    WriteAntler(trophy, rack.right, "Right");
    for (const char* name : {"Score", "m_fFinalScore"})
        trophy.Set(name, rack.GetScore());
    for (const char* name : {"InsideSpread", "m_fInsideSpreadMainBeams"})
        trophy.Set(name, rack.insideSpread);
    for (const char* name : {"TipSpread", "m_fTip2TipSpread"})
        trophy.Set(name, rack.tipSpread);
    trophy.Set("m_fPercentIrreg", 0);
    for (const std::string side : {"Left", "Right"}) {
        trophy.Set("Rack" + side, traits.GetAntlerName(side.c_str()));
        trophy.Set("AntlerScale" + side, 1);
    }
}

void WriteAnimal(SObjectDef& trophy, const DeerTraits& traits)
{
    trophy.Set("TrType", "Whitetail Deer");
    trophy.Set("Species", "Whitetail");
    trophy.Set("ASpecies", "Whitetail");
    trophy.Set("Gender", traits.buck ? "Buck" : "Doe");
    trophy.Set("Type", traits.buck ? kTypicalClass : kDoeClass);
    trophy.Set("Points", 2 * traits.GetPoints());
    trophy.Set("Weight", FloatToInt(traits.GetPounds()));
    trophy.Set("Model", std::string(traits.GetModelName()) + "_T");
    trophy.Set("Model2", traits.GetModelName());
    trophy.Set("Scale", traits.GetScale());
    if (traits.buck)
        WriteRack(trophy, traits);
}

// Each wound takes two values with the same number: the hex text of 15 floats, 60 bytes, and the
// texture's name. Whoever reads it back needs the same order of floats and the same byte order.
void WriteWounds(SObjectDef& trophy, const SActor& body)
{
    int index = 0;
    for (const SActorDecal& wound : body.m_lDecals) {
        const auto [pitch, yaw, roll] = wound.actorAngles;
        const SVector &at = wound.actorPosition, &from = wound.point, &to = wound.direction;
        const std::array<float, 15> values = {
            at.x,   at.y,   at.z,   float(pitch), float(yaw), float(roll), float(wound.actorScale), float(wound.frame),
            from.x, from.y, from.z, to.x,         to.y,       to.z,        float(wound.size)};
        trophy.Set(FormatText("Wound%02d", index),
                   BytesToHex(std::bit_cast<std::array<uint8_t, sizeof values>>(values)));
        trophy.Set(FormatText("WoundTexture%02d", index++), wound.texture);
    }
}

// The weapon needs its values and its ammunition, which are read unasked; without a scope,
// WeaponScopeName stays unset.
void WriteShot(SObjectDef& trophy, const Shot& shot)
{
    const Weapon& weapon = shot.weapon;
    trophy.Set("Weapon", weapon.values->GetValue("Name"));
    trophy.Set("WeaponShortName", weapon.values->GetValue("ShortName"));
    trophy.Set("WeaponAmmoName", weapon.ammunition->GetValue("Name"));
    if (weapon.scope)
        trophy.Set("WeaponScopeName", weapon.scope->GetValue("Name"));
    trophy.Set("bFireArm", weapon.values->GetInt("bFireArm"));
    trophy.Set("ShotDistance", shot.distance);
}

} // namespace

float ScoreOf(const DeerTraits& traits)
{
    return Rack(traits).GetScore();
}

std::string Describe(const DeerTraits& traits)
{
    const int points = 2 * traits.GetPoints();
    return traits.buck ? FormatText("%s %d point buck", points == 8 ? "an" : "a", points) : "a doe";
}

std::unique_ptr<SObjectDef> MakeTrophy(const Deer& deer, const Shot& shot, const Setup& setup, std::string_view area,
                                       std::time_t time)
{
    auto trophy = std::make_unique<SObjectDef>();
    WriteAnimal(*trophy, deer.GetState().traits);
    WriteWounds(*trophy, deer.GetActor());
    WriteShot(*trophy, shot);
    trophy->Set("QFCGameName", "Tolvaren 5");
    trophy->Set("GameType", setup.kindName);
    trophy->Set("CurSeason", int{setup.kind == HuntKind::Season});
    trophy->Set("SkillLevel", int{setup.conditions.skill});
    if (setup.kind == HuntKind::Online)
        trophy->Set("MPMode", "Online Hunt");
    trophy->Set("HunterName", setup.hunterName);
    trophy->Set("KilledBy", setup.hunterName);
    trophy->Set("Location", area);
    // Date and Time come from the caller's `time`, SysDate and SysTime from the computer's
    // calendar as the record is made.
    trophy->Set("Date", FormatDate(time));
    trophy->Set("Time", FormatClock(time));
    trophy->Set("SysDate", FormatDate(platform::CalendarTime()));
    trophy->Set("SysTime", FormatClock(platform::CalendarTime()));
    return trophy;
}

} // namespace game
