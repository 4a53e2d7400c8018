/*
 * Ties the draw lists to the passes that fill and draw them; a frame resets, collects, sorts and
 * then draws.
 */
#include "world/passes/scene_drawer.h"

#include "world/shadows/shadow_pool.h"

SSceneDrawer::SSceneDrawer(const Parts& parts)
    : m_rShadows(parts.objects.shadows), m_Objects(parts.objects, m_Lists), m_Batched(parts.batched),
      m_Blended(parts.blended)
{
}

void SSceneDrawer::Reset()
{
    m_Lists.Hunt_ResetDrawLists();
    m_rShadows.casters.Reset();
}

void SSceneDrawer::Sort()
{
    m_Lists.Hunt_SortBatchList();
    m_Lists.Hunt_SortBlendList();
}

void SSceneDrawer::Draw(const SDrawSetting& setting)
{
    // Batches come first, so that the blended items mix with what they drew.
    DrawBatches(setting);
    DrawBlended(setting);
}
