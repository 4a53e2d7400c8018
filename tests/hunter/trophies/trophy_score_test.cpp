/*
 * Checks what is worked out from a trophy's numbers: the score text, the type, the place in the
 * record book and the skill line. The definitions hold only the keys a test is about, so the
 * functions must also cope with all other keys being absent.
 */
#include "hunter/trophies/trophy_score.h"

#include "tests/hunter/definitions.h"

#include <gtest/gtest.h>

TEST(TrophyScore, EachTermIsCutToEighthsBeforeTheSum)
{
    // In the second case 70.1, 68.1 and 18.1 each lose their tenth, as it is less than an eighth,
    // and give 156 0/8; cutting the sum 156.3 instead would give 156 2/8. Whole numbers are padded
    // to three places, and a sum too large for an int stops at its highest value.
    const struct {
        const char *left, *right, *spread, *text;
    } cases[] = {
        {"70.5", "68.25", "18.125", "156 7/8"},    {"70.1", "68.1", "18.1", "156 0/8"},
        {"70.875", "68.875", "18.875", "158 5/8"}, {"", "", "4", "  4 0/8"},
        {"1e30", "1e30", "", "2147483647 0/8"},
    };
    for (const auto& c : cases) {
        const auto trophy = MakeDef(
            "", {{"m_fScorePerSideL", c.left}, {"m_fScorePerSideR", c.right}, {"m_fInsideSpreadMainBeams", c.spread}});
        EXPECT_EQ(GetTrophyScoreText(*trophy), c.text);
    }

    // Eighths are cut, not rounded: 0.6 * 8 = 4.8 becomes 4. For a whole number the imported room
    // puts four spaces where the fraction would stand.
    EXPECT_EQ(FormatEighths(18.6f, STrophyRoomKind::Imported), "18 4/8");
    EXPECT_EQ(FormatEighths(18.1f, STrophyRoomKind::Own), "18");
    EXPECT_EQ(FormatEighths(18.1f, STrophyRoomKind::Imported), "18    ");
}

TEST(TrophyScore, TheTypeChangesAboveThreeAndSixPerCent)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3.0", "Typical"}, {"3.01", "Semi Non Typical"}, {"6.0", "Semi Non Typical"}, {"6.01", "Non Typical"}};
    for (const auto& [share, text] : cases)
        EXPECT_STREQ(GetTrophyTypeText(*MakeDef("", {{"m_fPercentIrreg", share}})), text);
}

TEST(TrophyScore, ARecordMustExceedItsSpeciesMark)
{
    const auto isRecord = [](const char* type, const char* key, float score, bool firearm) {
        // A firearm is written as 2, so the flag must be read as "not zero" and not compared with
        // 1.
        const auto trophy = MakeDef("", {{"TrType", type}, {"bFireArm", firearm ? "2" : "0"}});
        trophy->Set(key, score);
        return IsRecordBookTrophy(*trophy);
    };
    // A Coues deer also has "Whitetail" in its type but needs only 100 or 90, so it must not be
    // held to the 170 and 150 of other whitetails.
    const struct {
        const char *type, *key;
        float firearm, bow;
    } cases[] = {
        {"Whitetail Coues Deer", "Score", 100, 90}, {"Whitetail Deer", "Score", 170, 150},
        {"Mule Deer", "Score", 180, 165},           {"Deer Blacktail", "Score", 125, 105},
        {"Elk", "m_fFinalScore", 360, 330},         {"Black Bear", "m_fFinalScore", 70, 60},
        {"Brown Bear", "m_fFinalScore", 160, 130},
    };
    for (const auto& c : cases) {
        for (const auto& [mark, firearm] : {std::pair{c.firearm, true}, {c.bow, false}}) {
            EXPECT_FALSE(isRecord(c.type, c.key, mark, firearm)) << c.type;
            EXPECT_TRUE(isRecord(c.type, c.key, mark + 0.01f, firearm)) << c.type;
        }
    }
    // Elk are judged by m_fFinalScore, so 999 under "Score" does not help; the other types match
    // no species with a mark.
    for (const char* type : {"Elk", "Wolf", "whitetail", ""})
        EXPECT_FALSE(isRecord(type, "Score", 999, true)) << type;
}

TEST(TrophyScore, TheSkillLineNamesTheOnlineModeWhenThereIsOne)
{
    // "NONE" counts as no mode, like an empty one. Levels run from 0, so 2 is shown as III, and 3
    // lies outside and becomes a question mark.
    const struct {
        const char *skill, *mode;
        STrophyRoomKind room;
        const char* text;
    } cases[] = {
        {"1", "", STrophyRoomKind::Own, "   Skill: Bagged A Few"},
        {"3", "NONE", STrophyRoomKind::Own, "   Skill: Have no skill"},
        {"-1", "", STrophyRoomKind::Imported, "   Skill: You have no skill"},
        {"2", "Open %s", STrophyRoomKind::Own, "   MP Mode: Open %s (III)"},
        {"3", "Open", STrophyRoomKind::Imported, "   MP Mode: Open (?)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSkillText(*MakeDef("", {{"SkillLevel", c.skill}, {"MPMode", c.mode}}), c.room), c.text);
}
