/*
 * Feeds small definition files to a parser and checks the objects that arrive in the list it
 * targets. An object holds named values and child objects, can take over both from a base, and can
 * be written as text or archived. Mistakes in a script appear as recorded message boxes, so an
 * empty record means that the input was accepted. The parser outlives a file, and several tests
 * parse again to show that nothing is left over from the one before.
 */
#include "core/values/object_parser.h"
#include "tests/support/archive_bytes.h"
#include "tests/support/log_lines.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

// A class of its own lets a test see which class an inherited object is created from.
class SWeaponDef : public SObjectDef {
    DECLARE_CLASS_RECORD;
};
DEFINE_CLASS_RECORD(SWeaponDef, SObjectDef, 1);

using Texts = std::vector<std::string>;

class Definitions : public testing::Test {
protected:
    Definitions() { parser.SetTargetList(&list); }

    // A bar stands for a line end.
    void Write(std::string_view name, std::string lines)
    {
        std::ranges::replace(lines, '|', '\n');
        folder.Write(name, lines);
    }

    void Parse(const std::string& lines)
    {
        Write("defs.cfg", lines);
        parser.ParseFile("defs.cfg");
    }

    static Texts NamesOf(const SObjectDefList& defs)
    {
        Texts names;
        for (const SObjectDef* def : defs)
            names.push_back(def->GetName());
        return names;
    }

    // The order matters: members are destroyed from the last up, so the parser goes before the
    // list it points to, and the folder outlives them all.
    TempFolder folder;
    MessageBoxRecorder boxes;
    SOwningObjectDefList list;
    SObjectParser parser;
};

} // namespace

TEST_F(Definitions, ReadValuesAndSkipWhatSaysNothing)
{
    // The value between the header and the brace still belongs to A, and text after a complete
    // pair is dropped. The quoted //z, the empty value and the lone name leave no trace and raise
    // no message.
    Parse("stray 1|// note|  object A|early 0|{|SET x \"two words\" rest|y 2\r|\"//z\" 3|set empty \"\"|lone|}");
    EXPECT_EQ(list.GetText(), "OBJECT A\n{\n    set early \"0\"\n    set x \"two words\"\n    set y \"2\"\n}\n");
    EXPECT_EQ(boxes.texts, Texts());
}

TEST_F(Definitions, InheritValuesChildrenAndClass)
{
    // The placeholder gives Gun its class before any script defines it. Rifle takes the class from
    // Gun and Magnum takes it from Rifle.
    parser.AddPlaceholder("Gun", &SWeaponDef::kClassRecord);
    Parse("OBJECT Gun|{|x 1|y 1|OBJECT Sight|{|zoom 1|}|}|"
          "OBJECT Rifle:gun|{|x 2|OBJECT Sight|{|zoom 4|}|}|"
          "OBJECT \"Magnum : Rifle\"|{|}");
    const SObjectDef* gun = list.Find("gun");
    const SObjectDef* magnum = list.Find("Magnum");
    ASSERT_NE(magnum, nullptr);
    EXPECT_TRUE(magnum->IsKindOf(SWeaponDef::kClassRecord));
    // Magnum has no lines of its own: x comes from Rifle, which overrode it, and y from Gun
    // through Rifle.
    EXPECT_EQ(magnum->GetInt("x"), 2);
    EXPECT_EQ(magnum->GetInt("y"), 1);
    ASSERT_EQ(NamesOf(magnum->GetChildren()), Texts{"Sight"});
    // Inherited children are copies with the heir as parent. Rifle's second Sight block changed
    // its own copy to 4, so Gun's keeps 1.
    EXPECT_EQ(magnum->GetChildren().GetAt(0)->GetParent(), magnum);
    EXPECT_EQ(magnum->GetChildren().GetAt(0)->GetInt("zoom"), 4);
    EXPECT_EQ(gun->GetChildren().GetAt(0)->GetInt("zoom"), 1);

    SObjectDefList derived;
    // Indirect heirs are included, but an object does not count as derived from itself.
    list.GetDerived("GUN", derived);
    EXPECT_EQ(NamesOf(derived), (Texts{"Rifle", "Magnum"}));
    EXPECT_TRUE(magnum->IsDerivedFrom(gun));
    EXPECT_FALSE(gun->IsDerivedFrom(gun));
}

TEST_F(Definitions, AMissingBaseGetsAPlaceholderThatALaterBlockFills)
{
    // The placeholder enters the list before the object that needs it. The later block fills that
    // same object but gives it no base, because C already derives from it and the chain would
    // close into a circle.
    Parse("OBJECT C:Missing|{|}|OBJECT missing:C|{|x 1|}|OBJECT Self:Self|{|x 2|}");
    EXPECT_EQ(NamesOf(list), (Texts{"Missing", "C", "Self"}));
    EXPECT_EQ(list.Find("C")->GetBase(), list.Find("Missing"));
    EXPECT_EQ(list.Find("Missing")->GetInt("x"), 1);
    EXPECT_EQ(list.Find("Missing")->GetBase(), nullptr);
    EXPECT_EQ(list.Find("Self")->GetInt("x"), 2);
}

TEST_F(Definitions, MisplacedTokensAreReportedAndSkipped)
{
    // A set between header and brace is an error, unlike the bare pair accepted above. OBJECT B is
    // rejected while A still waits for its brace, so the next block opens A and y lands there.
    Parse("{|}|OBJECT A|set x 1|OBJECT B|{|y 2|}");
    EXPECT_EQ(boxes.texts, (Texts{"Syntax Error: Invalid token '{'", "Syntax Error: Invalid token '}'",
                                  "Syntax Error: Invalid token 'SET'", "Syntax Error: Invalid token 'OBJECT'"}));
    EXPECT_EQ(list.GetText(), "OBJECT A\n{\n    set y \"2\"\n}\n");
}

TEST_F(Definitions, ALongLineIsReadInPiecesOf255)
{
    // The name, the blank and 253 letters fill one piece of 255, so "y 2" starts the next and is
    // read as a line of its own.
    Parse("OBJECT A|{|x " + std::string(253, 'v') + "y 2|}");
    EXPECT_EQ(list.Find("A")->GetValue("x").GetLength(), 253);
    EXPECT_EQ(list.Find("A")->GetInt("y"), 2);

    // Here the comment fills the first piece. The second must still count as comment, or z would
    // become a value.
    Parse("OBJECT B|{|// " + std::string(252, 'c') + " z 3|}");
    EXPECT_LT(list.Find("B")->FindName("z"), 0);
}

TEST_F(Definitions, IncludesAreRelativeToTheOutermostFile)
{
    // The nested include of value.cfg is looked up in data and not in data/sub, so "outer" wins.
    // An include that does not exist is passed over without a message.
    Write("data/main.cfg", "OBJECT A|{|#include sub\\inner.cfg|#include absent.cfg|}");
    Write("data/sub/inner.cfg", "#include value.cfg");
    Write("data/sub/value.cfg", "x inner");
    Write("data/value.cfg", "x outer");
    parser.ParseFile("Data\\Main.cfg");
    EXPECT_EQ(list.Find("A")->GetValue("x"), "outer");

    Parse("OBJECT B|{|}");
    EXPECT_EQ(NamesOf(list), (Texts{"A", "B"}));
    EXPECT_EQ(boxes.texts, Texts());
}

TEST_F(Definitions, AnIncludeThatClimbsOutOfTheGameIsNotRead)
{
    // Beside the folder that the program works in.
    const std::filesystem::path game = std::filesystem::current_path();
    // The outside folder's name begins with the game folder's whole name, so a check that merely
    // compared the start of the paths would take it for inside.
    const std::string outsideName = game.filename().string() + "-outside";
    const std::filesystem::path outside = game.parent_path() / outsideName;
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "secret.cfg") << "x secret\n";
    Write("up.cfg", "x up");
    // The first include leaves data but stays in the game folder; the second climbs one level
    // further and out of it.
    Write("data/main.cfg", "OBJECT A|{|#include ..\\up.cfg|#include ..\\..\\" + outsideName + "\\secret.cfg|}");

    const auto lines = LogLinesOf([&] { parser.ParseFile("data\\main.cfg"); });
    // The folder is removed before the checks, since the temporary folder does not cover it.
    std::filesystem::remove_all(outside);
    EXPECT_EQ(list.Find("A")->GetValue("x"), "up") << "the file inside the game is read, the other is not";
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("refused: " + outside.string() + "/secret.cfg")));
    EXPECT_EQ(boxes.texts, Texts());
}

TEST_F(Definitions, TextThatGrowsWithoutEndIsOneScriptError)
{
    std::string nested;
    std::string doubling = "OBJECT D0|{|}|";
    // Each text grows in its own way: a file that includes itself, files that each include the
    // next one twice, 200 open blocks inside each other, and objects that hold two copies of the
    // one before. Without a limit i24 would be read 2^24 times and D200 would need about 2^200
    // objects.
    for (int i = 0; i < 200; ++i) {
        nested += "OBJECT N|{|";
        doubling += FormatText("OBJECT D%d|{|OBJECT a:D%d|{|}|OBJECT b:D%d|{|}|}|", i + 1, i, i);
        if (i < 25)
            Write(FormatText("i%d", i), FormatText("#include i%d|#include i%d", i + 1, i + 1));
    }
    for (const std::string& lines : Texts{"#include .\\DEFS.cfg", "#include i0", nested, doubling}) {
        // The record is cleared each round, so the count of one holds for each text: the error
        // must stop the whole parse and not be repeated at every level.
        boxes.texts.clear();
        Parse(lines);
        ASSERT_EQ(boxes.texts.size(), 1u) << lines.substr(0, 20);
        EXPECT_TRUE(boxes.texts[0].starts_with("Script Error: " + folder.HostPath())) << boxes.texts[0];
    }
    // The same parser must work again after it has given up.
    Parse("OBJECT After|{|}");
    EXPECT_NE(list.Find("After"), nullptr);
}

TEST_F(Definitions, AnUnclosedFileLeavesTheListItsDefinitions)
{
    Parse("OBJECT A|{|}");
    {
        // This second parser shares the list and is destroyed with two blocks still open. What A
        // received stays in the list, while the unclosed child does not appear.
        SObjectParser unfinished;
        unfinished.SetTargetList(&list);
        for (const char* line : {"OBJECT A", "{", "x 1", "OBJECT New", "{"})
            EXPECT_TRUE(unfinished.ParseLine(line));
    }
    EXPECT_EQ(list.GetText(), "OBJECT A\n{\n    set x \"1\"\n}\n");
}

TEST_F(Definitions, AWholeFileCanBeOneDefinition)
{
    Parse("OBJECT Base|{|x 1|}");
    Write("skin.cfg", "set y 2|OBJECT Hat|{|}|z 3");
    // The file has no header, so it becomes one object named after itself. The caller owns it and
    // the list does not get it. Values may follow a child in the file, but are written before the
    // children.
    const std::unique_ptr<SObjectDef> skin = parser.ParseObjectFile("skin.cfg", "Base");
    EXPECT_EQ(skin->GetText(), "OBJECT skin.cfg:Base\n{\n    set x \"1\"\n    set y \"2\"\n    set z \"3\"\n"
                               "    OBJECT Hat\n    {\n    }\n}\n");
    EXPECT_EQ(NamesOf(list), Texts{"Base"});

    SObjectDef own;
    own.LoadFromFile("skin.cfg", &parser);
    EXPECT_EQ(own.GetName(), "skin.cfg");
    EXPECT_EQ(own.GetInt("z"), 3);

    // An unknown base gives null and a message here, whereas OBJECT blocks get a placeholder.
    EXPECT_EQ(parser.ParseObjectFile("skin.cfg", "Other"), nullptr);
    EXPECT_EQ(boxes.texts, Texts{"Script Error: skin.cfg\nBase class not found: Other\n"});
}

TEST_F(Definitions, WrittenFilesReadBackAndLeaveNoTail)
{
    Parse("OBJECT A|{|x \"1 2\"|OBJECT Q|{|v 3|}|}|OBJECT B:A|{|x 2|}");
    const std::string text = list.WriteFile("out.cfg");
    // Without an existing file WriteFile just returns the text and creates nothing.
    EXPECT_FALSE(folder.Has("out.cfg"));

    // The old content is longer than the new, so a file that was not cut to its new length would
    // end in leftover braces.
    folder.Write("out.cfg", std::string(5000, '}'));
    list.WriteFile("out.cfg");
    EXPECT_TRUE(folder.Read("out.cfg").ends_with("    }\r\n}\r\n"));
    list.DeleteAll();
    parser.ParseFile("out.cfg");
    EXPECT_EQ(parser.GetText(), text);
    EXPECT_EQ(boxes.texts, Texts());
}

TEST_F(Definitions, ArchivesKeepNamesAndValuesOnly)
{
    Parse("OBJECT B:A|{|x 1|OBJECT Child|{|}|}");
    const std::vector<uint8_t> bytes = StoreToBytes(list);
    using std::string;
    // The list stores its count, then each object's name, base name, number of values and highest
    // index, followed by the values. The child is missing from it, so it does not come back on
    // loading.
    EXPECT_EQ(bytes, StoreToBytes(2, string("A"), string(), 0, -1, string("B"), string("A"), 1, 0, SString("x"),
                                  SString("1"), 0));
    ExpectEveryTruncationFails<SObjectDefList>(bytes);

    LoadFromBytes(bytes, list);
    EXPECT_EQ(list.GetText(), "OBJECT A\n{\n}\nOBJECT B\n{\n    set x \"1\"\n}\n");
    // The base survives as a name, and the name is enough to answer this.
    EXPECT_TRUE(list.Find("B")->IsDerivedFrom("a"));
}

TEST_F(Definitions, DifferencesLeaveChildrenAlone)
{
    Parse("OBJECT A|{|x 1|y 1|OBJECT Child|{|}|}|OBJECT B:A|{|y 2|}");
    SObjectDef changes(nullptr);
    // Two calls on one object end with B's y alone, so nothing of A's values remains from the
    // first.
    changes.CopyDefDifferences(list.Find("A"), nullptr);
    changes.CopyDefDifferences(list.Find("B"), list.Find("A"));
    EXPECT_EQ(changes.GetText(), "OBJECT B\n{\n    set y \"2\"\n}\n");
    EXPECT_EQ(changes.GetBaseName(), "A");
}

TEST_F(Definitions, DeletingABaseLeavesNoPointerToIt)
{
    Parse("OBJECT B:A|{|}|OBJECT C:B|{|OBJECT Inner:B|{|}|}");
    // The name may belong to the very object that is about to be deleted, so it has to stay
    // readable until the search ends. Only direct heirs go: C derives from A through B and is
    // kept.
    list.DeleteDerived(list.Find("B")->GetBaseName());
    EXPECT_EQ(list.GetText(), "OBJECT A\n{\n}\nOBJECT C\n{\n    OBJECT Inner\n    {\n    }\n}\n");
    // C and its child have lost their base object, but C still knows it by name.
    EXPECT_TRUE(list.Find("C")->IsDerivedFrom("B"));

    SObjectDef* kept = list.Find("C");
    // The list holds one reference and this adds the second, which keeps C alive after the list
    // lets go. The last Release returns 0, and the object must not be used after it.
    EXPECT_EQ(kept->AddRef(), 2);
    list.ReleaseAll();
    EXPECT_EQ(kept->GetName(), "C");
    EXPECT_EQ(kept->Release(), 0);
}
