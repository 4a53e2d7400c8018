/*
 * Hands out queued lines oldest first and holds them back while a wait runs; forcing a line out
 * leaves the wait running.
 */
#include "input/command_queue.h"

#include "platform/system/clock.h"

namespace {

constexpr int32_t kUsualWait = 100;

} // namespace

void SCommandQueue::Append(SString line)
{
    if (m_aLines.size() < kMostLines)
        m_aLines.push_back(std::move(line));
}

std::optional<SString> SCommandQueue::Take(bool force)
{
    // The signed difference still works when the tick counter wraps round, provided the wait is
    // shorter than 2^31 ticks.
    if (m_uDeadline && static_cast<int32_t>(platform::Ticks() - *m_uDeadline) >= 0)
        EndWait();
    if (m_aLines.empty() || (m_uDeadline && !force))
        return std::nullopt;
    SString line = std::move(m_aLines.front());
    m_aLines.pop_front();
    return line;
}

bool SCommandQueue::StartWait(std::string_view line)
{
    line = TrimLeft(line);
    const std::string_view word = line.substr(0, line.find(' '));
    if (!EqualsNoCase(word, "wait"))
        return false;
    // "wait 250" waits 250 ticks; a delay of 0 becomes the usual 100.
    const int32_t delay = ParseInt(line.substr(word.size()));
    m_uDeadline = platform::Ticks() + static_cast<uint32_t>(delay != 0 ? delay : kUsualWait);
    return true;
}
