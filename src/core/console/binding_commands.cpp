// ALIAS, BIND and UNBOUND.
#include "core/bindings/input_settings.h"
#include "core/console/builtin_commands.h"
#include "core/text/text.h"

#include <optional>
#include <vector>

namespace {

// One of the three is set.
struct Input {
    // FindInput sets one field and leaves the others at kNoInput. The bindings' calls are handed
    // all three, so the unset ones must hold that value.
    int key = kNoInput;
    int mouseButton = kNoInput;
    int joyButton = kNoInput;
};

// Asks the key names first, then the mouse buttons, then the joystick buttons; the first that
// knows the name settles it. An empty result means that none did, which ConsoleBind reports as an
// unrecognized input.
std::optional<Input> FindInput(std::string_view name)
{
    if (const int key = SInputObjSettings::KeyCodeFromBindName(name); key != kNoInput)
        return Input{.key = key};
    if (const int button = SInputObjSettings::MouseButtonFromBindName(name); button != kNoInput)
        return Input{.mouseButton = button};
    if (const int button = SInputObjSettings::JoyButtonFromBindName(name); button != kNoInput)
        return Input{.joyButton = button};
    return std::nullopt;
}

// As the settings script writes it.
SString BindName(Input input)
{
    if (input.key != kNoInput)
        return SInputObjSettings::GetKeyBindName(input.key);
    if (input.mouseButton != kNoInput)
        return SInputObjSettings::GetMouseBindName(input.mouseButton);
    // Whatever is neither key nor mouse button is taken for a joystick button, so an Input with
    // nothing set must not come here.
    return SInputObjSettings::GetJoyBindName(input.joyButton);
}

// The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> SplitCommands(std::string_view commands)
{
    std::vector<std::string_view> lines = SplitText(commands, ';');
    // Doubled or trailing semicolons leave empty pieces: "+run;;jump;" comes out as "+run" and
    // "jump". JoinCommands and the count of lines in BindInput depend on their being gone.
    std::erase(lines, std::string_view());
    return lines;
}

SString Labelled(const SInputObjCommand& entry, const SString& text)
{
    return entry.displayText.IsEmpty() ? text : entry.displayText + ": " + text;
}

// The lines as the settings script will write them.
SString JoinCommands(const std::vector<std::string_view>& lines)
{
    // An empty text marks the first line, which gets no semicolon before it. This holds because
    // SplitCommands lets no empty line through.
    std::string text;
    for (std::string_view line : lines)
        text.append(text.empty() ? "" : ";").append(line);
    return SString(text);
}

// What would not read back from the settings script as it was set is refused now, not cut at the exit.
bool FitsTheSettingsScript(const SConsoleCall& call, std::string_view verb, std::string_view subject,
                           const SString& target, const SString& displayText, const char* refusal,
                           const SString& commands)
{
    if (!SInputObjSettings::CommandLine(verb, subject, target.View(), displayText.View()).empty())
        return true;
    // The refusal is a format with one %s, filled with the commands as they were typed, not as
    // they were joined.
    call.output = FormatText(refusal, commands.c_str());
    return false;
}

// The check comes before any change, so a refused redefinition leaves the old alias as it was.
void DefineAlias(const SConsoleCall& call, SInputObjSettings& bindings, std::string_view name, const SString& commands)
{
    int index = bindings.FindCommand(name);
    // Only a new alias reads a display name from the line. An existing one keeps its own, and the
    // check is made with that.
    const SString displayText = index == kNoCommand ? call.NextQuoted() : bindings.GetCommand(index)->displayText;
    if (!FitsTheSettingsScript(call, "alias", name, JoinCommands(SplitCommands(commands)), displayText,
                               "Could not alias: %s", commands))
        return;
    if (index == kNoCommand)
        index = bindings.AddCommand(name, displayText, SInputObjCommand::Type::Hold);
    // A redefinition replaces the old lines; without this the new ones would join them.
    bindings.ClearSubCommands(index);

    // A refused line does not stop the rest. The alias keeps those that were accepted, and the
    // message names the others.
    std::string refused;
    for (std::string_view line : SplitCommands(commands))
        if (!bindings.AddSubCommand(index, line))
            refused.append(line).append(" ");
    if (!refused.empty())
        call.output = FormatText("Could not alias: %s", refused.c_str());
}

// A single command names its entry. That entry then refuses the command as a line, and so has none:
// which is what makes it send "+name" and "-name".
void BindInput(const SConsoleCall& call, SInputObjSettings& bindings, Input input, const SString& commands)
{
    const std::vector<std::string_view> lines = SplitCommands(commands);
    // One piece is a name even when written as "jump;", while "+run;jump" gives two and leaves the
    // name empty.
    const std::string_view name = lines.size() == 1 ? lines.front() : "";
    // ConsoleBind has already taken the input and the commands, so the cursor now stands before
    // the display name.
    const SString displayText = call.NextQuoted();
    const int namedIndex = name.empty() ? kNoCommand : bindings.FindCommand(name);
    const SInputObjCommand* named = bindings.GetCommand(namedIndex);
    if (!FitsTheSettingsScript(call, "bind", BindName(input).View(), name.empty() ? JoinCommands(lines) : SString(name),
                               displayText.IsEmpty() && named ? named->displayText : displayText, "Could not bind: %s",
                               commands))
        return;
    // A new display text is the named alias's too, and its own line grows by it.
    if (named && !named->lines.empty() && !displayText.IsEmpty() &&
        !FitsTheSettingsScript(call, "alias", name, bindings.GetAliasText(namedIndex), displayText,
                               "Could not bind: %s", commands))
        return;
    // Nothing has been changed up to here, so a bind that either check refuses leaves the bindings
    // alone.
    const int index = bindings.AddCommand(name, displayText, SInputObjCommand::Type::Hold, input.key, input.mouseButton,
                                          input.joyButton);
    for (std::string_view line : lines)
        bindings.AddSubCommand(index, line);
}

void ShowBinding(const SConsoleCall& call, const SInputObjSettings& bindings, Input input)
{
    const int index = bindings.FindCommandByBinding(input.key, input.mouseButton, input.joyButton);
    // An entry without lines stands for the single command it is named after, so its name is shown
    // in their place.
    if (const SInputObjCommand* entry = bindings.GetCommand(index))
        call.output = Labelled(*entry, entry->lines.empty() ? entry->name : bindings.GetAliasText(index));
    else
        call.output = call.usage;
}

} // namespace

void ConsoleAlias(const SConsoleCall& call)
{
    SInputObjSettings* bindings = call.host.GetBindings();
    const std::string name = call.NextToken();
    const SString commands = call.NextQuoted();
    // Stays at kNoCommand without bindings, so the branch that shows an alias needs no null check
    // of its own.
    const int index = bindings ? bindings->FindCommand(name) : kNoCommand;

    // ExecuteLine looks among the actions before the aliases, so an alias of such a name would
    // never be reached. FindAction drops the sign, so "+forward" is refused wherever "forward" is.
    if (call.console.FindAction(name))
        call.output.Format("Cannot override fundamental command [%s]", name.c_str());
    else if (bindings && !commands.IsEmpty())
        DefineAlias(call, *bindings, name, commands);
    else if (index != kNoCommand)
        call.output = Labelled(*bindings->GetCommand(index), bindings->GetAliasText(index));
    else
        call.output = call.usage;
}

void ConsoleBind(const SConsoleCall& call)
{
    SInputObjSettings* bindings = call.host.GetBindings();
    const std::string inputName = call.NextToken();
    const std::optional<Input> input = FindInput(inputName);
    const SString commands = call.NextQuoted();

    // Tested before the lookup's result, so that a bare BIND shows its usage and not a complaint
    // about an input without a name.
    if (inputName.empty() || !bindings)
        call.output = call.usage;
    else if (!input)
        call.output.Format("Input '%s' not recognized.", inputName.c_str());
    else if (commands.IsEmpty())
        ShowBinding(call, *bindings, *input);
    else
        BindInput(call, *bindings, *input, commands);
}

void ConsoleUnbound(const SConsoleCall& call)
{
    const SInputObjSettings* bindings = call.host.GetBindings();
    // Without bindings nothing is said, since the closing message would claim that everything is
    // bound.
    if (!bindings)
        return;
    bindings->ListUnboundCommands(call.output);
    if (call.output.IsEmpty())
        call.output = "All commands and aliases are bound to inputs.";
}
