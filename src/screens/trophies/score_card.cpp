/*
 * Turns a trophy's stored measurements into the texts of the score card. FillScoreCard builds a
 * CardWriter, whose public methods each compose one block of lines, and pairs each block with the
 * corner where it starts. Within a block, line breaks and leading blanks alone bring a number to
 * its place, so adding or dropping a line moves everything below it.
 */
#include "screens/trophies/score_card.h"

#include "hunter/trophies/trophy_keys.h"
#include "hunter/trophies/trophy_score.h"

namespace {

// How many of each a side has on the form.
struct PointCounts {
    int typical;
    int irregular;
};
constexpr PointCounts kDeerPoints{8, 14};
constexpr PointCounts kOtherPoints{7, 7};
constexpr int kCircumferences = 4;

// In blanks, from the left antler's column.
constexpr int kToRightColumn = 12;
constexpr int kToBothColumn = 24;

bool IsDeer(const SObjectDef& trophy)
{
    return IsTrophyOf(trophy, "Deer") || IsTrophyOf(trophy, "Coues");
}

// A font drops the blanks at the start of a line, but not a control character, which it draws as one.
std::string Indent(int blanks)
{
    return '\x16' + std::string(blanks, ' ');
}

std::string Eighths(float inches)
{
    return FormatEighths(inches, STrophyRoomKind::Own);
}

// The whole pounds take four places.
std::string WeightText(const SObjectDef& trophy)
{
    // Only the part before the first blank is padded: "95" becomes two blanks and "95". If the
    // text has no blank, wholeEnd is its full length, so the whole text is padded and the second
    // substr is empty.
    const std::string text = Eighths(trophy.GetFloat("Weight"));
    const size_t wholeEnd = std::min(text.find(' '), text.size());
    return FormatText("%4s", text.substr(0, wholeEnd).c_str()) + text.substr(wholeEnd);
}

class CardWriter {
public:
    explicit CardWriter(const SObjectDef& trophy)
        : m_rTrophy(trophy), m_Points(IsDeer(trophy) ? kDeerPoints : kOtherPoints)
    {
    }

    std::string LeftMeasurements() const
    {
        return Indent(kToBothColumn - 1) + WeightText(m_rTrophy) + "\n" + Line("m_iTotalPointsL") +
               Indent(kToBothColumn) + Line("m_fTip2TipSpread") + Indent(kToBothColumn) +
               Line("m_fInsideSpreadMainBeams") + Line("m_fTotalLenIrregPointsL") + Antler("L", "\n") + "\n";
    }

    std::string RightMeasurements() const
    {
        return "\n" + Line("m_iTotalPointsR", "\n\n\n") + Line("m_fTotalLenIrregPointsR") + Antler("R", " \n");
    }

    std::string IrregularPoints(const std::string& side) const
    {
        return Lines("m_fLenIrregPoints" + side, m_Points.irregular, " \n");
    }

    std::string Scores() const
    {
        // The values step down and to the right: left side, right side, then the column for both.
        // The last one is a percentage, so it is written with two decimals instead of eighths.
        const std::string both = Indent(kToBothColumn);
        return Line("m_fScorePerSideL") + Indent(kToRightColumn) + Line("m_fScorePerSideR") + both +
               GetTrophyScoreText(m_rTrophy) + "\n\n" + both + Eighths(GetIrregularLength(m_rTrophy)) + "\n" + both +
               FormatText("%.2f\n", m_rTrophy.GetFloat("m_fPercentIrreg"));
    }

private:
    std::string Line(std::string_view key, const char* end = "\n") const
    {
        return Eighths(m_rTrophy.GetFloat(key)) + end;
    }

    std::string Lines(const std::string& stem, int count, const char* end) const
    {
        std::string lines;
        for (int number = 0; number < count; ++number)
            lines += Line(NumberedKey(stem.c_str(), number), end);
        return lines;
    }

    std::string Antler(const std::string& side, const char* end) const
    {
        return Line("m_fLenMainBeam" + side, end) + Lines("m_fLenPoint" + side, m_Points.typical, end) +
               Lines("m_fLenCircum" + side, kCircumferences, end);
    }

    // A reference, so the trophy must outlive the writer. FillScoreCard uses the writer up before
    // it returns.
    const SObjectDef& m_rTrophy;
    PointCounts m_Points;
};

} // namespace

bool HasScoreCard(const SObjectDef& trophy)
{
    return !IsTrophyOf(trophy, "Bear") && !IsTrophyOf(trophy, "Lion") && !IsTrophyOf(trophy, "Wolf");
}

std::string GetScoreCardPicture(const SObjectDef& trophy)
{
    // An animal can have a score card and still get no picture here; its fields are then drawn
    // without a form. A deer in the record book gives "trophy_deer_qfts".
    if (!IsDeer(trophy) && !IsTrophyOf(trophy, "Elk"))
        return {};
    return std::string(IsDeer(trophy) ? "trophy_deer" : "trophy_elk") + (IsRecordBookTrophy(trophy) ? "_qfts" : "");
}

std::array<SScoreCardField, kScoreCardFieldCount> FillScoreCard(const SObjectDef& trophy)
{
    const CardWriter writer(trophy);
    return {{
        {{399, 64}, writer.LeftMeasurements()},
        {{437, 64}, writer.RightMeasurements()},
        {{538, 124}, writer.IrregularPoints("L")},
        {{577, 124}, writer.IrregularPoints("R")},
        {{399, 348}, writer.Scores()},
        {{341, 34}, trophy.GetValue("HunterName").ToString()},
        {{280, 438}, GetTrophyTypeText(trophy)},
        {{525, 64}, trophy.GetValue("TrType").ToString()},
    }};
}
