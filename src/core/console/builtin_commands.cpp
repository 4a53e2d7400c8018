// The table of built-in commands, with what each says about itself.
#include "core/console/builtin_commands.h"

#include <array>
#include <utility>

namespace {

// In the texts, %s stands for the command's name.
struct Builtin {
    // Matched without regard to case, but handed on in this spelling: typing "bind" still yields
    // "Usage: BIND input ...".
    const char* name;
    // Called with the command word already taken from the line, so the first NextToken gives the
    // first argument.
    void (*run)(const SConsoleCall&);
    // Formatted anew for each run and passed along as call.usage, so a handler can answer missing
    // arguments with it.
    const char* usage;
    const char* help;
    // Appended as it stands, without formatting: a %s in here would be shown literally.
    const char* moreHelp = "";
};

// Shared by HELP and ?, which run the same function; each puts its own name into the usage.
constexpr const char* kHelpUsage = "Usage: %s [command]\nCommands: ";
constexpr const char* kHelpHelp = "Displays information about a given command if available.\n"
                                  "Also lists available commands if no command name is given\n";

// Usage and help texts go through WithName as formats, so each may hold %s twice at most, and a
// literal percent sign must be doubled.
constexpr Builtin kBuiltins[] = {
    {"ALIAS", ConsoleAlias, R"(Usage: %s commandname ["command1;command2;..."] ["display name"])",
     "You may create new sets of commands by using %s. These commands may be bound to inputs, or included within "
     "other sets of commands. If a command name is not specified, the existing set, if any, will be displayed. "
     "The 'wait [miliseconds]' command is special and available only within these types of setups.\n"
     "Example: %s runjump \"+run;+forward;wait 200;jump;-run;-forward\" \"Run And Jump\"\n"},
    {"BIND", ConsoleBind, R"(Usage: %s input ["command1;command2;..."] ["display name"])",
     "You may change what keys/mouse/joystick buttons are bound to which commands by using %s. Or you may create "
     "new sets of commands to execute whenever the input is pressed. If a command is not specified, the currently "
     "bound input, if any, will be displayed. "
     "The 'wait [miliseconds]' command is special and available only within these types of setups.\n"
     "Example: %s mouse3 \"+run;+forward;wait 200;jump;-run;-forward\" \"Run And Jump\"\n"},
    {"EXEC", ConsoleExec, "Usage: %s file[.cfg] [show]",
     "Executes commands line by line from a saved text file. If no extension is provided, .cfg is appended to the "
     "given filename. If the \"show\" parameter is provided, it displays the commands being executed.\n"},
    {"HELP", ConsoleHelp, kHelpUsage, kHelpHelp},
    {"?", ConsoleHelp, kHelpUsage, kHelpHelp},
    {"LAYOUT", ConsoleLayout, "Usage: %s iShow iType [scriptfile[;textname]]",
     "Allows you to test layouts.\n"
     "iShow incates if you want to show or hide the type id\n"
     "iType specifies the type id (completely arbitrary)\n"
     "Example: layout 1 0 somefile.scr"},
    {"LIST", ConsoleList, R"(Usage: %s info ["file pattern"])",
     "Displays a list of available information for certain things.\n"
     "You may also list filenames by using the FILES option with your file pattern following in quotes.\n",
     kAvailableInfo},
    {"SET", ConsoleSet, R"(Usage: %s settingname ["value"])",
     "Sets certain options to new values. (see the LIST command) Unrecognized, or server restricted setting changes "
     "will be ignored. If a value is not given, the current value is displayed for you.\n"},
    {"SOUND", ConsoleSound, "Usage: %s [action]",
     "Allows you to perform certain actions with the sound object\n"
     " SHOW - Shows info about current sound buffers\n"},
    {"UNBOUND", ConsoleUnbound, "", "Lists all commands and aliases which are not bound to any inputs."},
    {"OBJECT", ConsoleObject, "Usage: %s [objectscript]", "Allows you to edit object definitions.\n"},
    {"PARSER", ConsoleParser, "Usage: %s [parameter]",
     "Allows you to perform operations with the 3D engine.\n"
     "Parameters: \n"
     " LOG : Instructs the engine to save a log of current status\n"
     " SHOT : Moves the camera to an overhead position for a map screen shot\n"
     " SHOT Parms: [ViewDistance = 200], [Height = 1000], [FogStart = 2000], [FogEnd = 20000]\n"},
    {"EXIT", ConsoleExit, "Usage: %s", "Ends the game if currently playing.\n"},
    {"EXITNOWAIT", ConsoleExitNoWait, "Usage: %s", "Ends the game when banned.\n"},
};

std::string WithName(const char* text, const char* name)
{
    // The name is passed twice to serve texts with two %s, such as the help of BIND; a text with
    // fewer leaves the surplus unused. "Usage: %s [action]" with SOUND gives "Usage: SOUND
    // [action]".
    return FormatText(text, name, name);
}

// A handler is a plain function pointer and is not told its table row. The row is therefore a
// template argument, and each one gets a function of its own.
template <size_t index>
void Handle(SInterpreter& interpreter, const char* name, bool help, SString& output)
{
    const Builtin& builtin = kBuiltins[index];
    // The cast is not checked at run time, so an interpreter of another class must not be given
    // this table.
    auto& console = static_cast<SCommandInterpreter&>(interpreter);
    // The values follow the order of the fields in SConsoleCall. The output is held by reference,
    // so what a command writes reaches the caller directly.
    const SConsoleCall call{console, console.GetHost(), name, WithName(builtin.usage, name), output};
    // Help replaces the output and does not run the command. For LIST it is the description, then
    // kAvailableInfo, then the usage.
    if (help)
        output = WithName(builtin.help, name) + builtin.moreHelp + call.usage;
    else
        builtin.run(call);
}

template <size_t... indices>
constexpr auto MakeTable(std::index_sequence<indices...>)
{
    // Name and handler are taken with the same index, so the two cannot drift apart: row 3 becomes
    // "HELP" with Handle<3>.
    return std::array{SInterpreterCommand{kBuiltins[indices].name, Handle<indices>}...};
}

// Sized from kBuiltins, so a new row there needs no change here. The array must have static
// storage, because the interpreter keeps only a span of it.
constexpr auto kTable = MakeTable(std::make_index_sequence<std::size(kBuiltins)>());

} // namespace

std::span<const SInterpreterCommand> GetBuiltinCommands()
{
    return kTable;
}

void SConsoleCall::PassToLibrary(std::string_view arguments) const
{
    // The command's word was cut off when the line was read, so it is put back in front, in the
    // table's spelling: OBJECT with "a b" goes out as "OBJECT a b".
    if (SConsoleLibrary* library = host.GetLibrary())
        library->ParseCommand(SString(name) + ' ' + arguments);
}
