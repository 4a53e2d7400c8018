/*
 * Feeds command lines to an interpreter that sits on a recording host, and compares both the
 * printed text and the calls that reach the host. Steps given to one Expect run in order on the
 * same interpreter, so an alias, binding or setting made by one is there for the next. Scripts are
 * written to a temporary folder and run by name with exec. The last test drives a bare
 * SInterpreter with a command table of its own.
 */
#include "core/console/command_interpreter.h"
#include "tests/support/recording_console_host.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

using Calls = RecordingConsoleHost::Calls;

class Console : public testing::Test {
protected:
    // A line, what it prints, and what it asks of the host.
    struct Step {
        const char* line;
        const char* output = "";
        Calls calls = {};
    };

    // The values decide what a prefix sends: with "0" the line +forward arrives as 0 and -forward
    // as 1, while +jump, with "1", arrives as 2 just like a line without a prefix.
    Console()
    {
        host.actions.SetAt(0, "Forward", "0");
        host.actions.SetAt(1, "jump", "1");
        host.actions.SetAt(2, "fire", "6");
    }

    std::string Run(std::string_view line)
    {
        SString output;
        console.ExecuteLine(line, output);
        return output.ToString();
    }

    void Expect(std::initializer_list<Step> steps)
    {
        // Take is asked after each line, so calls are charged to the line that made them. A failed
        // step prints its line and lets the rest run.
        for (const Step& step : steps) {
            EXPECT_EQ(Run(step.line), step.output) << step.line;
            EXPECT_EQ(host.Take(), step.calls) << step.line;
        }
    }

    TempFolder folder;
    RecordingConsoleHost host;
    SCommandInterpreter console{host};
};

TEST_F(Console, OffersALineToActionsThenAliasesThenBuiltinsThenTheLibrary)
{
    // Two names show the order. The alias sound hides the built-in SOUND for +sound, yet -sound
    // show still gets to the built-in. Wave is only the text of a binding, so +wave falls through
    // to the parser with its prefix kept.
    Expect({
        {"+forward", "", {"Forward 0 []"}},
        {"-FORWARD", "", {"Forward 1 []"}},
        {"forward  12 ", "", {"Forward 2 [ 12 ]"}},
        {"+jump", "", {"jump 2 []"}},
        {"-- forward"},
        {"-", "", {"parse -"}},
        {"say hello", "", {"parse say hello"}},
        {"+set sys_bucks", "sys_bucks is \"1\""},
        {"alias sound \"jump;jump\""},
        {"+sound", "", {"press sound"}},
        {"-sound show", "", {"sound display"}},
        {"bind x \"wave\""},
        {"+wave", "", {"parse +wave"}},
    });

    host.parsingObject = true;
    EXPECT_FALSE(console.ExecuteLine("forward"));
    EXPECT_EQ(host.Take(), Calls{"object forward"});
    host.hasLibrary = false;
    EXPECT_TRUE(console.ExecuteLine("forward"));
    EXPECT_FALSE(console.ExecuteLine("say hello"));
}

TEST_F(Console, ALineSurvivesTheLinesThatItsCallbackRuns)
{
    // The callback executes a second line while the first is still being handled. Arguments that
    // pointed into storage which the inner line replaces would no longer read 1 2 3.
    host.duringDoCommand = [&] { Run("set sys_lasthunter \"a name long enough to need new memory\""); };
    Expect({{"forward 1 2 3", "", {"Forward 2 [1 2 3]"}}});
    EXPECT_EQ(host.config.system.sys_lasthunter, "a name long enough to need new memory");
}

TEST_F(Console, AimedActionsTakeTheLightGunsRay)
{
    Expect({{"+fire", "", {"calibration shot"}}, {"-fire", "", {"fire 1 []"}}, {"+fire 1,2", "", {"fire 0 [1,2]"}}});
    host.huntRunning = true;
    // With a hunt running, a bare +fire asks nothing of the host until inp_lightgun is 1; then the
    // ray becomes its arguments.
    Expect({{"+fire"}, {"set inp_lightgun 1"}, {"+fire", "", {"fire 0 [1.00,2.00,3.00, 0.00,90.00]"}}});
    host.aim = {10, 400};
    Expect({{"+fire"}});
}

TEST_F(Console, BindsAndAliases)
{
    // The doubled semicolon leaves no empty command behind. Hop is refused because its text names
    // itself, but the display text Hop stays and the later Other does not replace it. An alias is
    // listed by unbound until an input is bound to it.
    Expect({
        {"unbound", "All commands and aliases are bound to inputs."},
        {"bind nokey \"jump\"", "Input 'nokey' not recognized."},
        {"bind MOUSE3 \"+run;;wait 200;-run\" \"Dash\""},
        {"bind mouse3", "Dash: +run;wait 200;-run"},
        {"bind joy32 jump"},
        {"bind joy32", "jump"},
        {"bind k", "Usage: BIND input [\"command1;command2;...\"] [\"display name\"]"},
        {"alias forward \"jump\"", "Cannot override fundamental command [forward]"},
        {"alias hop \"jump;hop;jump\" \"Hop\"", "Could not alias: hop "},
        {"alias hop \"jump\" \"Other\""},
        {"alias hop", "Hop: jump"},
        {"unbound", "hop "},
        {"bind h \"hop\""},
        {"bind h", "Hop: jump"},
    });
}

TEST_F(Console, SetAsksEachStoreInTurn)
{
    host.switches.Set("APP_FPS", "0");
    host.clientVariables.Set("cl_name", "Ann");
    host.variables.SetAt(0, "gravity", "9");
    host.variables.SetAt(1, "secret", "1", 1);
    host.variables.SetAt(2, "Gravity", "10");
    // Empty quotes read a value instead of clearing it. The name gravity matches two entries when
    // case is ignored, and the one at index 2 wins with 10. Several words after the name reach the
    // parser joined in one pair of quotes.
    Expect({
        {"set SYS_lasthunter \"Ann  Lee\""},
        {"set sys_lasthunter \"\"", "sys_lasthunter is \"Ann  Lee\""},
        {"set app_fps 1", "", {"switches"}},
        {"set APP_FPS", "APP_FPS not found."},
        {"set cl_name \"Bo\""},
        {"set cl_name", "cl_name is \"Bo\""},
        {"set gravity", "gravity is \"10\""},
        {"set gravity 3 4", "", {"parse SET gravity \"3 4\""}},
        {"set gfx_weather 3d", "", {"parse SET gfx_weather \"3d\""}},
    });
    EXPECT_EQ(host.switches.GetInt("APP_FPS"), 1);
    EXPECT_TRUE(Run("list settings").ends_with(" inp_slope gravity Gravity"));
}

TEST_F(Console, HelpAndLists)
{
    folder.Write("b.cfg", "");
    folder.Write("A.CFG", "");
    folder.Write("c.txt", "");
    Expect({
        {"?",
         "Usage: ? [command]\nCommands: ALIAS, BIND, EXEC, HELP, ?, LAYOUT, LIST, SET, SOUND, UNBOUND, OBJECT, "
         "PARSER, EXIT, EXITNOWAIT",
         {"parse ? "}},
        {"help exit", "Ends the game if currently playing.\nUsage: EXIT"},
        {"help deer", "", {"parse HELP deer"}},
        {"list cmds", "forward jump fire"},
        {"list files \"*.cfg\"", "A.CFG b.cfg "},
        {"list files", "A.CFG b.cfg c.txt "},
        {"list files C:\\none\\*", "No files matching 'C:\\none\\*' found."},
        {"list deer", "'deer' is not a recognized list of information.\nAvailable Info: INPUTS CMDS SETTINGS FILES\n"},
    });
    const std::string inputs = Run("list inputs");
    EXPECT_EQ(CountChar(inputs, ' '), 120 + 4 + 32);
    EXPECT_NE(inputs.find(" yen mouse1 "), inputs.npos);
}

TEST_F(Console, ToolCommandsReachTheHost)
{
    folder.Write("test.scr", "whole");
    // Layout turns its 2 into 1 for the host and still calls it when the script is missing. In
    // 50,12.5, x the unreadable third number becomes 0, while the fourth, not given, keeps its
    // default of 20000.
    Expect({
        {"layout 1 7 test.scr", "", {"layout 1 7 whole"}},
        {"layout 2 7 test.scr;Main", "", {"layout 1 7 Main of test.scr"}},
        {"layout 0 7 missing.scr", "", {"layout 0 7 (none)"}},
        {"layout 1", "Usage: LAYOUT iShow iType [scriptfile[;textname]]"},
        {"parser shot", "", {"shot view 200 1000 2000 20000", "screenshot"}},
        {"parser \"shot\" 50,12.5, x", "", {"shot view 50 12.5 0 20000", "screenshot"}},
        {"parser log", "", {"status log"}},
        {"object deer extra", "", {"object OBJECT deer"}},
        {"exit", "", {"end hunt"}},
        {"exitnowait", "", {"end hunt", "end hunt"}},
    });
    host.hasRenderer = host.objectCommands = false;
    Expect({{"parser shot"}, {"parser log"}, {"object", "Object commands are disabled after game initialization"}});
}

TEST_F(Console, RunsScripts)
{
    folder.Write("outer.cfg", "\r\n   \n-- note\r\n  exec inner \r\nset sys_does");
    folder.Write("inner.cfg", "set sys_does \"3\" \n");
    // Blank lines are not counted but the comment is, so outer has three commands. The extension
    // .cfg is added to outer, while a.b, which has one, is looked up as it stands.
    Expect({
        {"exec outer", "Executed inner.cfg [1 commands]\nsys_does is \"3\"\nExecuted outer.cfg [3 commands]"},
        {"exec inner.cfg,show", "\n>set sys_does \"3\"\n\nExecuted inner.cfg [1 commands]"},
        {"exec a.b", "a.b not found"},
    });

    folder.Write("long.cfg", std::string(300, 'x'));
    Run("exec long");
    EXPECT_EQ(host.Take(), (Calls{"parse " + std::string(255, 'x'), "parse " + std::string(45, 'x')}));

    // The tail of a long comment is the comment's too; it still counts as one line.
    folder.Write("note.cfg", "-- " + std::string(260, 'n') + "quit\nset sys_does 4");
    // The comment line has 267 characters, so its last 12, ending in quit, fall past the limit of
    // 255 and would reach the parser if they ran as a line.
    EXPECT_EQ(Run("exec note"), "Executed note.cfg [2 commands]");
    EXPECT_EQ(host.Take(), Calls{});
    EXPECT_EQ(host.config.system.sys_does, 4);
}

TEST_F(Console, ABindingThatTheSettingsScriptCouldNotHoldWholeIsRefused)
{
    // The saved line is `alias NAME "TEXT" "DISPLAY"`: 255 characters at most.
    const std::string fits(255 - std::string_view("alias a \"\" \"\"").size(), 'j');
    // The frame alias a "" "" takes 13 characters, which leaves 242 for the text; one more must be
    // refused.
    const std::string tooLong = fits + 'j';
    Expect({
        {("alias a \"" + fits + "\"").c_str()},
        {("alias b \"" + tooLong + "\"").c_str(), ("Could not alias: " + tooLong).c_str()},
        {"alias b", "Usage: ALIAS commandname [\"command1;command2;...\"] [\"display name\"]"},
        {("bind k \"" + tooLong + ";x\"").c_str(), ("Could not bind: " + tooLong + ";x").c_str()},
        {"bind k", "Usage: BIND input [\"command1;command2;...\"] [\"display name\"]"},
        // A display text given in a bind is the alias's too, and would not fit its line.
        {"bind k \"a\" \"Run And Jump\"", "Could not bind: a"},
        {"bind k", "Usage: BIND input [\"command1;command2;...\"] [\"display name\"]"},
        {"bind k \"a\""},
        {"bind k", fits.c_str()},
    });
}

TEST_F(Console, AScriptThatRunsItselfEndsAndTheOutermostGoesOn)
{
    std::string script;
    // If every level went on with its remaining lines after a refusal, the work would grow
    // twentyfold with each level of nesting.
    for (int i = 0; i < 20; ++i)
        script += "exec loop\n";
    folder.Write("loop.cfg", script);
    folder.Write("inner.cfg", "set sys_does 3");
    folder.Write("main.cfg", "exec loop\nexec inner");

    EXPECT_NE(Run("exec main").find("loop.cfg not executed: scripts are nested too deep"), std::string::npos);
    EXPECT_EQ(host.config.system.sys_does, 3);
}

TEST(Interpreter, SplitsArgumentsAndLogsLines)
{
    static constexpr SInterpreterCommand kCommands[] = {
        {"ECHO", [](SInterpreter& interpreter, const char*, bool, SString& output) {
             // Arguments are taken from the interpreter's current line, and an empty one ends the
             // loop. The bars show that quoted spaces do not split an argument.
             for (SString argument; !(argument = interpreter.GetNextArgument(" ")).IsEmpty();)
                 output += argument + '|';
         }}};
    const TempFolder folder;
    SInterpreter interpreter(kCommands);
    interpreter.GetLogFileName() = "lines.log";

    SString output;
    EXPECT_TRUE(interpreter.ExecuteLine(R"(echo a "b  c" "d" e)", output));
    EXPECT_EQ(output, "a|b  c|d|e|");
    EXPECT_FALSE(interpreter.ExecuteLine("other", output));
    EXPECT_EQ(folder.Read("lines.log"), "echo a \"b  c\" \"d\" e\r\nother\r\n");
}

} // namespace
