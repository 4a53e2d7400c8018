/*
 * Renders the world into the item's rectangle by lending the renderer another viewport and field
 * of view. Paint saves the present settings, applies the wanted ones if they differ, renders, and
 * puts the old ones back if the layout asks for it.
 */
#include "ui/layout/game/render_item.h"

#include "ui/host.h"
#include "ui/layout/game/app_layout.h"
#include "world/renderer/parser.h"

namespace {

constexpr float kDefaultFieldOfView = 60.0f;

struct SRendererView {
    explicit SRendererView(const SParser& renderer)
    {
        renderer.GetViewport(view, clip);
        renderer.GetProjection(fieldOfView, secondFieldOfView, nearPlane, farPlane);
    }

    void ApplyTo(SParser& renderer) const
    {
        renderer.SetViewport(view, clip);
        renderer.SetProjection(fieldOfView, secondFieldOfView, nearPlane, farPlane);
        // The transforms are updated last, once both viewport and projection are set.
        renderer.UpdateTransforms();
    }

    SRect view;
    SRect clip;
    float fieldOfView = 0.0f;
    float secondFieldOfView = 0.0f;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
};

} // namespace

void SAppLayoutItemRender::Prepare(SDC& target)
{
    m_bRestoresView = Arguments(target).Flag(Slot::RestoresView);
}

void SAppLayoutItemRender::Paint(SDC& target)
{
    SParser* renderer = UiHost().GetSessionRenderer();
    const SLayoutArguments arguments = Arguments(target);
    if (!renderer || !renderer->GetRaster() || !arguments.Has(Slot::Bottom))
        return;

    const SLayoutPlace place = GetPlace(target);
    const SRendererView former(*renderer);
    // Starting from a copy keeps the second field of view and both clipping planes as they were.
    SRendererView wanted = former;
    wanted.view = wanted.clip = arguments.Rect(Slot::Left).Moved(place.origin);
    wanted.fieldOfView = arguments.Float(Slot::FieldOfView, kDefaultFieldOfView);
    if (wanted.view.IsEmpty() || !place.bounds.Contains(wanted.view))
        return;

    const bool changes = wanted.view != former.view || wanted.fieldOfView != former.fieldOfView;
    if (changes)
        wanted.ApplyTo(*renderer);
    // Expressions read this rectangle for their view variables, so it is set only when a frame is
    // really rendered.
    SAppLayout::Shared().view = wanted.view;
    renderer->RenderFrame();
    renderer->ClearCellMarks();
    if (changes && m_bRestoresView)
        former.ApplyTo(*renderer);
}
