/*
 * Builds the draw items of one particle system, as standing sprites, quads or a ready mesh, by its
 * sub-kind. For quads and meshes, a texture that is not translucent gives a single batch item for
 * the whole system, while a translucent one gives a blend item for each particle or triangle, so
 * that they can be sorted by depth; sprites come only in the translucent form. When the frame's
 * buffers are full, items are left out without changing the result, which tells the caller whether
 * to draw the children.
 */
#include "world/passes/particle_items.h"

#include "world/geometry/tag_transform.h"
#include "world/passes/object_collector.h"
#include "world/records/particles.h"
#include "world/scene/scene_lights.h"

namespace {

using Kind = SD3D6DrawItem::Kind;
constexpr int kQuadVertices = SDrawLists::kQuadVertices;

// The texture coordinates stay clear of the picture's border.
constexpr struct {
    // Corners lie one unit from the centre along each axis, so a particle's size is half the edge:
    // size 5 under a parent size of 2 gives a quad 20 wide.
    SVector offset;
    float u, v;
} kQuadCorners[kQuadVertices] = {
    {{1, 1, 0}, 0.005f, 0.005f},
    {{1, -1, 0}, 0.005f, 0.995f},
    {{-1, 1, 0}, 0.995f, 0.005f},
    {{-1, -1, 0}, 0.995f, 0.995f},
};

// The description holds untyped data, so the caller must name the type that belongs to the
// sub-kind; another one would be read with the wrong layout.
template <class Particle>
std::span<const Particle> GetParticles(const ActorDesc& object)
{
    return {static_cast<const Particle*>(object.particleData), static_cast<std::size_t>(object.particleCount)};
}

SVector GetCentre(const SObjectCollector& collector, const SVector& offset)
{
    return collector.context.parent.world.TransformPoint(offset + collector.object.position);
}

void CollectSprites(const SObjectCollector& collector)
{
    const int16_t texture = collector.object.textureIndex;
    if (!collector.IsTranslucent(texture))
        return;
    for (const SParticle& particle : GetParticles<SParticle>(collector.object)) {
        const SVector foot = GetCentre(collector, particle.offset);
        const float size = particle.size * collector.context.parent.size;
        // The size is half the height: with 10 the sprite stands 20 high from its foot, and is
        // sorted by its middle, 10 above.
        const SD3D6Sprite* sprite =
            collector.lists.sprites.Append(SD3D6Sprite::Standing(foot, collector.context.view.right * size, 2 * size));
        if (sprite)
            collector.AddBlendItem({Kind::SpriteUpper, texture, kQuadVertices, sprite}, foot + SVector{0, size, 0});
    }
}

// `getTurn` gives the rotation of each particle's quad.
template <class Particle, class GetTurn>
void CollectQuads(const SObjectCollector& collector, GetTurn getTurn)
{
    const ActorDesc& object = collector.object;
    const int vertexCount = object.particleCount * kQuadVertices;
    // Room for the whole system is taken at once, so either every quad is built or none: 10
    // particles need 40 vertices.
    SD3D6LitVertex* quad = collector.lists.frameVertices.Take(vertexCount);
    if (!quad)
        return;

    const bool translucent = collector.IsTranslucent(object.textureIndex);
    // The item holds just the pointer, so it may be added before the loop fills the vertices.
    if (!translucent)
        collector.lists.AddBatchItem({Kind::Quads, object.textureIndex, vertexCount, quad});

    for (const Particle& particle : GetParticles<Particle>(object)) {
        // A matrix returned by value lives as long as this reference, so getTurn may return either
        // a value or a reference.
        const SMatrix& turn = getTurn(particle);
        const SVector centre = GetCentre(collector, particle.offset);
        const float size = particle.size * collector.context.parent.size;
        for (int i = 0; i < kQuadVertices; ++i) {
            const auto& corner = kQuadCorners[i];
            quad[i] = MakeLitVertex(centre + turn.TransformDirection(corner.offset) * size,
                                    collector.parts.lights.GetLightVector(), corner.u, corner.v);
            quad[i].color = object.color;
        }
        if (translucent)
            collector.AddBlendItem({Kind::Quads, object.textureIndex, kQuadVertices, quad}, centre);
        quad += kQuadVertices;
    }
}

void CollectParallelQuads(const SObjectCollector& collector, const SMatrix& turn)
{
    CollectQuads<SParticle>(collector, [&turn](const SParticle&) -> const SMatrix& { return turn; });
}

bool CollectMesh(const SObjectCollector& collector, const SParticleMesh& mesh)
{
    if (mesh.triangleCount < 1 || !mesh.vertices || !mesh.indices)
        return false;

    const int16_t texture = collector.object.textureIndex;
    const int cornerCount = mesh.triangleCount * SDrawLists::kTriangleVertices;
    if (!collector.IsTranslucent(texture)) {
        // The item points at the mesh itself, not at a copy, so the mesh has to last until the
        // batches are drawn.
        collector.lists.AddBatchItem({Kind::ParticleMesh, texture, cornerCount, &mesh});
        return true;
    }
    for (const int16_t* corner = mesh.indices; corner < mesh.indices + cornerCount; corner += 3)
        collector.AddBlendedTriangle(texture, mesh.vertices[corner[0]], mesh.vertices[corner[1]],
                                     mesh.vertices[corner[2]]);
    return true;
}

} // namespace

bool CollectParticles(const SObjectCollector& collector)
{
    const ActorDesc& object = collector.object;
    if (object.textureIndex < 0 || !object.particleData)
        return false;
    // A ground decal keeps another value in its particle count.
    if (object.subKind == ActorDesc::Mesh)
        return CollectMesh(collector, *static_cast<const SParticleMesh*>(object.particleData));
    if (object.particleCount < 1)
        return false;

    const SMatrix& parentTurn = collector.context.parent.rotation;
    const SVector& camera = collector.context.view.angles;
    switch (object.subKind) {
    case ActorDesc::UprightSprites: CollectSprites(collector); return true;
    case ActorDesc::OrientedQuads:
        CollectParallelQuads(collector, parentTurn * GetObjectRotation(object.angles));
        return true;
    case ActorDesc::FacingQuads:
        // The parent's rotation is left out, since these quads follow the camera's angles alone.
        CollectParallelQuads(collector, GetObjectRotation({camera.x, camera.y, -camera.z}));
        return true;
    case ActorDesc::TumblingQuads:
        CollectQuads<STumblingParticle>(collector, [&parentTurn](const STumblingParticle& particle) {
            return parentTurn * GetObjectRotation(particle.angles);
        });
        return true;
    default: return false;
    }
}
