// The draw lists with the passes that every kind of scene needs: the hunt's world, its view models and
// the model view all collect objects, sort and draw.
#pragma once

#include "world/passes/batched_pass.h"
#include "world/passes/blended_pass.h"
#include "world/passes/object_pass.h"

class SSceneDrawer {
public:
    // Those of its passes. The object pass's pool also holds the casters that a reset forgets.
    struct Parts {
        SObjectPass::Parts objects;
        SBatchedPass::Parts batched;
        SBlendedPass::Parts blended;
    };

    explicit SSceneDrawer(const Parts& parts);

    SDrawLists& GetLists() { return m_Lists; }
    SObjectPass& GetObjectPass() { return m_Objects; }

    // Also forgets the shadow casters, whose vertices lie in the lists' buffers.
    void Reset();
    void Sort();
    void DrawBatches(const SDrawSetting& setting) { m_Batched.Hunt_DrawBatches(m_Lists.GetBatchList(), setting); }
    void DrawBlended(const SDrawSetting& setting) { m_Blended.Hunt_DrawBlended(m_Lists, setting); }
    void Draw(const SDrawSetting& setting = {});
    const platform::Rect& GetOpenWaterArea() const { return m_Blended.GetOpenWaterArea(); }

private:
    SShadowPool& m_rShadows;
    SDrawLists m_Lists;
    SObjectPass m_Objects;
    SBatchedPass m_Batched;
    SBlendedPass m_Blended;
};
