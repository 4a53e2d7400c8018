// The map-shot view: for a picture of the whole area, a hunt is seen from higher up, with a view range
// and a fog of its own. What it replaced is kept until it is left, even from one session to the next.
#pragma once

#include <cstdint>
#include <optional>

class SCamera;
class SRenderDevice;
struct SRenderSettings;
struct SSky;

class SShotView {
public:
    // What the view changes.
    struct Parts {
        SRenderDevice& device;
        SRenderSettings& settings;
        SCamera& camera;
        SSky& sky;
    };

    explicit SShotView(const Parts& parts) : m_Parts(parts) {}

    // Entering again changes the view, and keeps what was replaced the first time.
    void Enter(int viewCells, float eyeHeight, float fogNear, float fogFar);
    void Leave();

private:
    struct View {
        int32_t range;
        int32_t distance;
        float fogNear;
        float fogFar;
    };

    View GetView() const;
    void SetView(const View& view);

    Parts m_Parts;
    std::optional<View> m_ShotViewSaved;
};
