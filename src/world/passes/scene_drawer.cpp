#include "world/passes/scene_drawer.h"

#include "world/renderer/renderer_parts.h"

SSceneDrawer::SSceneDrawer(SRendererParts& parts)
    : m_rParts(parts), m_Objects(parts, m_Lists), m_Batched(parts), m_Blended(parts)
{
}

void SSceneDrawer::Reset()
{
    m_Lists.Hunt_ResetDrawLists();
    m_rParts.shadows.casters.Reset();
}

void SSceneDrawer::Sort()
{
    m_Lists.Hunt_SortBatchList();
    m_Lists.Hunt_SortBlendList();
}

void SSceneDrawer::Draw(const SDrawSetting& setting)
{
    DrawBatches(setting);
    DrawBlended(setting);
}
