// Tracks, blood and the like: textured quads that lie on the hunt's ground. A ring holds them, so the
// newest replaces the oldest; each is linked to the cell under its centre and drawn as a mesh.
#pragma once

#include "world/device/vertices.h"
#include "world/records/actor_desc.h"
#include "world/records/particles.h"

#include <array>
#include <vector>

class SD3D6Lock;
class SGroundQueries;
class SObjectLinks;
class STextureStore;
class SWorldGrid;

// The mesh that a decal's description points at, with the arrays that the mesh points into.
struct SD3D6DecalMesh : SParticleMesh {
    int16_t entryIndex = 0;
    std::vector<SD3D6LitVertex> ownVertices;
    std::vector<int16_t> ownIndices;
};

class SGroundDecals {
public:
    // What the decals are laid from.
    struct Parts {
        const STextureStore& textures;
        const SWorldGrid& grid;
    };

    // In place of a slot: the next of the ring.
    static constexpr int32_t kNextSlot = -1;
    // The ring starts each new round after the leading decals that have this tag.
    static constexpr int32_t kLastingTag = -1;
    // Beyond the ring, for callers that name their slot.
    static constexpr int kExtraSlots = 32;

    SGroundDecals(const Parts& parts, const SGroundQueries& ground, SObjectLinks& links)
        : m_Parts(parts), m_rGround(ground), m_rLinks(links)
    {
    }

    void CreateRing(int length);
    // Only together with the grid, whose cells still name the decals.
    void Clear();

    // Does nothing for a texture or a slot that does not exist.
    void SetDecal(const ActorDesc& decal, int32_t tag, int32_t slot);

private:
    struct Entry {
        ActorDesc description;
        SD3D6DecalMesh mesh;
    };

    using Quad = std::array<SD3D6LitVertex, 4>;

    int TakeNextSlot();
    Quad LayQuad(const ActorDesc& decal, float halfWidth, float halfDepth) const;
    SVector FindCentre(const Quad& quad, float halfWidth, float halfDepth) const;
    void BuildMesh(const Quad& quad, SD3D6DecalMesh& mesh) const;

    Parts m_Parts;
    const SGroundQueries& m_rGround;
    SObjectLinks& m_rLinks;
    std::vector<Entry> m_aEntries; // never moves during a hunt
    int m_iRingLength = 0;
    int m_iCursor = 0;
};
