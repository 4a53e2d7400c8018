// SCommandInterpreter, the game's console. Scripts, key bindings, layout buttons, the console dialog
// and the game library all run their lines here. The hub owns it.
//
// A line goes to the first of these that takes it: the library's object parser while that is inside a
// definition, the library's actions, the aliases, the built-in commands, and last the library's own
// parser. A line that begins with "--" is a comment.
#pragma once

#include "core/console/console_host.h"
#include "core/console/interpreter.h"

#include <optional>
#include <string_view>

class SCommandInterpreter : public SInterpreter {
public:
    // An entry's value in the library's action list. Other kinds mean nothing to the console.
    enum class ActionKind {
        Impulse = 1, // never held, so its press arrives as plain
        Aimed = 6,   // needs a ray, which the light gun supplies when the line has none
    };

    struct Action {
        int index;
        SActionState state;
        ActionKind kind;
    };

    // The host must outlive the interpreter.
    explicit SCommandInterpreter(SConsoleHost& host);

    // False for a comment, a line of an object definition, and a line that nobody takes.
    bool ExecuteLine(std::string_view line, SString& output) override;
    // For callers that have no use for the output.
    bool ExecuteLine(std::string_view line);
    // Appends the lines' outputs and a summary; with `echo` starts afresh and shows each line too.
    // False when the file cannot be opened, or scripts are nested too deep.
    virtual bool ExecuteFile(std::string_view fileName, SString& output, bool echo = false);

    // The library's action that a word names, with or without its sign.
    std::optional<Action> FindAction(std::string_view word) const;
    // The index of the alias that a bare or "+" word names; -1 for none.
    int FindBoundCommand(std::string_view word) const;

    SConsoleHost& GetHost() const { return m_rHost; }

private:
    void RunAction(const Action& action, std::string_view word);
    void ExecuteAimedAction(std::string_view word);
    int RunScript(std::string_view script, SString& output, bool echo);

    SConsoleHost& m_rHost;
    int m_iScriptDepth = 0;
    bool m_bLeavingNestedScripts = false;
};
