// The state that every renderer has, whatever its device. SParser owns it, and the parts of the
// renderer borrow it.
#pragma once

#include "world/records/sky_records.h"
#include "world/records/trace_result.h"
#include "world/session/session_settings.h"

#include <array>
#include <cstdint>
#include <string_view>

// The description of an object that was linked with LinkResolved, or null to pass over it.
using ActorDescCallback = ActorDesc* (*)(void* object, uint8_t linkFlags);
// Called all through the set-up of a hunt, for every polygon: limit the rate of any drawing.
using ProgressCallback = void (*)(int, int, int);
// The next view model, or null. The cursor starts at 0, and the callback sets it to -1 at the end.
using ActorEnumCallback = ActorDesc* (*)(int* cursor);
// The weight of a texture variant on this day of the year; 0 leaves it out.
using DateRangeCallback = float (*)(int firstDay, int lastDay, int day, float firstScale, float secondScale);

struct SParserState {
    // The game library animates these: entries 0 to 9 sway the trees, 10 to 14 move the water.
    using OffsetTable = std::array<SVector, 25>;

    SParserOptions* options = nullptr;
    SSessionType sessionType = SSessionType::None;
    bool ready = false;   // the session's last set-up step has run
    bool tracing = false; // the long operations write to the debug log

    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    float zoneCellSize = 0.0f;

    OffsetTable offsetTable{};
    SParserEnvironment environment;
    SParserTraceResult traceResult;

    ActorDescCallback actorDescCallback = nullptr;
    ProgressCallback progressCallback = nullptr;
    ActorEnumCallback actorEnumCallback = nullptr;
    DateRangeCallback dateRangeCallback = nullptr;

    // The description of a linked object; null when it has none.
    ActorDesc* Resolve(void* object, uint8_t linkFlags) const
    {
        if (!(linkFlags & LinkResolved))
            return static_cast<ActorDesc*>(object);
        return actorDescCallback ? actorDescCallback(object, linkFlags) : nullptr;
    }

    void ReportProgress() const
    {
        if (progressCallback)
            progressCallback(1, 0, 1);
    }

    // "[SD3D6Parser::operation] text" into the debug log, while tracing.
    void Trace(std::string_view operation, std::string_view text) const;
    void TraceLine(std::string_view line) const;
};

// Traces the start of an operation, and its end.
class STracedOperation {
public:
    STracedOperation(const SParserState& state, std::string_view name) : m_rState(state), m_sName(name)
    {
        m_rState.Trace(m_sName, "Starting...");
    }
    ~STracedOperation() { m_rState.Trace(m_sName, "Finished"); }
    STracedOperation(const STracedOperation&) = delete;
    STracedOperation& operator=(const STracedOperation&) = delete;

private:
    const SParserState& m_rState;
    std::string_view m_sName;
};
