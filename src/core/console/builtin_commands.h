// The console's own commands. None of them fails a line: every problem becomes text in its output.
#pragma once

#include "core/console/command_interpreter.h"

#include <span>
#include <string>

// In the order that HELP lists them. The handlers work only for an SCommandInterpreter.
std::span<const SInterpreterCommand> GetBuiltinCommands();

// One run of a built-in command.
struct SConsoleCall {
    std::string NextToken(std::string_view delimiters = " ") const { return console.GetNextToken(delimiters); }
    // The next piece in double quotes; without quotes, the rest of the line.
    SString NextQuoted() const { return console.GetNextArgument("\""); }
    // Does nothing without a game library.
    void PassToLibrary(std::string_view arguments) const;

    SCommandInterpreter& console;
    SConsoleHost& host;
    const char* name; // as the table spells it
    std::string usage;
    SString& output;
};

// binding_commands.cpp
void ConsoleAlias(const SConsoleCall& call);
void ConsoleBind(const SConsoleCall& call);
void ConsoleUnbound(const SConsoleCall& call);

// setting_commands.cpp
inline constexpr const char* kAvailableInfo = "Available Info: INPUTS CMDS SETTINGS FILES\n";
void ConsoleList(const SConsoleCall& call);
void ConsoleSet(const SConsoleCall& call);

// tool_commands.cpp
void ConsoleExec(const SConsoleCall& call);
void ConsoleHelp(const SConsoleCall& call);
void ConsoleLayout(const SConsoleCall& call);
void ConsoleSound(const SConsoleCall& call);
void ConsoleObject(const SConsoleCall& call);
void ConsoleParser(const SConsoleCall& call);
void ConsoleExit(const SConsoleCall& call);
void ConsoleExitNoWait(const SConsoleCall& call);
