// SCommandQueue, the lines of pressed aliases that have yet to run, and the "wait" that holds them back.
#pragma once

#include "core/text/string.h"

#include <deque>
#include <optional>

class SCommandQueue {
public:
    // An alias that queues itself twice would otherwise grow it for ever.
    static constexpr size_t kMostLines = 4096;

    // Beyond the most, lines are dropped.
    void Append(SString line);
    // The oldest line; nothing while a wait runs, unless forced.
    std::optional<SString> Take(bool force);

    // True when the line is a "wait", which it starts.
    bool StartWait(std::string_view line);
    void EndWait() { m_uDeadline.reset(); }

private:
    std::deque<SString> m_aLines;
    std::optional<uint32_t> m_uDeadline;
};
