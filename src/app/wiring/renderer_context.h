// What the renderer reaches of the program, through the hub, which owns this.
#pragma once

#include "world/session/renderer_context.h"

class SGameObjects;

class SHubRendererContext final : public SRendererContext {
public:
    // Binds the hub without registering itself anywhere, so whoever creates this must hand it to
    // the renderer.
    explicit SHubRendererContext(SGameObjects& hub) : m_rHub(hub) {}

    SCatalog* GetCatalog() override;
    platform::LocalTime GetGameTime() const override;
    SVector GetCameraOffset() const override;
    SRendererSwitches GetSwitches() const override;
    void SetStageTime(SRenderStage stage, int milliseconds) override;
    // Answered from this object and not from the hub. The reference leads to the member itself, so
    // what is written through it stays until it is overwritten.
    SFrameStatistics& GetFrameStatistics() override { return m_Statistics; }
    void ReportFatalError(std::string_view message, int exitCode) override;

private:
    SGameObjects& m_rHub;
    SFrameStatistics m_Statistics;
};
