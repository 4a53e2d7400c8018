/*
 * Turns a trophy's numbers into the texts shown with it, and decides whether it belongs in the
 * record book. Lengths are split by Measure into whole inches and eighths, which
 * GetTrophyScoreText adds up and FormatEighths prints. The remaining functions look values up in
 * small tables or compare them with fixed limits. All work from their arguments alone, except
 * RandomUpTo, which draws from the platform's generator.
 */
#include "hunter/trophies/trophy_score.h"

#include "core/math/maths.h"
#include "core/values/object_def.h"
#include "platform/system/random.h"

#include <cmath>

namespace {

constexpr int kEighthsPerInch = 8;

// Per cent of the score that irregular points may make up.
constexpr float kTypicalLimit = 3.0f;
constexpr float kSemiNonTypicalLimit = 6.0f;

// The score that a trophy must exceed, depending on the weapon.
struct RecordMark {
    const char* word; // of "TrType"
    const char* scoreKey;
    float firearm;
    float bow;
};

// The first row that applies decides: a Coues is a whitetail too.
constexpr RecordMark kRecordMarks[] = {
    {"Coues", "Score", 100, 90},
    {"Whitetail", "Score", 170, 150},
    {"Mule", "Score", 180, 165},
    {"Blacktail", "Score", 125, 105},
    {"Elk", "m_fFinalScore", 360, 330},
    {"Black Bear", "m_fFinalScore", 70, 60},
    {"Brown Bear", "m_fFinalScore", 160, 130},
};

constexpr struct {
    const char* line;
    const char* numeral;
} kSkills[] = {{"   Skill: Just Learning", "I"}, {"   Skill: Bagged A Few", "II"}, {"   Skill: Avid Hunter", "III"}};

// A length split into whole inches and the eighths left over.
struct Measure {
    explicit Measure(double length)
        : inches(FloatToInt(length)), eighths(FloatToInt((length - std::trunc(length)) * kEighthsPerInch))
    {
    }

    int inches;
    int eighths;
};

} // namespace

std::string GetTrophyScoreText(const SObjectDef& trophy)
{
    double inches = 0.0;
    int eighths = 0;
    // Inches and eighths are summed apart and full eighths carried afterwards. 60.25, 61.375 and
    // 18.375 give 139 inches and 8 eighths, shown as "140 0/8".
    for (const char* key : {"m_fScorePerSideL", "m_fScorePerSideR", "m_fInsideSpreadMainBeams"}) {
        const Measure term(trophy.GetFloat(key));
        inches += term.inches;
        eighths += term.eighths;
    }
    const int carried = eighths / kEighthsPerInch;
    return FormatText("%3i %1i/8", FloatToInt(inches + carried), eighths % kEighthsPerInch);
}

std::string FormatEighths(float inches, STrophyRoomKind room)
{
    const Measure measure(inches);
    // Whole inches go without a fraction: 9.25 gives "9 2/8", but 9 gives "9".
    if (measure.eighths > 0)
        return FormatText("%d %1d/8", measure.inches, measure.eighths);
    return FormatText(room == STrophyRoomKind::Own ? "%d" : "%d    ", measure.inches);
}

const char* GetTrophyTypeText(const SObjectDef& trophy)
{
    const float irregular = trophy.GetFloat("m_fPercentIrreg");
    // Comparisons with NaN are false, so without this test such a trophy would come out as "Non
    // Typical".
    if (std::isnan(irregular))
        return "";
    if (irregular <= kTypicalLimit)
        return "Typical";
    // Both limits belong to the lower class: 3 is still "Typical" and 6 still "Semi Non Typical".
    return irregular <= kSemiNonTypicalLimit ? "Semi Non Typical" : "Non Typical";
}

bool IsRecordBookTrophy(const SObjectDef& trophy)
{
    for (const RecordMark& mark : kRecordMarks) {
        // The first matching word settles it, even if a later row would match too. The mark itself
        // is not enough: a whitetail shot with a firearm needs more than 170. An animal without a
        // row is never in the book.
        if (trophy.GetValue("TrType").Find(mark.word) >= 0)
            return trophy.GetFloat(mark.scoreKey) > (trophy.GetInt("bFireArm") != 0 ? mark.firearm : mark.bow);
    }
    return false;
}

std::string GetSkillText(const SObjectDef& trophy, STrophyRoomKind room)
{
    const int skill = trophy.GetInt("SkillLevel");
    const bool known = skill >= 0 && skill < std::ssize(kSkills);

    const SString& mode = trophy.GetValue("MPMode");
    // A multiplayer mode takes the place of the skill line and shows the skill as a numeral, "II"
    // for level 1 and "?" for a level outside the table.
    if (!mode.IsEmpty() && !EqualsNoCase(mode, "none"))
        return FormatText("   MP Mode: %s (%s)", mode.c_str(), known ? kSkills[skill].numeral : "?");

    if (known)
        return kSkills[skill].line;
    return room == STrophyRoomKind::Own ? "   Skill: Have no skill" : "   Skill: You have no skill";
}

float RandomUpTo(double limit)
{
    // A limit of zero or less is returned as it is, without a draw.
    return static_cast<float>(limit > 0.0 ? platform::Random() * (1.0 / platform::kRandomMax) * limit : limit);
}
