// The three languages: object definitions, the console and layouts.
#include "core/console/command_interpreter.h"
#include "core/values/object_parser.h"
#include "fuzz/target.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "tests/support/recording_console_host.h"
#include "tests/support/source_tree.h"
#include "tests/ui/layout/layout_fixture.h"

namespace fuzz {
namespace {

void SeedDefinitions(const std::string& game)
{
    // No separator is needed after the folder, because LLVMFuzzerInitialize has already appended a
    // backslash.
    CopySeeds(game + "Hunters\\*.sss");
    CopySeeds(game + "Home\\DefEquip.cfg");
    // ReadDefinitions stores its input as input.cfg, so the first include makes this file include
    // itself. The second climbs out of the folder, and the rest nests one object in another.
    platform::SaveFile(
        "nested",
        "#include input.cfg\n#include ..\\..\\a.cfg\nOBJECT a : b\n{\nSET x 0m1\nOBJECT c\n{\ny \"z\"\n}\n}\n");
}

void ReadDefinitions(Bytes input)
{
    // Declared before the parser, which is given its address, so that the list is destroyed last.
    SOwningObjectDefList definitions;
    SObjectParser parser;
    parser.SetTargetList(&definitions);
    parser.ParseFile(AsFile(input, "input.cfg"));
    parser.GetText();
}

void SeedConsole(const std::string& game)
{
    CopySeeds(game + "Home\\def*.cfg");
    // The exec line names the file that RunConsole stores its input in, so this script runs
    // itself.
    platform::SaveFile("commands",
                       "alias a \"+b;wait 1;c\"\nbind k \"a\"\nexec input.cfg\nhelp set\nlist cmds\nlayout show 1 f s\n"
                       "set app_fps 1\nsound show\nunbound\nobject list\nparser status\n+forward 3\n? bind\n");
    // Sets comment marks inside quotes against real comments, mixes both line endings, and uses a
    // value and a key name of 300 characters.
    platform::SaveFile("comments", "// a note\n  bind j \"say // not a note\" // a note\nalias b \"" +
                                       std::string(300, 'x') + "\"\r\nbind " + std::string(300, 'k') + " b\n");
}

void RunConsole(Bytes input)
{
    // A script may name any file to save to, and none of them may be touched.
    const platform::ScopedFullDisk noSaving(0);
    RecordingConsoleHost host;
    // Gives the "+forward 3" line of the seed an action to find.
    host.actions.SetAt(0, "forward", "1");
    SString output;
    // The script itself still reaches the disk, because AsFile writes through std::ofstream and
    // not through the platform's file functions.
    SCommandInterpreter(host).ExecuteFile(AsFile(input, "input.cfg"), output, true);
}

// The manual's examples use every item.
void SeedLayouts(const std::string&)
{
    const std::string manual = platform::ReadFileAsText(platform::FromHostPath(SourceFile("docs/layout-scripts.md")));
    int number = 0;
    // Splitting at backquotes yields the prose between the examples as well. The test for a
    // bracket drops pieces that cannot hold a call, though prose with a bracket is also saved.
    for (const std::string_view quoted : SplitText(manual, '`')) {
        if (quoted.find('(') != std::string_view::npos)
            platform::SaveFile(std::to_string(++number), quoted);
    }
    platform::SaveFile("art",
                       "font(\"Font:yellow\") if(1 > 0) img(\"Art:red\", 1, 2) string(\"a\", xc, yb -3) endif endfont");
}

// Borrows the test fixture's drawing and clicking without a test runner. A new one is made for
// each input, so no layout carries over in its members.
class LayoutReader : public LayoutTest {
public:
    void Read(std::string_view script)
    {
        Show(script);
        Click(SPoint{20, 20});
        DrawFrame();
    }

private:
    // Needed only to make the class concrete, as GoogleTest leaves this method pure virtual.
    void TestBody() override {}
};

const bool kAdded = Add({"definitions", SeedDefinitions, ReadDefinitions}) &&
                    Add({"console", SeedConsole, RunConsole}) &&
                    Add({"layout", SeedLayouts, [](Bytes input) { LayoutReader().Read(AsText(input)); }});

} // namespace
} // namespace fuzz
