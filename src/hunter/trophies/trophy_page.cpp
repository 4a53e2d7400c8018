#include "hunter/trophies/trophy_page.h"

#include "core/math/maths.h"
#include "hunter/trophies/trophy_keys.h"
#include "hunter/trophies/trophy_score.h"

namespace {

constexpr int kTypicalPoints = 7;
constexpr int kCircumferences = 4;
constexpr int kIrregularPoints = 14;

constexpr const char* kHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n\n"
    "<!--web512--><HTML><HEAD><TITLE>Tolvaren 5 Export Trophy</TITLE>\n"
    "<META http-equiv=Content-Type content=\"text/html; charset=windows-1251\">\n"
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

const std::string kWideTable = "<TABLE width=500 border=1>\n<TBODY>\n";
const std::string kDashes = "--------";

std::string Escaped(std::string_view text)
{
    std::string escaped;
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
    return FormatEighths(inches, STrophyRoomKind::Own);
}

// A table ends on the line of its last cell.
std::string Closed(std::string table, const char* end)
{
    table.pop_back();
    return table + end;
}

std::string LegalityText(const SObjectDef& trophy)
{
    if (trophy.GetInt("Illegal") == 0)
        return "Legal Trophy";
    const std::string reason = trophy.GetValue("IllegalReason").ToString();
    return "Illegal Trophy : " + (reason.empty() ? "Poached Trophy !" : reason);
}

std::string FactsBlock(const SObjectDef& trophy)
{
    std::string table = kWideTable;
    const auto addRow = [&](const char* label, std::string_view value, const char* end = " \n") {
        table += FormatText("<TR>\n%s\n<TD>%50s%s", label, Escaped(value).c_str(), end);
    };
    addRow("<TD width=150><B>Hunter Name</B>", trophy.GetValue("HunterName"));
    addRow("<TD><B>Species</B>", trophy.GetValue("Species"));
    addRow("<TD><B>Real-world Date</B>", trophy.GetValue("SysDate"));
    addRow("<TD><B>Real-world Time</B>", trophy.GetValue("SysTime"));
    addRow("<TD><B>Game Date</B>", trophy.GetValue("Date"));
    addRow("<TD><B>Game Time</B>", trophy.GetValue("Time"));
    addRow("<TD><B>Distance of Shot</B>", std::to_string(trophy.GetInt("ShotDistance")));
    addRow("<TD><B>Sporting Arm Used</B>", trophy.GetValue("Weapon"));
    addRow("<TD><B>Location</B> ", trophy.GetValue("Location"), "\n");
    addRow("<TD><B>Legality of Trophy</B>", LegalityText(trophy));
    return Closed(table, "</TR></TBODY></TABLE><BR><BR>\n");
}

std::string ScoreRow(const std::string& label, const std::string& right, const std::string& left,
                     const std::string& both = kDashes)
{
    const std::string cell = "\n<TD align=middle width=80>";
    return "<TR>\n" + label + cell + right + cell + left + cell + both + " \n";
}

std::string ScoreSheetBlock(const SObjectDef& trophy)
{
    const auto whole = [&](const char* key) { return FormatText("%5d", trophy.GetInt(key)); };
    const auto inches = [&](std::string_view key) { return Eighths(trophy.GetFloat(key)); };

    std::string table = kWideTable + "<TR>\n<TD width=260><B>\n<CENTER>---</CENTER></B>\n"
                                     "<TD align=middle width=80><B>RIGHT</B>\n"
                                     "<TD align=middle width=80><B>LEFT</B>\n"
                                     "<TD align=middle width=80><B>BOTH </B>\n";
    table += ScoreRow("<TD>Deer Weight on Hoof", kDashes, kDashes, Eighths(IntToFloat(trophy.GetInt("Weight"))));
    table += ScoreRow("<TD>Number of Points", whole("PointsRight"), whole("PointsLeft"), whole("Points"));
    table += ScoreRow("<TD>Tip to Tip Spread", kDashes, kDashes, inches("TipSpread"));
    table += ScoreRow("<TD>Inside Spread", kDashes, kDashes, inches("InsideSpread"));
    table += ScoreRow("<TD>Length of All Irregular Points", whole("m_fTotalLenIrregPointsR"),
                      whole("m_fTotalLenIrregPointsL"));
    table += ScoreRow("<TD>Length of Main Beam", inches("m_fLenMainBeamR"), inches("m_fLenMainBeamL"));
    for (int i = 0; i < kTypicalPoints; ++i)
        table += ScoreRow(FormatText("<TD>Length of Point #%d", i + 1), inches(NumberedKey("m_fLenPointR", i)),
                          inches(NumberedKey("m_fLenPointL", i)));
    for (int i = 0; i < kCircumferences; ++i)
        table += ScoreRow(FormatText("<TD>Circumference #%d", i + 1), inches(NumberedKey("m_fLenCircumR", i)),
                          inches(NumberedKey("m_fLenCircumL", i)));
    return Closed(table, "</TR></TBODY></TABLE><BR><BR>\n");
}

std::string TotalsBlock(const SObjectDef& trophy)
{
    return Closed(
        kWideTable + ScoreRow("<TD width=260>Right Total", Eighths(trophy.GetFloat("m_fScorePerSideR")), kDashes) +
            ScoreRow("<TD width=260>Left Total", kDashes, Eighths(trophy.GetFloat("m_fScorePerSideL"))) +
            ScoreRow("<TD width=260>Grand Total", kDashes, kDashes, Eighths(trophy.GetFloat("m_fFinalScore"))),
        "</TR></TBODY></TABLE><BR>\n");
}

std::string IrregularityBlock(const SObjectDef& trophy)
{
    const auto row = [](const std::string& label, const std::string& value) {
        return "<TR>\n<TD width=260>" + label + "\n<TD>" + value + " \n";
    };
    return Closed(kWideTable + row("Total Irregular Inches", Eighths(GetIrregularLength(trophy))) +
                      row("% of Score Irregular", FormatText("%f", trophy.GetFloat("m_fPercentIrreg"))) +
                      row("Type of Trophy", GetTrophyTypeText(trophy)),
                  "</TR></TBODY></TABLE><BR><BR><B>Irregular Points</B> \n");
}

std::string IrregularPointsBlock(const SObjectDef& trophy)
{
    std::string table = "<TABLE width=150 border=1>\n<TBODY>\n<TR>\n<TD width=20>#\n<TD>R\n<TD>L \n";
    for (int i = 0; i < kIrregularPoints; ++i)
        table += FormatText("<TR>\n<TD>%d\n<TD>%s\n<TD>%s \n", i + 1,
                            Eighths(trophy.GetFloat(NumberedKey("m_fLenIrregPointsR", i))).c_str(),
                            Eighths(trophy.GetFloat(NumberedKey("m_fLenIrregPointsL", i))).c_str());
    return Closed(table, "</TR> </TBODY></TABLE>\n\n");
}

} // namespace

std::string BuildTrophyPage(const SObjectDef& trophy)
{
    return kHead + FactsBlock(trophy) + ScoreSheetBlock(trophy) + TotalsBlock(trophy) + IrregularityBlock(trophy) +
           IrregularPointsBlock(trophy) + kTail;
}
