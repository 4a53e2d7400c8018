#include "world/renderer/world_queries.h"

#include "world/renderer/renderer_parts.h"

SWorldQueries::SWorldQueries(SRendererParts& parts)
    : ground(parts.grid), trees(parts.grid, parts.treeKinds), links(parts), tracer(parts), decals(parts, ground, links),
      shadows(parts), m_rParts(parts)
{
}

void SWorldQueries::BeginHunt()
{
    decals.CreateRing(m_rParts.settings.hunt.overlayPersistence);
    shadows.BeginHunt();
}

void SWorldQueries::EndSession()
{
    decals.Clear();
    shadows.EndSession();
}
