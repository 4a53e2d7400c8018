#include "world/passes/shot_view.h"

#include "world/renderer/renderer_parts.h"

#include <algorithm>

void SShotView::Enter(int viewCells, float eyeHeight, float fogNear, float fogFar)
{
    // With fewer, the far plane would not lie beyond the near one.
    constexpr int kFewestCells = 3;
    constexpr float kShareInView = 0.9f;

    if (!m_ShotViewSaved)
        m_ShotViewSaved = GetView();
    m_rParts.camera.SetShotHeight(FloatToInt(eyeHeight));
    m_rParts.sky.fogRangeHeld = true;
    const double reach = (std::max(viewCells, kFewestCells) - 2.0) * SRenderSettings::kNominalCellSize;
    SetView({viewCells, FloatToInt(reach * kShareInView), fogNear, fogFar});
}

void SShotView::Leave()
{
    m_rParts.camera.SetShotHeight(0);
    m_rParts.sky.fogRangeHeld = false;
    SetView(m_ShotViewSaved.value_or(GetView()));
    m_ShotViewSaved.reset();
}

SShotView::View SShotView::GetView() const
{
    return {m_rParts.settings.viewRange, m_rParts.settings.viewDistance, m_rParts.sky.fogNear, m_rParts.sky.fogFar};
}

void SShotView::SetView(const View& view)
{
    m_rParts.settings.viewRange = view.range;
    m_rParts.settings.viewDistance = view.distance;

    SSky& sky = m_rParts.sky;
    if (sky.fogActive) {
        sky.fogNear = view.fogNear;
        sky.fogFar = view.fogFar;
        m_rParts.device.SetFogRange(sky.fogScale * sky.fogNear, sky.fogFar);
    }

    SProjection projection = m_rParts.camera.GetProjection();
    projection.farPlane = IntToFloat(view.distance);
    m_rParts.camera.SetProjection(projection);
}
