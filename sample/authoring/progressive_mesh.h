// Finds the order in which a mesh can lose its vertices with the least change to its shape.
#pragma once

#include "models/fmf/fmf_mesh.h"

namespace authoring {

// Takes a mesh with vertices, faces, face records and texture vertices. Puts them in the order of their
// importance, sets the mesh's counts and records the vertex splits. Raises the entry's low percentage
// where coarser levels would tear cards or facets. Returns each vertex's former index.
std::vector<uint32_t> MakeProgressive(SFMFMeshEntry& entry);

} // namespace authoring
