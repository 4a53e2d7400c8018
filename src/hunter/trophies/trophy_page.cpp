/*
 * Builds the page as one string from fixed HTML and the values of the trophy. BuildTrophyPage
 * joins the blocks in reading order between a head and a tail, and each block opens and closes its
 * own table. Texts from the trophy enter only through FactsBlock, which escapes them; the other
 * blocks print numbers and fixed words. Lengths go through Eighths, so they look alike throughout.
 * Nothing is stored between calls.
 */
#include "hunter/trophies/trophy_page.h"

#include "core/math/maths.h"
#include "hunter/trophies/trophy_keys.h"
#include "hunter/trophies/trophy_score.h"

namespace {

// Rows in the last table, and the number of keys read for each side.
constexpr int kIrregularPoints = 14;

// Joined to the page and never used as a format, so a percent sign added here or in kTail would
// need no doubling.
constexpr const char* kHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n\n"
    "<!--web512--><HTML><HEAD><TITLE>Tolvaren 5 Export Trophy</TITLE>\n"
    "<META http-equiv=Content-Type content=\"text/html; charset=windows-1252\">\n"
    "<META content=\"MSHTML 5.50.4134.600\" name=GENERATOR></HEAD>\n"
    "<BODY vLink=#0000ff aLink=#0000ff bgColor=#ffffff>\n"
    "<SCRIPT language=JavaScript>\n"
    "<!-- \n"
    "function Help(daLink) {\n"
    "var helpWnd=window.open(daLink,\"help\",\"width=400,height=500,scrollbars=yes,dependent=yes\");\n"
    "}\n"
    "// -->\n"
    "</SCRIPT>\n"
    "<!-- Exported by Tolvaren 5 --><!-- Copyright (C) Quillfen --><XBODY>\n"
    "<H1>Tolvaren 5</H1>\n"
    "<H2>Quillfen Trophy Scoring</H2>\n";

constexpr const char* kTail =
    "<BR>\n"
    "<B>NOTE: This trophy information should not be used for tournament or competition play.\n\n"
    "<BR><BR>\n\n"
    "<A href=\"https://quillfen.example/\"><B>Quillfen\n\n"
    "<BR>\n\n"
    "<A href=\"https://tolvaren.example/\"><B>Tolvaren 5</B></A>\n\n"
    "</FONT><!--0.11669--><!-- compressed --></P></B></BODY></HTML>";

// TotalsBlock and IrregularityBlock have the same opening written into their formats, so a new
// width has to be set there too.
const std::string kWideTable = "<TABLE width=500 border=1>\n<TBODY>\n";

// Makes a text fit to stand between tags. Quotes pass unchanged, so the result does not suit an
// attribute's value.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    // One pass over the source: the ampersand of a replacement is not seen again and so is not
    // replaced twice.
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}

std::string Eighths(float inches)
{
    // The kind Own leaves out the blanks that FormatEighths otherwise puts after whole inches.
    return FormatEighths(inches, STrophyRoomKind::Own);
}

// A table ends on the line of its last cell.
std::string Closed(std::string table, const char* end)
{
    // Drops the line feed of the last row, so the table must not be empty and must end in one.
    table.pop_back();
    return table + end;
}

std::string LegalityText(const SObjectDef& trophy)
{
    // The flag decides alone: a reason left on a legal trophy is not shown.
    if (trophy.GetInt("Illegal") == 0)
        return "Legal Trophy";
    const std::string reason = trophy.GetValue("IllegalReason").ToString();
    // For a kill that JudgeSeasonKill refused for lack of a licence this gives "Illegal Trophy :
    // No permit".
    return "Illegal Trophy : " + (reason.empty() ? "Poached Trophy !" : reason);
}

std::string FactsBlock(const SObjectDef& trophy)
{
    std::string table = kWideTable;
    // The label brings its own opening cell, and the first one sets the width of the column. The
    // value is padded on the left to 50 characters and never cut; escaping comes first, so a
    // replaced sign counts with its full length.
    const auto addRow = [&](const char* label, std::string_view value, const char* end = " \n") {
        table += FormatText("<TR>\n%s\n<TD>%50s%s", label, Escaped(value).c_str(), end);
    };
    addRow("<TD width=150><B>Hunter Name</B>", trophy.GetValue("HunterName"));
    addRow("<TD><B>Species</B>", trophy.GetValue("Species"));
    addRow("<TD><B>Real-world Date</B>", trophy.GetValue("SysDate"));
    addRow("<TD><B>Real-world Time</B>", trophy.GetValue("SysTime"));
    addRow("<TD><B>Game Date</B>", trophy.GetValue("Date"));
    addRow("<TD><B>Game Time</B>", trophy.GetValue("Time"));
    // In whole metres, cut: the row has no unit, and the trophy keeps its shot in metres.
    addRow("<TD><B>Distance of Shot</B>", std::to_string(trophy.GetInt("ShotDistance")));
    addRow("<TD><B>Sporting Arm Used</B>", trophy.GetValue("Weapon"));
    // The blank belongs to the label here, and this row's line ends without one.
    addRow("<TD><B>Location</B> ", trophy.GetValue("Location"), "\n");
    addRow("<TD><B>Legality of Trophy</B>", LegalityText(trophy));
    return Closed(table, "</TR></TBODY></TABLE><BR><BR>\n");
}

// The number of labels sets the number of rows, and the trophy's keys count along with them from
// 0.
constexpr const char* kPointLabels[] = {
    "<TD>Length of Point #1\n", "<TD>Length of Point #2\n", "<TD>Length of Point #3\n", "<TD>Length of Point #4\n",
    "<TD>Length of Point #5\n", "<TD>Length of Point #6\n", "<TD>Length of Point #7\n",
};
constexpr const char* kCircumferenceLabels[] = {
    "<TD>Circumference #1\n",
    "<TD>Circumference #2\n",
    "<TD>Circumference #3\n",
    "<TD>Circumference #4\n",
};

// A measure of each side, and none of both; the last row of the sheet closes its table.
std::string SidesRow(const char* label, const std::string& right, const std::string& left, bool last = false)
{
    // Both formats take the same three texts in the same order, so a change to one has to be made
    // in the other.
    return FormatText(last ? "<TR>\n%s<TD align=middle width=80>%s\n<TD align=middle width=80>%s\n"
                             "<TD align=middle width=80>-------- </TR></TBODY></TABLE><BR><BR>\n"
                           : "<TR>\n%s<TD align=middle width=80>%s\n<TD align=middle width=80>%s\n"
                             "<TD align=middle width=80>-------- \n",
                      label, right.c_str(), left.c_str());
}

// Has four columns: the measure, the right side, the left side and both together. Their widths of
// 260 and three times 80 fill the table's 500. Dashes stand where a measure has no value for a
// column.
std::string ScoreSheetBlock(const SObjectDef& trophy)
{
    const auto inches = [&](std::string_view key) { return Eighths(trophy.GetFloat(key)); };

    std::string table = kWideTable + "<TR>\n<TD width=260><B>\n<CENTER>---</CENTER></B>\n"
                                     "<TD align=middle width=80><B>RIGHT</B>\n"
                                     "<TD align=middle width=80><B>LEFT</B>\n"
                                     "<TD align=middle width=80><B>BOTH </B>\n";
    // The weight is read as a whole number, so this cell shows no eighths although it is formatted
    // like a length.
    table += FormatText("<TR>\n<TD>Deer Weight on Hoof\n<TD align=middle width=80>--------\n"
                        "<TD align=middle width=80>--------\n<TD align=middle width=80>%s \n",
                        Eighths(IntToFloat(trophy.GetInt("Weight"))).c_str());
    table += FormatText("<TR>\n<TD>Number of Points\n<TD align=middle width=80>%5d\n<TD align=middle width=80>%5d\n"
                        "<TD align=middle width=80>%5d \n",
                        trophy.GetInt("PointsRight"), trophy.GetInt("PointsLeft"), trophy.GetInt("Points"));
    table += FormatText("<TR>\n<TD>Tip to Tip Spread\n<TD align=middle width=80>--------\n"
                        "<TD align=middle width=80>--------\n<TD align=middle width=80>%s \n",
                        inches("TipSpread").c_str());
    table += FormatText("<TR>\n<TD>Inside Spread\n<TD align=middle width=80>--------\n"
                        "<TD align=middle width=80>--------\n<TD align=middle width=80>%s \n",
                        inches("InsideSpread").c_str());
    // Whole inches only, unlike the rows around it. With 4.125 on each side this row shows 4 and
    // 4, while IrregularityBlock gives the sum of 8.25 as "8 2/8".
    table += FormatText("<TR>\n<TD>Length of All Irregular Points\n<TD align=middle width=80>%5d\n"
                        "<TD align=middle width=80>%5d\n<TD align=middle width=80>-------- \n",
                        trophy.GetInt("m_fTotalLenIrregPointsR"), trophy.GetInt("m_fTotalLenIrregPointsL"));
    table += SidesRow("<TD>Length of Main Beam\n", inches("m_fLenMainBeamR"), inches("m_fLenMainBeamL"));
    // Labels count from 1 and keys from 0: "Length of Point #1" shows "m_fLenPointR00" and
    // "m_fLenPointL00".
    for (int i = 0; i < std::ssize(kPointLabels); ++i)
        table +=
            SidesRow(kPointLabels[i], inches(NumberedKey("m_fLenPointR", i)), inches(NumberedKey("m_fLenPointL", i)));
    // The fourth circumference is the last row of the sheet, so it is the one that closes the
    // table. A row added after this loop would fall outside it.
    for (int i = 0; i < std::ssize(kCircumferenceLabels); ++i)
        table += SidesRow(kCircumferenceLabels[i], inches(NumberedKey("m_fLenCircumR", i)),
                          inches(NumberedKey("m_fLenCircumL", i)), i + 1 == std::ssize(kCircumferenceLabels));
    return table;
}

// The three totals are taken from the trophy as they stand and not added up from the rows above.
// Each has its own column: right, left, both.
std::string TotalsBlock(const SObjectDef& trophy)
{
    return FormatText("<TABLE width=500 border=1>\n<TBODY>\n"
                      "<TR>\n<TD width=260>Right Total\n<TD align=middle width=80>%s\n"
                      "<TD align=middle width=80>--------\n<TD align=middle width=80>-------- \n"
                      "<TR>\n<TD width=260>Left Total\n<TD align=middle width=80>--------\n"
                      "<TD align=middle width=80>%s\n<TD align=middle width=80>-------- \n"
                      "<TR>\n<TD width=260>Grand Total\n<TD align=middle width=80>--------\n"
                      "<TD align=middle width=80>--------\n<TD align=middle width=80>%s </TR></TBODY></TABLE><BR>\n",
                      Eighths(trophy.GetFloat("m_fScorePerSideR")).c_str(),
                      Eighths(trophy.GetFloat("m_fScorePerSideL")).c_str(),
                      Eighths(trophy.GetFloat("m_fFinalScore")).c_str());
}

// Ends with the heading of the next table, so IrregularPointsBlock has to follow directly.
std::string IrregularityBlock(const SObjectDef& trophy)
{
    return FormatText("<TABLE width=500 border=1>\n<TBODY>\n"
                      "<TR>\n<TD width=260>Total Irregular Inches\n<TD>%s \n"
                      "<TR>\n<TD width=260>%s of Score Irregular\n<TD>%f \n"
                      "<TR>\n<TD width=260>Type of Trophy\n"
                      "<TD>%s </TR></TBODY></TABLE><BR><BR><B>Irregular Points</B> \n",
                      Eighths(GetIrregularLength(trophy)).c_str(), "%", trophy.GetFloat("m_fPercentIrreg"),
                      GetTrophyTypeText(trophy));
}

std::string IrregularPointsBlock(const SObjectDef& trophy)
{
    std::string table = "<TABLE width=150 border=1>\n<TBODY>\n<TR>\n<TD width=20>#\n<TD>R\n<TD>L \n";
    // All fourteen rows are written, with 0 where the trophy has no length. Row 1 shows the keys
    // that end in 00, and row 14 closes the table.
    for (int i = 0; i < kIrregularPoints; ++i)
        table += FormatText(i + 1 < kIrregularPoints ? "<TR>\n<TD>%d\n<TD>%s\n<TD>%s \n"
                                                     : "<TR>\n<TD>%d\n<TD>%s\n<TD>%s </TR> </TBODY></TABLE>\n\n",
                            i + 1, Eighths(trophy.GetFloat(NumberedKey("m_fLenIrregPointsR", i))).c_str(),
                            Eighths(trophy.GetFloat(NumberedKey("m_fLenIrregPointsL", i))).c_str());
    return table;
}

} // namespace

std::string BuildTrophyPage(const SObjectDef& trophy)
{
    // The order matters for more than reading: the head opens the body that the tail closes.
    return kHead + FactsBlock(trophy) + ScoreSheetBlock(trophy) + TotalsBlock(trophy) + IrregularityBlock(trophy) +
           IrregularPointsBlock(trophy) + kTail;
}
