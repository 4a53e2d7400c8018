// Hands the pool's slots to the frame's shadow casters, has stale shadows built again, and puts all of
// them into the batch list. Casters are served in the order in which they were registered.
#pragma once

class SCelestialTracks;
class SDrawLists;
class SModelShadows;
class SRendererContext;
struct SD3D6ShadowCaster;
struct SD3D6ShadowSlot;
struct SShadowPool;

class SShadowScheduler {
public:
    // What the scheduler reads, the pool that it hands out, and what builds the shadows.
    struct Parts {
        SRendererContext& context;
        const SCelestialTracks& tracks;
        SModelShadows& builder;
        SShadowPool& shadows;
    };

    SShadowScheduler(const Parts& parts, SDrawLists& lists) : m_Parts(parts), m_rLists(lists) {}

    // The shadow step of the frame, in two. Scheduling needs only the casters, all registered by the object pass,
    // and starts the silhouettes: the earlier it comes, the more of them are filled by the time they are drawn.
    // Emitting puts the slots' meshes into the batch list, after the trees' items and before the sorting.
    void Hunt_ScheduleShadows();
    void Hunt_EmitShadows();
    // The shadow textures that the scheduling started are complete after this: before they are drawn.
    void FinishShadowTextures();
    // Early in the frame, so that what fills the silhouettes is ready by the shadow step.
    void ExpectShadowTextures();

private:
    void KeepFreshShadows();
    int ClaimOwnSlot(const SD3D6ShadowCaster& caster);
    void AttachChildren();
    void ServeCasters();
    void Assign(SD3D6ShadowCaster& caster, int slot);
    void Emit(const SD3D6ShadowSlot& slot);

    Parts m_Parts;
    SDrawLists& m_rLists;
};
