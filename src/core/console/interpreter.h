// SInterpreter runs a line by looking its first word up in a table of handlers. The handler then reads
// its arguments from the interpreter, from where that word ended.
//
// A handler may run further lines. Each has its own text and cursor, and the outer line's come back
// when it returns.
#pragma once

#include "core/text/string.h"

#include <span>
#include <string>
#include <string_view>

class SInterpreter;

struct SInterpreterCommand {
    // `name` is spelled as in the table. With `help` the handler only describes itself.
    using Handler = void (*)(SInterpreter& interpreter, const char* name, bool help, SString& output);

    const char* name;
    Handler handler;
};

class SInterpreter {
public:
    // The table must outlive the interpreter.
    explicit SInterpreter(std::span<const SInterpreterCommand> commands = {}) : m_aCommands(commands) {}
    SInterpreter(const SInterpreter&) = delete;
    SInterpreter& operator=(const SInterpreter&) = delete;
    virtual ~SInterpreter() = default;

    // True when a handler ran. What the user is to see goes into `output`.
    virtual bool ExecuteLine(std::string_view line, SString& output);
    // As GetNextToken, but a quoted argument comes whole and without its quotes, and one of nothing
    // but white space is passed over.
    virtual SString GetNextArgument(std::string_view delimiters);
    virtual std::span<const SInterpreterCommand> GetCommandTable() const { return m_aCommands; }
    // The line that is being run; empty between lines.
    virtual const std::string& GetLineBuffer() const { return m_Line.text; }
    // For the handlers' own use.
    virtual bool& GetResultRef() { return m_bResult; }
    // While this is not empty, LogLine appends to that file.
    virtual SString& GetLogFileName() { return m_sLogFileName; }
    virtual void LogLine(std::string_view line);

    // Skips delimiters, and takes the text up to the next one along with that one. Empty at the end.
    std::string GetNextToken(std::string_view delimiters = " ");
    std::string GetRestOfLine() const { return m_Line.text.substr(m_Line.cursor); }
    // Without regard to case; null when the table has no such name.
    const SInterpreterCommand* FindCommand(std::string_view name) const;

protected:
    struct Line {
        std::string text;
        size_t cursor = 0;
    };

    // Makes a line the current one for as long as it lives.
    class LineScope {
    public:
        LineScope(SInterpreter& interpreter, std::string_view line);
        LineScope(const LineScope&) = delete;
        LineScope& operator=(const LineScope&) = delete;
        ~LineScope();

    private:
        SInterpreter& m_rInterpreter;
        Line m_Outer;
    };

    // False when the table has no such name.
    bool RunCommand(std::string_view name, SString& output);

private:
    std::string TakeUpTo(std::string_view delimiters);

    std::span<const SInterpreterCommand> m_aCommands;
    Line m_Line;
    SString m_sLogFileName;
    bool m_bResult = false;
};
