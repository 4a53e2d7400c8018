/*
 * Wires the query objects to the renderer's parts and passes the session's steps on to decals and
 * shadows. The decals are built from ground and links, so those two must stay declared before them
 * in the class.
 */
#include "world/renderer/world_queries.h"

#include "world/renderer/renderer_parts.h"

SWorldQueries::SWorldQueries(SRendererParts& parts)
    : ground(parts.grid), trees(parts.grid, parts.treeKinds), links({parts.grid, parts.sceneItems, parts.state}),
      tracer({parts.context, parts.state, parts.settings, parts.camera, parts.grid, parts.treeKinds, parts.textures}),
      decals({parts.textures, parts.grid}, ground, links),
      shadows({parts.context, parts.settings, parts.state, parts.grid, parts.textures, parts.shadows}), m_rParts(parts)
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
