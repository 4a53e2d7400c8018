// SAppLayout, the class of every layout that the program shows. It gives scripts the game's variables
// and items (docs/layout-scripts.md), runs their commands in the console, and has the display manager
// keep their fonts and sprites. It reaches the program through SUiHost.
#pragma once

#include "core/math/vector.h"
#include "ui/layout/layout.h"

// Of the last frame. Times are milliseconds.
struct SEvaluationCounters {
    struct Counter {
        int32_t calls = 0;
        int32_t time = 0;
    };

    Counter integers;
    Counter floats;
    Counter texts;
};

// What all layouts have in common.
struct SSharedLayoutState {
    static constexpr float kNoRange = -1.0f;

    SRect view; // of the last "renderframe"
    float baseLatitude = 0.0f;
    float baseLongitude = 0.0f;
    float range = kNoRange;
    std::optional<uint32_t> rangeTick;
    std::optional<uint32_t> netGraphTick;
    int32_t mapTerrainCount = 0;
};

class SAppLayout : public SLayout {
public:
    // The dark green of the tool tips in a hunt.
    static constexpr platform::ColorRef kToolTipColour = platform::Rgb(40, 54, 30);

    explicit SAppLayout(platform::ColorRef toolTipColour = kToolTipColour) : SLayout(toolTipColour) {}
    ~SAppLayout() override;

    int Draw(SDC* target) override;
    // Reads the map's place on the globe.
    void Initialize() override;
    void OnResourceAdded(SResource& resource) override;
    SCatalog* GetCatalog() override;
    SDXDraw* GetGraphics() override;
    int32_t EvalInt(std::string_view expression, SDC& target, const SLayoutGroup* block) override;
    float EvalFloat(std::string_view expression, SDC& target, const SLayoutGroup* block) override;
    std::string_view EvalString(std::string_view expression, SDC& target) override;
    std::unique_ptr<SLayoutItem> CreateAppItem(std::string_view keyword) override;
    void ExecuteCommand(std::string_view line) override;
    void SetInputCapture(bool enabled) override;
    void RefreshBackground() override;
    void ReleaseResources() override;

    // Once a frame, so that all of its variables see the same camera.
    virtual void UpdateClientView();
    // Whether a pass now would find what the traced one did, with the camera brought up to date as a
    // pass does. Nothing is drawn.
    bool EvaluatesAsTraced(const SLayoutTrace& trace, SDC& target);
    // To what the player aims at, in world units; negative when that is nothing. Measured at most four
    // times a second.
    virtual float GetTargetRange();
    virtual bool IsThirdPerson() const;

    const SVector& GetCameraPosition() const { return m_vCameraPosition; }
    const SVector& GetCameraAngles() const { return m_vCameraAngles; }
    const SEvaluationCounters& GetEvaluationCounters() const { return m_Counters; }
    static SSharedLayoutState& Shared();

private:
    void UnregisterUnusedResources();

    SEvaluationCounters m_Counters;
    SVector m_vCameraAngles;
    SVector m_vCameraPosition;
    std::string m_sEvaluated; // EvalString's last composed answer
};
