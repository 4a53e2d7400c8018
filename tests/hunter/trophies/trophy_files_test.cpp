/*
 * Exports trophies to the trophy folder, reads them back, and checks the web page that goes with
 * each definition. An export writes two files under one number, a scrambled .cfg with the
 * definition and an .html page for a browser. Import accepts scrambled and plain definitions, and
 * reports junk differently from a file that is not there. The page tests at the end build the text
 * directly and need no folder.
 */
#include "core/archive/archive.h"
#include "hunter/trophies/trophy_folder.h"
#include "hunter/trophies/trophy_page.h"
#include "platform/files/file.h"
#include "platform/files/folder.h"
#include "tests/support/sample_trophy.h"
#include "tests/support/test_hunter_host.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Gives a definition as the archive writes it, without scrambling. Two trophies count as equal
// here when these bytes agree.
std::string PlainBytes(const SObjectDef& trophy)
{
    std::vector<uint8_t> bytes;
    SArchive archive(bytes, SArchive::Mode::Store);
    archive.Write(trophy);
    // Closed before the bytes are copied out, so that whatever the archive may still hold back is
    // among them.
    archive.Close();
    return {bytes.begin(), bytes.end()};
}

class TrophyFiles : public testing::Test {
protected:
    // Must stay above the folder: members are built in this order and destroyed in reverse, so the
    // host is there for as long as the folder is.
    TestHunterHost host;
    const STrophyFolder folder;
};

TEST_F(TrophyFiles, AnExportIsScrambledAndReadsBackWhole)
{
    // Longer than one block of the scrambler.
    const std::string story(25'000, 'x');
    const auto trophy = MakeTrophy({{"Story", story}});
    trophy->SetBaseName("Buck");
    ASSERT_TRUE(folder.Export(*trophy));
    EXPECT_THAT(host.folder.Read("trophy/Trophy01.cfg"), Not(HasSubstr("Cedar Lake")));
    // On disk the lines end in \r\n, while the text from BuildTrophyPage has a bare \n.
    EXPECT_THAT(host.folder.Read("trophy/Trophy01.html"), HasSubstr("Cedar Lake\r\n<TR>\r\n"));

    // A left-over work file holding another trophy. Importing must neither return its content nor
    // leave it behind.
    host.folder.Write("trophy/trophy.tmp", PlainBytes(*MakeTrophy({{"Location", "Stale"}})));
    host.folder.Write("trophy/plain.cfg", PlainBytes(*trophy));
    for (const char* name : {"Trophy01.cfg", "plain.cfg"}) {
        const SImportedTrophy file = folder.Import(name);
        ASSERT_TRUE(file.trophy) << name;
        EXPECT_EQ(PlainBytes(*file.trophy), PlainBytes(*trophy)) << name;
    }
    EXPECT_FALSE(host.folder.Has("trophy/trophy.tmp"));
    // The page is not listed, and the order ignores case; by character codes the capital T would
    // come before the p.
    EXPECT_THAT(folder.ListFiles(), ElementsAre("plain.cfg", "Trophy01.cfg"));
}

TEST_F(TrophyFiles, ABrowserReadsThePageInTheCharacterSetThatItDeclares)
{
    // The byte FC is the same letter in Latin-1 and Windows-1252, but 80 is the euro sign in
    // Windows-1252 and a control character in Latin-1, so it tells the two apart.
    ASSERT_TRUE(folder.Export(*MakeTrophy({{"HunterName", "J\xFCrgen"}, {"Location", "L\xE9man \x80"}})));
    // Decodes the page by its own declaration, as a browser does, and writes it out in UTF-8.
    host.folder.Write("decode.py", R"py(
import codecs, html.parser, re, sys
page = open(sys.argv[1], "rb").read()
class Declaration(html.parser.HTMLParser):
    charset = None
    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "meta" and attributes.get("http-equiv", "").lower() == "content-type":
            self.charset = re.search(r"charset=([\w-]+)", attributes["content"]).group(1)
declaration = Declaration()
declaration.feed(page.decode("latin-1"))
open(sys.argv[2], "w", encoding="utf-8").write(codecs.lookup(declaration.charset).name + "\n" + page.decode(declaration.charset))
)py");
    // The paths are relative, so this works only while the host's folder is the current one, and
    // it needs python3 to be installed.
    ASSERT_EQ(std::system("python3 decode.py trophy/Trophy01.html decoded.txt"), 0);
    const std::string decoded = host.folder.Read("decoded.txt");
    // The script puts the name of the character set on the first line, which is used here to
    // explain a failure.
    const std::string charset = decoded.substr(0, decoded.find('\n'));
    EXPECT_NE(decoded.find(" J\xC3\xBCrgen \r\n"), std::string::npos) << charset;
    EXPECT_NE(decoded.find(" L\xC3\xA9man \xE2\x82\xAC\r\n"), std::string::npos) << charset;
}

TEST_F(TrophyFiles, TakesTheFirstNumberWithoutADefinition)
{
    // A page alone does not occupy its number, so the export takes 01 and replaces the old page.
    host.folder.Write("trophy/Trophy01.html", "an old page");
    // The names are in capitals to show that a number counts as taken whatever the case. With 2 to
    // 99 gone, the export after 01 must go on to three digits.
    for (int number = 2; number < 100; ++number)
        host.folder.Write(FormatText("trophy/TROPHY%02d.CFG", number), "taken");

    EXPECT_EQ(folder.Export(*MakeTrophy())->definitionFile, "Trophy01.cfg");
    EXPECT_THAT(host.folder.Read("trophy/Trophy01.html"), HasSubstr("Cedar Lake"));
    EXPECT_EQ(folder.Export(*MakeTrophy())->pageFile, "Trophy100.html");
}

TEST_F(TrophyFiles, AFailedExportLeavesNoFile)
{
    const auto trophy = MakeTrophy();
    // The first size is too small even for the definition. The second has room for the definition
    // but only about 100 bytes for the page, so a definition already written has to be removed
    // again.
    for (const size_t room : {size_t{100}, PlainBytes(*trophy).size() + 100}) {
        const platform::ScopedFullDisk disk(room);
        EXPECT_FALSE(folder.Export(*trophy)) << room;
        EXPECT_TRUE(platform::ListMatches("trophy\\*").empty()) << room;
    }
}

TEST_F(TrophyFiles, JunkIsInvalidAndAMissingFileIsNot)
{
    ASSERT_TRUE(folder.Export(*MakeTrophy()));
    const std::string whole = host.folder.Read("trophy/Trophy01.cfg");
    // Besides an empty file, foreign text and zeros, this tries a real export that lacks only its
    // last byte.
    for (const std::string& bytes : {std::string(), std::string("set gfx_res 640 480"), std::string(500, '\0'),
                                     whole.substr(0, whole.size() - 1)}) {
        host.folder.Write("trophy/bad.cfg", bytes);
        const SImportedTrophy file = folder.Import("bad.cfg");
        EXPECT_TRUE(file.invalid && !file.trophy) << bytes.size();
    }
    // A folder with a definition's name exists but cannot be read as a file, and that counts as
    // invalid, not as missing.
    platform::MakeFolder("trophy\\unreadable.cfg");
    EXPECT_TRUE(folder.Import("unreadable.cfg").invalid);

    for (const char* name : {"", "gone.cfg"}) {
        const SImportedTrophy file = folder.Import(name);
        EXPECT_TRUE(!file.invalid && !file.trophy) << name;
    }
}

TEST_F(TrophyFiles, ModelsAndTexturesStayWithinTheGamesData)
{
    // The real base path is needed for the close cases: base + "2" begins with the same characters
    // but is a different folder, so comparing the beginnings is not enough.
    const std::string base = host.GetBasePath();
    const std::pair<std::string, bool> cases[] = {
        {"Model_Animal:Deer:WTBuck01_T", true},
        {"Effects-Wound--24-0", true},
        {"Animals\\WTBuck01.qfm", true},
        {"file;" + base + "\\Animals\\Hide.stx", true},
        {base + "\\..\\secret.qfm", false},
        {base + "2\\secret.qfm", false},
        {"Animals/../../secret.qfm", false},
        {"C:\\etc\\passwd", false},
        {"c:etc\\passwd", false},
        {"//etc/passwd", false},
        {"id;/dev/zero", false},
        {"file;\\dev\\zero", false},
        {"cmd;;work;4096;4096;C:\\secret", false},
    };
    // An allowed name comes back unchanged and a refused one as an empty string. After "file;" the
    // path decides: one inside the base folder passes, the device path does not.
    for (const auto& [name, allowed] : cases)
        EXPECT_EQ(GetTrophyResourceName(*MakeTrophy({{"Model", name}}), "Model"), allowed ? name : "");
}

TEST(TrophyPage, PutsEachValueInItsCell)
{
    const std::string page = BuildTrophyPage(*MakeTrophy());
    // The parameters stand in the order of the page's cells, right before left, which is easy to
    // swap by mistake.
    const auto row = [](std::string label, const char* right, const char* left, const char* both) {
        const char* cell = "\n<TD align=middle width=80>";
        return "<TR>\n" + label + cell + right + cell + left + cell + both;
    };
    // Values in the first table are set flush right in 50 characters and followed by a space: 47 +
    // 3 for "Ann", 48 + 2 for "87".
    const std::string pieces[] = {
        "</H2>\n<TABLE width=500 border=1>\n<TBODY>\n<TR>\n<TD width=150><B>Hunter Name</B>\n<TD>" +
            std::string(47, ' ') + "Ann \n",
        "<B>Distance of Shot</B>\n<TD>" + std::string(48, ' ') + "87 \n",
        " Legal Trophy </TR></TBODY></TABLE><BR><BR>\n<TABLE",
        row("<TD>Deer Weight on Hoof", "--------", "--------", "180 \n"),
        row("<TD>Number of Points", "    6", "    4", "   10 \n"),
        row("<TD>Tip to Tip Spread", "--------", "--------", "12 6/8 \n"),
        row("<TD>Inside Spread", "--------", "--------", "18 2/8 \n"),
        row("<TD>Length of All Irregular Points", "    3", "    2", "-------- \n"),
        row("<TD>Length of Point #1", "4 2/8", "4 1/8", "-------- \n"),
        row("<TD>Length of Point #7", "1 4/8", "0", "-------- \n<TR>\n<TD>Circumference #1\n"),
        row("<TD>Circumference #4", "3 6/8", "0", "-------- </TR></TBODY></TABLE><BR><BR>\n"),
        row("<TD width=260>Right Total", "68 2/8", "--------", "-------- \n"),
        row("<TD width=260>Grand Total", "--------", "--------", "151 1/8 </TR></TBODY></TABLE><BR>\n"),
        "Inches\n<TD>5 6/8 \n<TR>\n<TD width=260>% of Score Irregular\n<TD>3.670000 \n",
        "<TD>Semi Non Typical </TR></TBODY></TABLE><BR><BR><B>Irregular Points</B> \n",
        "<TR>\n<TD>14\n<TD>3 2/8\n<TD>0 </TR> </TBODY></TABLE>\n\n<BR>\n<B>NOTE",
    };
    // Each search starts where the piece before was found, so the pieces must appear in the order
    // listed. A miss has to end the test, since the position is then of no use to the next search.
    size_t at = 0;
    for (const std::string& piece : pieces)
        ASSERT_NE(at = page.find(piece, at), std::string::npos) << piece;

    EXPECT_THAT(BuildTrophyPage(*MakeTrophy({{"Illegal", "1"}})),
                HasSubstr(" Illegal Trophy : Poached Trophy ! </TR>"));
}

TEST(TrophyPage, NoTextBecomesMarkup)
{
    // The text already contains "&lt;", whose ampersand must be escaped too. Escaping ampersands
    // after the angle brackets would spoil the new entities, turning "&lt;" into "&amp;lt;". The
    // "%s" must come through as it is, so a value may not serve as a format string.
    for (const char* key :
         {"HunterName", "Species", "SysDate", "SysTime", "Date", "Time", "Weapon", "Location", "IllegalReason"}) {
        const std::string page = BuildTrophyPage(*MakeTrophy({{"Illegal", "1"}, {key, "<script>&lt;%s"}}));
        EXPECT_THAT(page, HasSubstr("&lt;script&gt;&amp;lt;%s")) << key;
        EXPECT_THAT(page, Not(HasSubstr("<script>"))) << key;
    }
}

} // namespace
