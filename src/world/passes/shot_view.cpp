/*
 * Swaps the view range, far plane, camera height and fog for those of a map shot, and puts the
 * earlier view back on leaving. The first entry saves what was there, and the fog range is held
 * meanwhile so that the sky pass does not mix its own over it.
 */
#include "world/passes/shot_view.h"

#include "world/device/render_device.h"
#include "world/scene/camera.h"
#include "world/session/render_settings.h"
#include "world/zone/sky.h"

#include <algorithm>

void SShotView::Enter(int viewCells, float eyeHeight, float fogNear, float fogFar)
{
    // With fewer, the far plane would not lie beyond the near one.
    constexpr int kFewestCells = 3;
    constexpr float kShareInView = 0.9f;

    if (!m_ShotViewSaved)
        m_ShotViewSaved = GetView();
    m_Parts.camera.SetShotHeight(FloatToInt(eyeHeight));
    m_Parts.sky.fogRangeHeld = true;
    // Ten cells reach 8 cell sizes, of which 7.2 are in view; one cell counts as three and gives
    // 0.9.
    const double reach = (std::max(viewCells, kFewestCells) - 2.0) * SRenderSettings::kNominalCellSize;
    SetView({viewCells, FloatToInt(reach * kShareInView), fogNear, fogFar});
}

void SShotView::Leave()
{
    m_Parts.camera.SetShotHeight(0);
    m_Parts.sky.fogRangeHeld = false;
    // Leaving without having entered just sets the current view again.
    SetView(m_ShotViewSaved.value_or(GetView()));
    m_ShotViewSaved.reset();
}

SShotView::View SShotView::GetView() const
{
    return {m_Parts.settings.viewRange, m_Parts.settings.viewDistance, m_Parts.sky.fogNear, m_Parts.sky.fogFar};
}

void SShotView::SetView(const View& view)
{
    m_Parts.settings.viewRange = view.range;
    m_Parts.settings.viewDistance = view.distance;

    SSky& sky = m_Parts.sky;
    if (sky.fogActive) {
        sky.fogNear = view.fogNear;
        sky.fogFar = view.fogFar;
        m_Parts.device.SetFogRange(sky.fogScale * sky.fogNear, sky.fogFar);
    }

    SProjection projection = m_Parts.camera.GetProjection();
    projection.farPlane = IntToFloat(view.distance);
    m_Parts.camera.SetProjection(projection);
}
