/*
 * Binds the ground, tree, link and trace helpers to one set of parts; the session hooks do
 * nothing.
 */
#include "world/queries/world_queries.h"

#include "world/renderer/renderer_parts.h"

SWorldQueries::SWorldQueries(SRendererParts& parts)
    : ground(parts.grid), trees(parts.grid, parts.treeKinds), links(parts), tracer(parts)
{
}

void SWorldQueries::BeginHunt() {}

void SWorldQueries::EndSession() {}
