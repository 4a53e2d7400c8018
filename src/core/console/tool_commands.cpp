// The commands that run scripts, give help, try things out and end the game.
#include "core/console/builtin_commands.h"
#include "core/files/text_file.h"

#include <optional>
#include <vector>

namespace {

constexpr std::string_view kBlankOrComma = " ,";
// Handed on only when one section is loaded; a whole file is read without it.
constexpr int kLayoutSectionSize = 4096;

// "file" is the whole file, and "file;name" one section of it.
std::optional<std::string> LoadLayoutText(SConsoleHost& host, std::string_view source)
{
    // No source is no error: ConsoleLayout then hands the host the two numbers and no text.
    if (source.empty())
        return std::nullopt;
    const size_t separator = source.find(';');
    // Without a semicolon the count is npos and the whole source is the file name. From
    // menu.txt;main come menu.txt and main, while menu.txt; has an empty section and loads the
    // whole file.
    const std::string_view fileName = source.substr(0, separator);
    const std::string_view section = separator == source.npos ? "" : source.substr(separator + 1);
    return section.empty() ? LoadTextFile(fileName) : host.LoadScriptText(fileName, section, kLayoutSectionSize);
}

void TakeMapShot(const SConsoleCall& call, SConsoleRenderer& renderer)
{
    // Each call uses up one argument. The four calls therefore stand in statements of their own:
    // as arguments of a single call their order would be unspecified, and the numbers could change
    // places.
    const auto nextOr = [&](const char* fallback) {
        const SString argument = call.console.GetNextArgument(kBlankOrComma);
        return argument.IsEmpty() ? SString(fallback) : argument;
    };
    // Arguments can be left out from the end. With 300 and 1500 given, the view distance is 300,
    // the height 1500, and the fog runs from 2000 to 20000.
    const int viewDistance = ParseInt(nextOr("200"));
    const float height = ParseFloat(nextOr("1000"));
    const int fogStart = ParseInt(nextOr("2000"));
    const int fogEnd = ParseInt(nextOr("20000"));
    // The view must be set before the host is asked for the picture.
    renderer.SetShotView(viewDistance, height, fogStart, fogEnd);
    call.host.TakeScreenshot();
}

} // namespace

void ConsoleExec(const SConsoleCall& call)
{
    std::string fileName = call.NextToken(kBlankOrComma);
    if (fileName.empty()) {
        call.output = call.usage;
        return;
    }
    // The name autoexec becomes autoexec.cfg, while setup.txt stays as typed.
    if (fileName.find('.') == fileName.npos)
        fileName += ".cfg";
    call.console.ExecuteFile(fileName, call.output, EqualsNoCase(call.NextToken(kBlankOrComma), "show"));
}

void ConsoleHelp(const SConsoleCall& call)
{
    const std::string topic = call.NextToken();
    // A known command explains itself: its own handler is called with the flag set to true and
    // writes to the same output.
    if (const SInterpreterCommand* command = call.console.FindCommand(topic)) {
        command->handler(call.console, command->name, true, call.output);
        return;
    }
    if (topic.empty()) {
        std::vector<const char*> names;
        for (const SInterpreterCommand& command : call.console.GetCommandTable())
            names.push_back(command.name);
        call.output = call.usage + JoinTexts(names, ", ");
    }
    // Reached for a topic that the console does not know, and also after the list of names, then
    // with an empty topic.
    call.PassToLibrary(topic);
}

void ConsoleLayout(const SConsoleCall& call)
{
    const std::string show = call.NextToken();
    const std::string layoutId = call.NextToken();
    // The layout's number is the second argument, so a command with only the first gets the usage
    // text.
    if (layoutId.empty()) {
        call.output += call.usage;
        return;
    }
    call.output.Empty();
    call.host.ShowLayout(ParseInt(show) != 0, ParseInt(layoutId), LoadLayoutText(call.host, call.NextToken()));
}

void ConsoleSound(const SConsoleCall& call)
{
    const std::string action = call.NextToken();
    if (action.empty())
        call.output += call.usage;
    else if (EqualsNoCase(action, "SHOW"))
        call.host.ToggleSoundDisplay();
}

void ConsoleObject(const SConsoleCall& call)
{
    SConsoleLibrary* library = call.host.GetLibrary();
    if (!library)
        return;
    // The library gets the command's own name again, followed by just one argument.
    if (call.host.AreObjectCommandsEnabled())
        library->ObjectParse(SString(call.name) + ' ' + call.NextToken());
    else
        call.output = "Object commands are disabled after game initialization";
}

void ConsoleParser(const SConsoleCall& call)
{
    const SString parameter = call.console.GetNextArgument(kBlankOrComma);
    const bool wantsLog = EqualsNoCase(parameter, "LOG");
    SConsoleRenderer* renderer = call.host.GetRenderer();

    // A wrong word gives the usage text even without a renderer. A right one without a renderer
    // does nothing and says nothing.
    if (!wantsLog && !EqualsNoCase(parameter, "SHOT"))
        call.output = call.usage;
    else if (renderer && wantsLog)
        renderer->WriteStatusLog();
    else if (renderer)
        TakeMapShot(call, *renderer);
}

void ConsoleExit(const SConsoleCall& call)
{
    call.host.EndHunt();
}

// The first request ends the hunt in good order; the second leaves at once.
void ConsoleExitNoWait(const SConsoleCall& call)
{
    call.host.EndHunt();
    call.host.EndHunt();
}
