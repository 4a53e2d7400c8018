/*
 * Carries a console line along a fixed chain of takers, and feeds scripts into the same chain line
 * by line. ExecuteLine makes the line current, cuts off its first word and stops at the first
 * taker that knows it. The code is re-entered often: an aimed action comes back as a new line with
 * its ray written out, and a script's line may start another script. A LineScope therefore keeps
 * each line's cursor apart, while the scripts share a depth counter and a flag that end runaway
 * nesting.
 */
#include "core/console/command_interpreter.h"

#include "core/bindings/input_settings.h"
#include "core/console/builtin_commands.h"
#include "core/files/text_file.h"
#include "core/values/data_collection.h"

namespace {

// One sixteenth: a ray that starts at 160 in renderer units starts at 10 in the world.
constexpr float kWorldUnitsPerRendererUnit = 0.0625f;
constexpr int kDeepestScript = 16;
constexpr std::string_view kCommentMark = "--";

// Takes off one sign at most, so a lone "+" or "-" becomes empty. Both Find methods test for that.
std::string_view WithoutSign(std::string_view word)
{
    return word.starts_with('+') || word.starts_with('-') ? word.substr(1) : word;
}

} // namespace

SCommandInterpreter::SCommandInterpreter(SConsoleHost& host) : SInterpreter(GetBuiltinCommands()), m_rHost(host) {}

bool SCommandInterpreter::ExecuteLine(std::string_view line)
{
    SString output;
    return ExecuteLine(line, output);
}

bool SCommandInterpreter::ExecuteLine(std::string_view line, SString& output)
{
    // This has to come before the word is looked at, where the first dash would pass for the sign
    // of a release.
    if (line.empty() || line.starts_with(kCommentMark))
        return false;

    SConsoleLibrary* library = m_rHost.GetLibrary();
    // Inside a definition the whole line belongs to the parser, so even a line that starts with a
    // command's name does not run it.
    if (library && library->ObjectParseIsParsing()) {
        library->ObjectParse(line);
        return false;
    }

    const LineScope scope(*this, line);
    const std::string word = GetNextToken();
    if (const auto action = FindAction(word)) {
        RunAction(*action, word);
        return true;
    }
    if (const int alias = FindBoundCommand(word); alias != kNoCommand) {
        m_rHost.PressCommand(alias);
        return true;
    }
    // The sign is dropped, so "+exit" and "-exit" both run EXIT.
    if (RunCommand(WithoutSign(word), output))
        return true;

    if (library)
        library->ParseCommand(line);
    // ParseCommand reports nothing back, so a line counts as taken whenever there is a library to
    // give it to.
    return library != nullptr;
}

std::optional<SCommandInterpreter::Action> SCommandInterpreter::FindAction(std::string_view word) const
{
    const SDataCollection* actions = m_rHost.GetActionList();
    const std::string_view name = WithoutSign(word);
    const int index = actions && !name.empty() ? actions->FindName(name) : -1;
    if (index < 0)
        return std::nullopt;

    // Kinds without a name in the enum may be held here too; they simply match neither special
    // case. "+jump" becomes Press, or Plain if its kind is Impulse, while "-jump" is a Release for
    // every kind.
    Action action{index, SActionState::Plain, static_cast<ActionKind>(actions->GetInt(index))};
    if (word.starts_with('-'))
        action.state = SActionState::Release;
    else if (word.starts_with('+') && action.kind != ActionKind::Impulse)
        action.state = SActionState::Press;
    return action;
}

int SCommandInterpreter::FindBoundCommand(std::string_view word) const
{
    const SInputObjSettings* bindings = m_rHost.GetBindings();
    const std::string_view name = WithoutSign(word);
    if (!bindings || name.empty() || word.starts_with('-'))
        return kNoCommand;

    // Entries without lines are passed over: they send "+name" themselves when pressed, and taking
    // that word here would lead back to the same entry. The first match wins.
    for (int index = 0; index < bindings->GetCommandCount(); ++index)
        if (const SInputObjCommand* entry = bindings->GetCommand(index);
            !entry->lines.empty() && EqualsNoCase(entry->name, name))
            return index;
    return kNoCommand;
}

void SCommandInterpreter::RunAction(const Action& action, std::string_view word)
{
    SConsoleLibrary* library = m_rHost.GetLibrary();
    const std::string arguments = GetRestOfLine();
    // Only a line without arguments asks for aim. The line that ExecuteAimedAction builds has
    // some, so it goes on to DoCommand and does not come round again.
    const bool needsAim =
        action.kind == ActionKind::Aimed && action.state != SActionState::Release && arguments.empty();

    if (needsAim && library && library->IsHuntRunning())
        ExecuteAimedAction(word);
    else if (needsAim)
        m_rHost.GunCalibrationShot();
    else if (library)
        library->DoCommand(action.index, action.state, arguments);
}

// Runs the action again, this time with the light gun's ray as its arguments.
void SCommandInterpreter::ExecuteAimedAction(std::string_view word)
{
    const SInputObjSettings* bindings = m_rHost.GetBindings();
    SConsoleRenderer* renderer = m_rHost.GetRenderer();
    if (!bindings || !bindings->inp_lightgun || !renderer)
        return;
    const SPoint aim = m_rHost.GetAimPoint();
    // A shot from outside the viewport is dropped, as it is without an enabled light gun.
    if (!renderer->GetViewport().Contains(aim))
        return;

    const SConsoleRenderer::Ray ray = renderer->ScreenToWorldRay(aim);
    // Only the origin is scaled; the direction serves for angles alone, which do not depend on
    // length.
    const SVector origin = ray.origin * kWorldUnitsPerRendererUnit;
    const SVector angles = ray.direction.GetAngles();
    // The word keeps its sign, so the second pass finds the same state. "+fire" from (10, 0, 50)
    // begins "+fire 10.00,0.00,50.00, " and ends with the two angles.
    ExecuteLine(FormatText("%s %.2f,%.2f,%.2f, %.2f,%.2f", std::string(word).c_str(), origin.x, origin.y, origin.z,
                           angles.x, angles.y));
}

bool SCommandInterpreter::ExecuteFile(std::string_view fileName, SString& output, bool echo)
{
    const std::string name(fileName);
    // The depth counts the scripts now running, so sixteen may be nested and the seventeenth is
    // refused. The flag then makes those in between stop as well.
    if (m_iScriptDepth == kDeepestScript) {
        output.Format("%s not executed: scripts are nested too deep", name.c_str());
        m_bLeavingNestedScripts = true;
        return false;
    }
    const std::optional<std::string> script = LoadTextFile(name);
    if (!script) {
        output.Format("%s not found", name.c_str());
        return false;
    }

    if (echo)
        output = "\n";
    const int count = RunScript(*script, output, echo);
    if (echo)
        output += '\n';
    output += FormatText("Executed %s [%d commands]", name.c_str(), count);
    return true;
}

// Once the nesting has hit its bound, only the outermost script goes on. A script that names itself
// several times would otherwise multiply its work at every level.
int SCommandInterpreter::RunScript(std::string_view script, SString& output, bool echo)
{
    // Lowers the depth again however RunScript is left. A missed step would use up the bound for
    // good.
    struct Nesting {
        int& depth;
        ~Nesting() { --depth; }
    } nesting{++m_iScriptDepth};

    std::string transcript;
    int count = 0;
    for (std::string_view line : SplitScriptLines(script, kCommentMark)) {
        // Must come before the test below. After a chain has hit the bound, the scripts at depths
        // 16 to 2 break off, and the one at depth 1 clears the flag and goes on with its next
        // line.
        if (m_iScriptDepth == 1)
            m_bLeavingNestedScripts = false;
        if (m_bLeavingNestedScripts)
            break;

        SString lineOutput;
        ExecuteLine(line, lineOutput);
        // Counts the lines that were tried, whether or not anything took them.
        ++count;
        if (echo)
            transcript.append(">").append(line).append("\n");
        if (!lineOutput.IsEmpty())
            transcript.append(lineOutput).append("\n");
    }
    output += transcript;
    return count;
}
