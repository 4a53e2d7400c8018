/*
 * Sends trace lines to the debug log; Trace tests the flag itself so that no string is built while
 * tracing is off.
 */
#include "world/session/parser_state.h"

#include "core/utilities/diagnostics.h"

void SParserState::Trace(std::string_view operation, std::string_view text) const
{
    if (tracing)
        TraceLine(std::string("[SD3D6Parser::").append(operation).append("] ").append(text));
}

void SParserState::TraceLine(std::string_view line) const
{
    if (tracing)
        DebugLog(line, false, "Debug.log");
}
