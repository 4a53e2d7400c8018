/*
 * Builds the message of an SArchiveException from a fixed sentence for its cause, followed by a
 * colon and the detail if there is one. The detail is copied into the message and need not outlive
 * the call.
 */
#include "core/archive/exceptions.h"

#include <string>

namespace {

using Cause = SArchiveException::Cause;

const char* Describe(Cause cause)
{
    switch (cause) {
    case Cause::EndOfFile: return "The data end too early";
    case Cause::BadIndex: return "The data hold a bad reference";
    case Cause::BadClass: return "The data hold an unexpected class";
    case Cause::BadSchema: return "The data are of an unknown version";
    case Cause::BadData: return "The data are damaged";
    case Cause::NotSupported: return "The archive cannot do that";
    }
    // Reached only by a value outside the enumerators.
    return "Archive error";
}

} // namespace

SArchiveException::SArchiveException(Cause cause, std::string_view detail)
    : std::runtime_error(std::string(Describe(cause)).append(detail.empty() ? "" : ": ").append(detail)),
      m_eCause(cause)
{
}
