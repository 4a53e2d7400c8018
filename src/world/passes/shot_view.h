// The map-shot view: for a picture of the whole area, a hunt is seen from higher up, with a view range
// and a fog of its own. What it replaced is kept until it is left, even from one session to the next.
#pragma once

#include <cstdint>
#include <optional>

struct SRendererParts;

class SShotView {
public:
    explicit SShotView(SRendererParts& parts) : m_rParts(parts) {}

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

    SRendererParts& m_rParts;
    std::optional<View> m_ShotViewSaved;
};
