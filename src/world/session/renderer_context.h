// What the renderer needs of the program around it. The application supplies one, and it must
// outlive the renderer.
#pragma once

#include "core/math/vector.h"
#include "platform/system/clock.h"

#include <cstdint>
#include <string_view>

class SCatalog;

// Console switches and settings that take effect at once, without a new session.
struct SRendererSwitches {
    int32_t modelTrees = 0;  // APP_PTREES
    int32_t spriteTrees = 0; // APP_STREES
    int32_t lod = 0;         // APP_LOD
    int32_t billboard = 0;   // APP_BILLBOARD
    bool skySprites = true;  // gfx_skysprites
    bool cloudLayers = true; // gfx_cloudlayers
};

// The renderer's entries in the program's table of stage times.
enum class SRenderStage {
    Frame = 6,
    DrawOpaque = 7,
    DrawTranslucent = 8,
    Draw = 9,
    Lights = 10,
    Background = 11,
    TreeShade = 12,
    Terrain = 13,
    Actors = 14,
    Trees = 15,
    Shadows = 16,
};

// What the last frame drew.
struct SFrameStatistics {
    int32_t opaqueVertices = 0;
    int32_t opaqueTriangles = 0;
    int32_t translucentVertices = 0;
    int32_t translucentTriangles = 0;
};

class SRendererContext {
public:
    virtual ~SRendererContext() = default;

    // May be null.
    virtual SCatalog* GetCatalog() = 0;
    // The date and time inside the game.
    virtual platform::LocalTime GetGameTime() const = 0;
    int GetSecondsAfterMidnight() const
    {
        const platform::LocalTime time = GetGameTime();
        return (time.hour * 60 + time.minute) * 60 + time.second;
    }
    // From the eye of the actor that the hunt's camera follows.
    virtual SVector GetCameraOffset() const = 0;
    virtual SRendererSwitches GetSwitches() const = 0;

    virtual void SetStageTime(SRenderStage stage, int milliseconds) = 0;
    virtual SFrameStatistics& GetFrameStatistics() = 0;

    // Tells the player and ends the program. Should it return, the renderer goes on as best it can.
    virtual void ReportFatalError(std::string_view message, int exitCode) = 0;
};

// Reports how long it lived.
class SStageTimer {
public:
    SStageTimer(SRendererContext& context, SRenderStage stage) : m_rContext(context), m_eStage(stage) {}
    ~SStageTimer() { m_rContext.SetStageTime(m_eStage, static_cast<int>(platform::Ticks() - m_uStart)); }
    SStageTimer(const SStageTimer&) = delete;
    SStageTimer& operator=(const SStageTimer&) = delete;

private:
    SRendererContext& m_rContext;
    SRenderStage m_eStage;
    uint32_t m_uStart = platform::Ticks();
};
