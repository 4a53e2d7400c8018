/*
 * Builds the three texts of a trophy from its stored values. The title, the hunt lines and the
 * place lines are put together the same way for all kinds of animal; the kind then decides what is
 * added to the left and right texts. A short-lived object does the work and only reads the trophy,
 * so its parts do not depend on one another's order.
 */
#include "hunter/trophies/trophy_texts.h"

#include "core/math/maths.h"
#include "hunter/trophies/trophy_keys.h"

namespace {

class Describer {
public:
    Describer(const SObjectDef& trophy, STrophyRoomKind room) : m_rTrophy(trophy), m_eRoom(room) {}

    STrophyTexts Describe() const
    {
        STrophyTexts texts{Title(), HuntLines(), PlaceLines()};
        // The first match wins, and whatever is no bear, doe, wolf or lion falls through to the
        // antler measurements.
        if (IsTrophyOf(m_rTrophy, "Bear")) {
            // Each bear line already ends in a line feed, so this one leaves a blank line at the
            // end.
            texts.right += BearLines() + "\n";
        } else if (ValueContains(m_rTrophy, "Gender", "Doe")) {
            texts.left += Value("Species") + " Deer " + Value("Gender") + "\n";
            texts.right += WeightLine() + "\n";
        } else if (IsTrophyOf(m_rTrophy, "Wolf") || IsTrophyOf(m_rTrophy, "Lion")) {
            texts.left += Value("Species") + " " + Value("Gender") + "\n";
            texts.right += WeightLine() + "\n";
        } else {
            texts.left +=
                FormatText("%s\nInside Spread: %s inches\nLength of Main Beams:  L: %s inches  R: %s inches \n",
                           AntleredKindLine().c_str(), Eighths("m_fInsideSpreadMainBeams").c_str(),
                           Eighths("m_fLenMainBeamL").c_str(), Eighths("m_fLenMainBeamR").c_str());
            texts.right +=
                FormatText("Score: %s  %s\nTip to Tip Spread: %s inches", GetTrophyScoreText(m_rTrophy).c_str(),
                           WeightLine().c_str(), Eighths("m_fTip2TipSpread").c_str());
        }
        return texts;
    }

private:
    std::string Value(std::string_view key) const { return m_rTrophy.GetValue(key).ToString(); }
    std::string Eighths(std::string_view key) const { return FormatEighths(m_rTrophy.GetFloat(key), m_eRoom); }
    // Empty when the value is.
    std::string Framed(const char* before, std::string_view key, const char* after) const
    {
        // The brackets or joining words vanish together with a missing value, so that no empty
        // pair of brackets is shown.
        return Value(key).empty() ? std::string() : before + Value(key) + after;
    }

    std::string Title() const
    {
        if (m_rTrophy.GetInt("Illegal") == 0)
            return Name();
        // The reason goes behind the name, as in "[Poached!] Unicorn [Out of season]". Without
        // one, the second bracket repeats "Poached!".
        const std::string reason = Value("IllegalReason");
        return "[Poached!] " + Name() + " [" + (reason.empty() ? "Poached!" : reason) + "]";
    }

    std::string Name() const
    {
        // Tested first, so a name given by the player does not replace this one.
        if (IsUnicorn(m_rTrophy))
            return "Unicorn";
        if (std::string name = Value("PlayerDeerName"); !name.empty())
            return name;
        const int points = m_rTrophy.GetInt("Points");
        // Points are mentioned just for elk and deer that have some: 8 points, the species
        // "Whitetail" and the gender "Buck" give "8 point Whitetail Buck".
        const bool counted = points > 0 && (IsTrophyOf(m_rTrophy, "Elk") || IsTrophyOf(m_rTrophy, "Deer"));
        return (counted ? FormatText("%d point ", points) : "") + Value("Species") + " " + Value("Gender");
    }

    std::string HuntLines() const
    {
        std::string who = Value("HunterName");
        // The second name is added when it differs from the first. Without a hunter's name it is
        // left out too.
        if (!who.empty() && who != Value("KilledBy"))
            who += Framed(" (", "KilledBy", ")");
        // The line feeds are written even where a value is empty, so the later lines keep their
        // places.
        return who + "\n" + Value("Date") + " " + Framed(" (", "SysDate", ")") + "\n" + Value("WeaponShortName") +
               Framed(" with", "Scope", "") + FormatText(" at %d ys\n", FloatToInt(GetShotYards(m_rTrophy))) +
               Value("WeaponAmmoName") + "\n" + Value("WeaponScopeName") + "\n";
    }

    std::string PlaceLines() const
    {
        return Value("Location") + "\n" + Value("Time") + " " + Framed(" (", "SysTime", ")") + "\n" +
               GetSkillText(m_rTrophy, m_eRoom) + "\n";
    }

    std::string WeightLine() const { return FormatText("Weight: %d pounds", m_rTrophy.GetInt("Weight")); }

    std::string AntleredKindLine() const
    {
        // Replaces the line with the points; the spread and beam lengths still follow it in
        // Describe.
        if (IsUnicorn(m_rTrophy))
            return "Unicorn";
        return FormatText("%d Point %s Deer %s (%dx%d)", m_rTrophy.GetInt("Points"), Value("Species").c_str(),
                          Value("Gender").c_str(), m_rTrophy.GetInt("m_iTotalPointsL"),
                          m_rTrophy.GetInt("m_iTotalPointsR"));
    }

    // A negative value was not measured.
    std::string BearLines() const
    {
        // The rows set the order of the lines. Each format needs exactly one %s, as it is filled
        // with one finished text.
        constexpr struct {
            const char* format;
            const char* key;
        } kMeasures[] = {{"Overall length of skull : %s\n", "m_fSkullLenght"},
                         {"Overall width of skull: %s\n", "m_fSkullWidth"},
                         {"Grand Total: %s\n", "m_fFinalScore"}};

        std::string lines;
        // Zero counts as measured, so a weight of 0 still gets its line.
        if (const int weight = m_rTrophy.GetInt("Weight"); weight >= 0)
            lines = FormatText("Bear weight: %s\n", FormatText("%d pounds", weight).c_str());
        for (const auto& [format, key] : kMeasures)
            if (m_rTrophy.GetFloat(key) >= 0.0f)
                lines += FormatText(format, Eighths(key).c_str());
        return lines;
    }

    // Borrowed, so the trophy must outlive this object; DescribeTrophy uses it within a single
    // statement.
    const SObjectDef& m_rTrophy;
    STrophyRoomKind m_eRoom;
};

} // namespace

STrophyTexts DescribeTrophy(const SObjectDef& trophy, STrophyRoomKind room)
{
    return Describer(trophy, room).Describe();
}
