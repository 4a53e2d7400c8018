/*
 * Runs a line by cutting off its first word and calling the table's handler of that name. Text and
 * cursor live together in m_Line, and each read moves the cursor on, so a handler must ask for its
 * arguments in the order they are written. LineScope swaps the pair out and back, which lets
 * handlers run further lines.
 */
#include "core/console/interpreter.h"

#include "core/files/text_file.h"

#include <algorithm>
#include <utility>

// The new text is copied before the old line is moved out, so the view may point into the outer
// line.
SInterpreter::LineScope::LineScope(SInterpreter& interpreter, std::string_view line)
    : m_rInterpreter(interpreter), m_Outer(std::exchange(interpreter.m_Line, Line{std::string(line)}))
{
}

SInterpreter::LineScope::~LineScope()
{
    m_rInterpreter.m_Line = std::move(m_Outer);
}

bool SInterpreter::ExecuteLine(std::string_view line, SString& output)
{
    LogLine(line);
    const LineScope scope(*this, line);
    return RunCommand(GetNextToken(), output);
}

const SInterpreterCommand* SInterpreter::FindCommand(std::string_view name) const
{
    for (const SInterpreterCommand& command : GetCommandTable())
        if (EqualsNoCase(command.name, name))
            return &command;
    return nullptr;
}

bool SInterpreter::RunCommand(std::string_view name, SString& output)
{
    const SInterpreterCommand* command = FindCommand(name);
    if (command)
        command->handler(*this, command->name, false, output);
    return command != nullptr;
}

void SInterpreter::LogLine(std::string_view line)
{
    if (!m_sLogFileName.IsEmpty())
        AppendTextFile(m_sLogFileName, std::string(line) + '\n');
}

std::string SInterpreter::TakeUpTo(std::string_view delimiters)
{
    auto& [text, cursor] = m_Line;
    const size_t end = std::min(text.find_first_of(delimiters, cursor), text.size());
    // Steps over the delimiter but never past the end: "bind mouse3" gives "bind" and leaves the
    // cursor at 5.
    const size_t start = std::exchange(cursor, std::min(end + 1, text.size()));
    return text.substr(start, end - start);
}

std::string SInterpreter::GetNextToken(std::string_view delimiters)
{
    auto& [text, cursor] = m_Line;
    cursor = std::min(text.find_first_not_of(delimiters, cursor), text.size());
    return TakeUpTo(delimiters);
}

SString SInterpreter::GetNextArgument(std::string_view delimiters)
{
    std::string argument;
    // With a quote as delimiter, the gap between "a" and "b" reads as an argument of one space;
    // the loop skips it.
    do {
        argument = GetNextToken(delimiters);
        if (argument.starts_with('"')) {
            argument.erase(0, 1);
            // With a space as delimiter, "run fast" in quotes first arrives as its opening quote
            // and run. The added space replaces the one that the token swallowed, and the rest is
            // read up to the closing quote.
            if (const size_t closing = argument.find('"'); closing != argument.npos)
                argument.resize(closing);
            else
                argument += ' ' + TakeUpTo("\"");
        }
    } while (!argument.empty() && Trim(argument).empty());
    return argument;
}
