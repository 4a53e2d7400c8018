/*
 * Shares a fixed number of shadow slots among the frame's casters. Scheduling first lets casters
 * keep slots whose shadow is still fresh, then marks children that are shadowed with their parent,
 * and last starts new shadows for those left over, as long as slots last. The state of a slot and
 * the slot number in a caster carry the outcome from step to step, so the order matters. Emitting
 * later follows those numbers and copies each slot's mesh into the batch list.
 */
#include "world/passes/shadow_scheduler.h"

#include "world/passes/draw_lists.h"
#include "world/records/actor_desc.h"
#include "world/scene/celestial_tracks.h"
#include "world/session/renderer_context.h"
#include "world/shadows/model_shadows.h"
#include "world/shadows/shadow_pool.h"

namespace {

using State = SD3D6ShadowSlot::State;

// How long a shadow stays fresh, in milliseconds. Actors move, so theirs last only for the moment.
uint32_t GetRefreshLimit(const SD3D6ShadowCaster& caster)
{
    return caster.subKind == ActorDesc::Actor ? 0 : 100;
}

SD3D6ShadowSlot::Owner AsOwner(const SD3D6ShadowCaster& caster)
{
    return {caster.object, caster.instance};
}

} // namespace

void SShadowScheduler::Hunt_ScheduleShadows()
{
    const SStageTimer timer(m_Parts.context, SRenderStage::Shadows);
    KeepFreshShadows();
    AttachChildren();
    ServeCasters();
    m_Parts.builder.ExpectShadowTextures(false);
}

void SShadowScheduler::Hunt_EmitShadows()
{
    for (const SD3D6ShadowCaster& caster : m_Parts.shadows.casters.GetRecords()) {
        // A caster without a slot of its own holds a special value, which has to be negative to be
        // skipped here.
        if (caster.currentSlot >= 0)
            Emit(m_Parts.shadows.slots[caster.currentSlot]);
    }
}

void SShadowScheduler::KeepFreshShadows()
{
    SShadowPool& pool = m_Parts.shadows;
    // Slots in use are first put up for release, so that after the claims whatever is still marked
    // is stale or belongs to no caster of this frame, and can be emptied before new shadows are
    // handed out.
    for (SD3D6ShadowSlot& slot : pool.slots) {
        if (slot.state == State::InUse)
            slot.state = State::ToRelease;
    }
    for (SD3D6ShadowCaster& caster : pool.casters.GetRecords())
        Assign(caster, ClaimOwnSlot(caster));
    for (SD3D6ShadowSlot& slot : pool.slots) {
        if (slot.state == State::ToRelease) {
            slot.mesh.clear();
            slot.state = State::Free;
        }
    }
}

// The slots say whose they are. The number in the instance cannot be trusted: its slot may have gone to
// another caster while it was out of sight, and another caster may share the instance.
int SShadowScheduler::ClaimOwnSlot(const SD3D6ShadowCaster& caster)
{
    // The age counts from the building, as a claim leaves updateTime alone: a map object's shadow
    // built at 1000 serves until 1100, an actor's just within the same millisecond.
    const uint32_t now = platform::Ticks();
    for (int index = 0; index < SShadowPool::kSlotCount; ++index) {
        SD3D6ShadowSlot& slot = m_Parts.shadows.slots[index];
        if (slot.state == State::ToRelease && slot.owner == AsOwner(caster) &&
            now - slot.updateTime <= GetRefreshLimit(caster)) {
            // Taking the slot out of ToRelease keeps a second caster with the same owner from
            // claiming it too.
            slot.state = State::InUse;
            return index;
        }
    }
    return kNoShadowSlot;
}

void SShadowScheduler::AttachChildren()
{
    const std::span<SD3D6ShadowCaster> casters = m_Parts.shadows.casters.GetRecords();
    for (SD3D6ShadowCaster& caster : casters) {
        caster.attached.clear();
        for (const ActorDesc* object : caster.object->Children()) {
            const auto child = std::ranges::find(casters, object, &SD3D6ShadowCaster::object);
            // Children without a caster, null ones included, get -1, so the entries stay in step
            // with the object's children.
            caster.attached.push_back(child == casters.end() ? -1 : static_cast<int>(child - casters.begin()));
            if (child != casters.end())
                Assign(*child, kShadowedWithParent);
        }
    }
}

void SShadowScheduler::ServeCasters()
{
    SShadowPool& pool = m_Parts.shadows;
    int index = 0;
    for (SD3D6ShadowCaster& caster : pool.casters.GetRecords()) {
        if (caster.currentSlot != kNoShadowSlot)
            continue;
        // The index is not moved on after a slot is used, since its state is InUse by then and the
        // next search steps over it. Casters served early therefore get the lower slots, and when
        // none is left the rest go without a shadow.
        while (index < SShadowPool::kSlotCount && pool.slots[index].state == State::InUse)
            ++index;
        if (index == SShadowPool::kSlotCount)
            return;
        const int sizeClass = SShadowPool::GetSizeClass(index);
        SD3D6Lock* workTexture = pool.workSlots[sizeClass].texture;
        if (!workTexture)
            return;

        SD3D6ShadowSlot& slot = pool.slots[index];
        slot.state = State::InUse;
        Assign(caster, index);
        caster.shadowWidth = caster.shadowHeight = SShadowPool::kSizeClasses[sizeClass].size;
        m_Parts.builder.StartModelShadow(caster, m_Parts.tracks.GetLightDirection(), workTexture, slot, index);
        slot.owner = AsOwner(caster);
        slot.updateTime = platform::Ticks();
        slot.viewDirection = caster.viewDirection;
        slot.cameraPosition = caster.cameraPosition;
    }
}

void SShadowScheduler::ExpectShadowTextures()
{
    m_Parts.builder.ExpectShadowTextures(true);
}

void SShadowScheduler::FinishShadowTextures()
{
    m_Parts.builder.FinishShadowTextures();
}

void SShadowScheduler::Assign(SD3D6ShadowCaster& caster, int slot)
{
    caster.currentSlot = slot;
    SetShadowIndex(caster, slot);
}

void SShadowScheduler::Emit(const SD3D6ShadowSlot& slot)
{
    constexpr int kCorners = SDrawLists::kTriangleVertices;

    // Only whole triangles are emitted: 7 corners give 2, and the last corner is left out.
    for (std::size_t first = 0; first + kCorners <= slot.mesh.size(); first += kCorners) {
        SD3D6LitVertex* vertices = m_rLists.frameVertices.Take(kCorners);
        if (!vertices)
            return;
        for (int i = 0; i < kCorners; ++i) {
            const SD3D6ShadowSlot::Corner& corner = slot.mesh[first + i];
            vertices[i] = MakeLitVertex(corner.position, corner.normal, corner.texCoord.u, corner.texCoord.v);
        }
        m_rLists.AddBatchItem(
            {SD3D6DrawItem::Kind::ShadowTriangle, static_cast<int16_t>(slot.textureIndex), kCorners, vertices});
    }
}
