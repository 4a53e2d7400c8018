#include "world/passes/shadow_scheduler.h"

#include "world/passes/draw_lists.h"
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/renderer_parts.h"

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
    const SStageTimer timer(m_rParts.context, SRenderStage::Shadows);
    KeepFreshShadows();
    AttachChildren();
    ServeCasters();
    for (const SD3D6ShadowCaster& caster : m_rParts.shadows.casters.GetRecords()) {
        if (caster.currentSlot >= 0)
            Emit(m_rParts.shadows.slots[caster.currentSlot]);
    }
}

void SShadowScheduler::KeepFreshShadows()
{
    SShadowPool& pool = m_rParts.shadows;
    for (SD3D6ShadowSlot& slot : pool.slots) {
        if (slot.state == State::InUse)
            slot.state = State::ToRelease;
    }
    for (SD3D6ShadowCaster& caster : pool.casters.GetRecords())
        Assign(caster, ClaimOwnSlot(caster));
    for (SD3D6ShadowSlot& slot : pool.slots) {
        if (slot.state == State::ToRelease) {
            m_rRenderer.FreeShadowMesh(slot);
            slot.state = State::Free;
        }
    }
}

// The slots say whose they are. The number in the instance cannot be trusted: its slot may have gone to
// another caster while it was out of sight, and another caster may share the instance.
int SShadowScheduler::ClaimOwnSlot(const SD3D6ShadowCaster& caster)
{
    const uint32_t now = platform::Ticks();
    for (int index = 0; index < SShadowPool::kSlotCount; ++index) {
        SD3D6ShadowSlot& slot = m_rParts.shadows.slots[index];
        if (slot.state == State::ToRelease && slot.owner == AsOwner(caster) &&
            now - slot.updateTime <= GetRefreshLimit(caster)) {
            slot.state = State::InUse;
            return index;
        }
    }
    return kNoShadowSlot;
}

void SShadowScheduler::AttachChildren()
{
    const std::span<SD3D6ShadowCaster> casters = m_rParts.shadows.casters.GetRecords();
    for (SD3D6ShadowCaster& caster : casters) {
        caster.attached.clear();
        for (const ActorDesc* object : caster.object->Children()) {
            const auto child = std::ranges::find(casters, object, &SD3D6ShadowCaster::object);
            caster.attached.push_back(child == casters.end() ? -1 : static_cast<int>(child - casters.begin()));
            if (child != casters.end())
                Assign(*child, kShadowedWithParent);
        }
    }
}

void SShadowScheduler::ServeCasters()
{
    SShadowPool& pool = m_rParts.shadows;
    int index = 0;
    for (SD3D6ShadowCaster& caster : pool.casters.GetRecords()) {
        if (caster.currentSlot != kNoShadowSlot)
            continue;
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
        m_rRenderer.UpdateModelShadow(caster, m_rParts.tracks.GetLightDirection(), workTexture, slot, index);
        slot.owner = AsOwner(caster);
        slot.updateTime = platform::Ticks();
        slot.viewDirection = caster.viewDirection;
        slot.cameraPosition = caster.cameraPosition;
    }
}

void SShadowScheduler::Assign(SD3D6ShadowCaster& caster, int slot)
{
    caster.currentSlot = slot;
    m_rRenderer.SetShadowIndex(caster, slot);
}

void SShadowScheduler::Emit(const SD3D6ShadowSlot& slot)
{
    constexpr int kCorners = SDrawLists::kTriangleVertices;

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
