// Hands the pool's slots to the frame's shadow casters, has stale shadows built again, and puts all of
// them into the batch list. Casters are served in the order in which they were registered.
#pragma once

class SD3D6Parser;
class SDrawLists;
struct SD3D6ShadowCaster;
struct SD3D6ShadowSlot;
struct SRendererParts;

class SShadowScheduler {
public:
    // The renderer builds the shadows.
    SShadowScheduler(SRendererParts& parts, SDrawLists& lists, SD3D6Parser& renderer)
        : m_rParts(parts), m_rLists(lists), m_rRenderer(renderer)
    {
    }

    void Hunt_ScheduleShadows();

private:
    void KeepFreshShadows();
    int ClaimOwnSlot(const SD3D6ShadowCaster& caster);
    void AttachChildren();
    void ServeCasters();
    void Assign(SD3D6ShadowCaster& caster, int slot);
    void Emit(const SD3D6ShadowSlot& slot);

    SRendererParts& m_rParts;
    SDrawLists& m_rLists;
    SD3D6Parser& m_rRenderer;
};
