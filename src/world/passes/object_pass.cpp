/*
 * Walks the objects linked to grid cells and turns each, with its children, into draw items and
 * shadow casters. A link is resolved to a description, models and particle systems go their own
 * ways, and children follow recursively one level deeper. One context travels through the
 * recursion by reference and carries the cell's water level, the parent's placement and the
 * position of the root. A model is placed and collected before its children, because they hang on
 * its placement.
 */
#include "world/passes/object_pass.h"

#include "models/instance/model_handle.h"
#include "world/geometry/group_choice.h"
#include "world/passes/model_items.h"
#include "world/passes/particle_items.h"
#include "world/scene/camera.h"
#include "world/scene/scene_lights.h"
#include "world/session/parser_state.h"
#include "world/session/render_settings.h"
#include "world/session/renderer_context.h"
#include "world/shadows/shadow_pool.h"
#include "world/textures/texture_store.h"
#include "world/zone/world_grid.h"

#include <utility>

namespace {

// Trees do not move, so one that stands still on its marker is placed only once.
SPlacement PlaceObject(const SWorldGrid& grid, const SPlacement& parent, const ActorDesc& object)
{
    // The grid holds the kept placement, and the first one computed is returned from then on,
    // whatever the parent or the description say later. A tree that is blending or has no active
    // group is placed anew in each call, and neither reads nor fills what is kept.
    const bool fixedScale = object.Has(ActorDesc::FixedScale);
    const QFMRenderState& state = object.model->GetRenderState();
    std::optional<SPlacement>* const kept = state.tree ? grid.FindTreePlacement(*state.tree) : nullptr;
    if (!object.Has(ActorDesc::TreeModel) || !kept || object.model->GetActiveGroup() < 0 || state.IsBlended())
        return PlaceModel(parent, object, fixedScale);

    if (!*kept)
        *kept = PlaceModel(parent, object, fixedScale);
    return **kept;
}

} // namespace

SD3D6DrawContext SObjectPass::MakeContext() const
{
    const SRenderSettings& settings = m_Parts.settings;
    const bool modelView = m_Parts.state.sessionType == SSessionType::ModelView;
    return {.view = SFrameView(m_Parts.camera),
            .blendFrames = (modelView ? settings.modelView.animationQuality : settings.hunt.animationQuality) != 0};
}

void SObjectPass::Hunt_CollectObjects(std::span<const uint16_t> cells)
{
    const SStageTimer timer(m_Parts.context, SRenderStage::Actors);
    NoticeLodSwitch();

    SD3D6DrawContext context = MakeContext();
    for (const uint16_t index : cells) {
        const SD3D6Cell& cell = m_Parts.grid.GetCells()[index];
        context.waterLevel = cell.GetWaterLevel();
        for (const SCellLink& link : cell.objects)
            DrawLinkedObject(context, link.object, link.flags);
    }
}

// When the switch goes on, every actor is asked for its description, also those out of sight.
void SObjectPass::NoticeLodSwitch()
{
    // The exchange stores the new state before the test, so the loop below runs in the one pass
    // that sees the switch go from off to on.
    const bool wasOn = std::exchange(m_bLodSwitch, m_Parts.context.GetSwitches().lod != 0);
    if (wasOn || !m_bLodSwitch)
        return;
    for (const SD3D6Cell& cell : m_Parts.grid.GetCells()) {
        for (const SCellLink& link : cell.objects)
            m_Parts.state.Resolve(link.object, link.flags);
    }
}

void SObjectPass::DrawLinkedObject(SD3D6DrawContext& context, void* object, uint8_t linkFlags)
{
    const ActorDesc* description = m_Parts.state.Resolve(object, linkFlags);
    if (description && description->Has(ActorDesc::Draw))
        Hunt_DrawObject(context, *description);
}

void SObjectPass::Hunt_DrawObject(SD3D6DrawContext& context, const ActorDesc& object, int depth, uint32_t options)
{
    // The root has depth 0 and an object at kMaxDepth is still drawn; the limit also ends a chain
    // of children that leads back to itself.
    if (depth > ActorDesc::kMaxDepth || !(object.Has(ActorDesc::Draw) || object.Has(ActorDesc::DecalsOnly)))
        return;

    if (object.kind == ActorDesc::Kind::Model) {
        DrawModel(context, object, depth, options);
    } else if (object.kind == ActorDesc::Kind::Particles && CollectParticles({m_Parts, m_rLists, context, object})) {
        for (const ActorDesc* child : object.Children()) {
            if (child)
                Hunt_DrawObject(context, *child, depth + 1);
        }
    }
}

void SObjectPass::DrawModel(SD3D6DrawContext& context, const ActorDesc& object, int depth, uint32_t options)
{
    // Returning here drops the children too, whereas a model without drawn groups further down
    // still passes its placement on to them. The range test relies on the order of the sub-kinds
    // from Actor to Tree.
    if (object.subKind < ActorDesc::Actor || object.subKind > ActorDesc::Tree || !object.model ||
        !object.model->ChooseFrames(context.blendFrames))
        return;

    // A copy, since the loop overwrites the context's parent for each child. The collecting has to
    // come before that loop, as a caster records the model's own parent.
    const SPlacement parent = context.parent;
    const SPlacement placement = PlaceObject(m_Parts.grid, parent, object);
    if (ChooseDrawnGroups(*object.model))
        CollectModel(context, object, placement, depth, options);

    for (const ActorDesc* child : object.Children()) {
        if (!child)
            continue;
        context.parent = PlaceChild(placement, object, *child, object.Has(ActorDesc::FixedScale));
        Hunt_DrawObject(context, *child, depth + 1);
    }
    context.parent = parent;
}

void SObjectPass::CollectModel(SD3D6DrawContext& context, const ActorDesc& object, const SPlacement& placement,
                               int depth, uint32_t options)
{
    const SObjectCollector collector{m_Parts, m_rLists, context, object};
    const SModelCollector model(collector, placement);
    if (!object.Has(ActorDesc::Draw)) {
        model.CollectDecals();
        return;
    }

    const std::span<const STransformedVertex> vertices = model.TransformVertices();
    if (vertices.empty())
        return;
    const bool batched = model.CollectGroups(vertices);
    const bool casts = !(options & NoShadow) && CastsShadow(context, object, depth) &&
                       RegisterCaster(context, object, depth, vertices);
    // Draw items and casters refer to these vertices, so they go back only when neither took them.
    // GiveBack gets just a count, so this has to come before the children take vertices of their
    // own.
    if (!batched && !casts)
        m_rLists.transformedVertices.GiveBack(vertices.size());
}

bool SObjectPass::CastsShadow(const SD3D6DrawContext& context, const ActorDesc& object, int depth) const
{
    const SRenderSettings& settings = m_Parts.settings;
    const bool switchedOn = (object.subKind == ActorDesc::Actor && settings.hunt.shadowTolvaren) ||
                            (object.subKind == ActorDesc::MapObject && settings.hunt.shadowAmbient);
    // Squares are compared, which spares a root: at distance 30, 900 is held against the squared
    // limit. A child skips the distance test.
    return switchedOn && m_Parts.state.sessionType == SSessionType::Hunt &&
           (depth > 0 || context.view.position.DistanceSquared(object.position) < settings.GetShadowDistanceSquared());
}

bool SObjectPass::RegisterCaster(SD3D6DrawContext& context, const ActorDesc& object, int depth,
                                 std::span<const STransformedVertex> vertices)
{
    SD3D6ShadowCaster* caster = m_Parts.shadows.casters.Take();
    if (!caster)
        return false;
    // Children registered later copy this position into their own casters.
    if (depth == 0)
        context.rootPosition = object.position;

    caster->object = &object;
    caster->instance = object.model;
    caster->vertices = vertices;
    caster->subKind = object.subKind;
    caster->position = object.position;
    caster->rootPosition = context.rootPosition;
    caster->parentTransform = context.parent.world;
    caster->viewDirection = context.view.viewDirection;
    caster->cameraPosition = context.view.position;
    return true;
}
