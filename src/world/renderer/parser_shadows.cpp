/*
 * Connects the renderer's shadow calls to the code that does the work: free functions for ground
 * tracing, triangles, projection and meshes, and m_pQueries->shadows for textures and updates. The
 * shared state is the shadow pool in m_pParts, whose slots hold the meshes and whose caster
 * records are passed along when a model is measured, counted or projected. Several members bear
 * the name of the free function they call, so the leading :: is needed to keep a call from finding
 * the member itself.
 */
#include "models/model/indexing.h"
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/renderer_parts.h"
#include "world/renderer/world_queries.h"
#include "world/shadows/shadow_ground.h"
#include "world/shadows/shadow_projection.h"

bool SD3D6Parser::SetModelShadow(QFMHandle* instance, bool on)
{
    // A null instance is reported as false and nothing is switched.
    if (instance)
        ::SetModelShadow(*instance, on);
    return instance != nullptr;
}

void SD3D6Parser::UpdateModelShadow(SD3D6ShadowCaster& caster, const SVector& light, SD3D6Lock* workTexture,
                                    SD3D6ShadowSlot& slot, int slotIndex)
{
    m_pQueries->shadows.UpdateModelShadow(caster, light, workTexture, slot, slotIndex);
}

bool SD3D6Parser::TraceShadowToGround(const SVector& point, const SVector& direction, float maxDistanceSquared,
                                      SD3D6ShadowCaster& caster)
{
    return ::TraceShadowToGround(m_pParts->grid, point, direction, maxDistanceSquared, caster);
}

void SD3D6Parser::CollectShadowTriangles(SD3D6ShadowCaster& caster, const SVector&)
{
    ::CollectShadowTriangles(m_pParts->grid, caster);
}

bool SD3D6Parser::SetShadowProjection(SD3D6ShadowCaster& caster, const SVector& light)
{
    return ::SetShadowProjection(caster, light);
}

void SD3D6Parser::BuildShadowMesh(SD3D6ShadowCaster& caster, SD3D6ShadowSlot& slot, float)
{
    ::BuildShadowMesh(m_pParts->grid, caster, slot);
}

void SD3D6Parser::FreeShadowMesh(SD3D6ShadowSlot& slot)
{
    slot.mesh.clear();
}

bool SD3D6Parser::RenderShadowTexture(SD3D6ShadowCaster& caster, SD3D6Lock* workTexture, float depth,
                                      const SMatrix& shadowMatrix)
{
    const SD3D6ShadowSlot* slot = ElementAt(m_pParts->shadows.slots, caster.currentSlot);
    // A caster whose current slot is not in the pool gives false before any rendering is tried.
    return slot && m_pQueries->shadows.RenderShadowTexture(caster, workTexture, *slot, depth, shadowMatrix);
}

void SD3D6Parser::CreateShadowTextures()
{
    m_pQueries->shadows.CreateShadowTextures();
}

void SD3D6Parser::FreeShadowMeshes()
{
    m_pQueries->shadows.FreeShadowMeshes();
}

int16_t* SD3D6Parser::SetShadowIndex(SD3D6ShadowCaster& caster, int index)
{
    return &::SetShadowIndex(caster, index);
}

void SD3D6Parser::GetModelBounds(const SD3D6ShadowCaster& caster, SVector& minimum, SVector& maximum, bool& first)
{
    // The box grows over several calls. While first is true the incoming corners are ignored and
    // an empty box is used; later calls go on from the corners returned before. If one model spans
    // x from 0 to 2 and the next from -1 to 1, the result is -1 to 2.
    QFMBox box = first ? QFMBox{} : QFMBox{minimum, maximum};
    ::GetModelBounds(caster, m_pParts->shadows.casters.GetRecords(), box);
    // A caster that adds nothing to an empty box leaves first true, so the next call still starts
    // afresh and does not take unset corners for real ones.
    if (box.IsEmpty())
        return;
    minimum = box.minimum;
    maximum = box.maximum;
    first = false;
}

void SD3D6Parser::CountModelGeometry(const SD3D6ShadowCaster& caster, int& vertices, int& triangles)
{
    // Counting is a static function and works without a silhouette renderer, unlike the projection
    // below.
    SSilhouetteRenderer::CountModelGeometry(caster, m_pParts->shadows.casters.GetRecords(), vertices, triangles);
}

void SD3D6Parser::ProjectModelGeometry(const SD3D6ShadowCaster& caster, SPoint* points,
                                       std::array<int32_t, 3>* triangles, int& vertexBase, int& triangleBase,
                                       const SMatrix& shadowMatrix, int height, int width)
{
    // Without a silhouette renderer the arrays and both base counters stay as they were, so
    // unchanged counters mean that nothing was added.
    if (const SSilhouetteRenderer* silhouettes = m_pQueries->shadows.GetSilhouettes()) {
        silhouettes->ProjectModelGeometry(caster, m_pParts->shadows.casters.GetRecords(), points, triangles, vertexBase,
                                          triangleBase, shadowMatrix, height, width);
    }
}
