/*
 * Projects a square picture onto a posed model and, through recursion, onto the objects attached
 * to it. For each model the frames are chosen first, then the receiving groups are marked, the
 * vertices projected, and the covered faces gathered into a decal that the instance takes over.
 * The instance's drawn marks carry the choice of groups from one step to the next, so nothing may
 * change them in between.
 */
#include "world/queries/model_decals.h"

#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "models/model/render_mesh_builder.h"
#include "world/records/actor_desc.h"

#include <algorithm>

namespace {

struct ProjectedVertex {
    QFMTexCoord texCoord;
    float facing = 0.0f; // positive toward the projector
};

// Marks them as drawn.
bool ChooseReceivingGroups(QFMHandle& instance)
{
    // Marks left from before would let FindCoveredFaces take groups that do not accept decals.
    instance.ClearDrawnMarks();
    bool any = false;
    for (int group = 0; group < instance.GetGroupCount(); ++group) {
        if ((instance.GetGroupFlags(group) & kGroupTakesDecals) &&
            !instance.GetModel()->GetGroups()[group].faces.empty()) {
            instance.MarkDrawn(group);
            any = true;
        }
    }
    return any;
}

// Its rows are the square's u and v axes and the direction toward the projector.
SMatrix GetProjectorAxes(const SDecalProjector& projector)
{
    // This must not be zero, which ProjectModelDecal checks. With the projector straight above,
    // the pitch is a quarter turn and the yaw 0, so the spin alone turns the picture.
    const SVector back = projector.from - projector.centre;
    return SMatrix::ObjectRotation(std::atan2(back.y, std::hypot(back.x, back.z)), -std::atan2(back.x, back.z),
                                   projector.spin);
}

std::vector<ProjectedVertex> ProjectVertices(const QFMHandle& instance, const SPlacement& placement,
                                             const SDecalProjector& projector)
{
    const SMatrix axes = GetProjectorAxes(projector);
    // Holds every vertex of the model, so that a face's vertex numbers index it directly.
    std::vector<ProjectedVertex> projected(instance.GetModel()->GetVertexCount());
    for (int i = 0; i < std::ssize(projected); ++i) {
        const SD3D6TransformedVertex vertex = TransformVertex(instance.GetRenderState(), i, placement);
        // The square is one extent across: with an extent of 8, a vertex 2 units along the u axis
        // gets 0.5 + 0.25 = 0.75. Distance along the projection is not limited.
        const SVector offset = (vertex.position - projector.centre) / projector.extent;
        projected[i] = {{0.5f + offset.Dot(axes.GetRow(0)), 0.5f + offset.Dot(axes.GetRow(1))},
                        vertex.normal.Dot(axes.GetRow(2))};
    }
    return projected;
}

bool IsCovered(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c)
{
    const auto overlaps = [&](float QFMTexCoord::*axis) {
        // Compares ranges only: u from 0.9 to 1.4 overlaps, from 1.1 to 1.4 does not. A slanted
        // face near the square's corner can pass without touching it.
        const auto [least, most] = std::minmax({a.texCoord.*axis, b.texCoord.*axis, c.texCoord.*axis});
        return most >= 0.0f && least <= 1.0f;
    };
    // The sum lets a face on a curve stay though one vertex turns away: 0.5, 0.2 and -0.6 still
    // give 0.1.
    return a.facing + b.facing + c.facing >= 0.0f && overlaps(&QFMTexCoord::u) && overlaps(&QFMTexCoord::v);
}

// They still name the model's vertices.
std::vector<QFMFace> FindCoveredFaces(const QFMHandle& instance, const std::vector<ProjectedVertex>& projected)
{
    const QFMObject& model = *instance.GetModel();
    std::vector<QFMFace> covered;
    for (int group = 0; group < instance.GetGroupCount(); ++group) {
        if (!instance.WasDrawn(group))
            continue;
        for (const int16_t face : model.GetGroups()[group].faces) {
            const auto& [a, b, c] = model.GetFaces()[face].vertices;
            if (IsCovered(projected[a], projected[b], projected[c]))
                covered.push_back({{a, b, c}, {projected[a].texCoord, projected[b].texCoord, projected[c].texCoord}});
        }
    }
    return covered;
}

// Gives the decal vertices of its own, in the order of their first use.
void Compact(QFMDecal& decal, int modelVertexCount)
{
    constexpr int16_t kUnused = -1;

    std::vector<int16_t> ownVertexOf(modelVertexCount, kUnused);
    QFMRenderMeshBuilder mesh(decal.faces.size());
    for (QFMFace& face : decal.faces) {
        for (int16_t& vertex : face.vertices) {
            // Faces (7, 3, 9) and (9, 3, 4) become (0, 1, 2) and (2, 1, 3), and the map holds 7,
            // 3, 9, 4.
            if (ownVertexOf[vertex] == kUnused) {
                ownVertexOf[vertex] = static_cast<int16_t>(decal.vertexMap.size());
                decal.vertexMap.push_back(vertex);
            }
            vertex = ownVertexOf[vertex];
        }
        // Only after all three vertices are renumbered, since the mesh is built from the decal's
        // own numbers.
        mesh.AddFace(face);
    }
    decal.mesh = mesh.Finish();
}

void AttachDecal(QFMHandle& instance, const SPlacement& placement, const SDecalProjector& projector)
{
    auto decal = std::make_unique<QFMDecal>();
    decal->texture = projector.texture;
    decal->faces = FindCoveredFaces(instance, ProjectVertices(instance, placement, projector));
    if (decal->faces.empty())
        return;
    Compact(*decal, instance.GetModel()->GetVertexCount());
    instance.AddDecal(std::move(decal));
}

} // namespace

bool ProjectModelDecal(const ModelDecalRequest& request, const SDecalProjector& projector)
{
    // Written as a negation so that a NaN extent is refused too.
    if (!(projector.extent > 0.0f) || projector.from == projector.centre)
        return false;
    QFMHandle* instance = request.object ? request.object->model : nullptr;
    if (!instance || !instance->ChooseFrames(request.blendFrames))
        return false;

    const ActorDesc& object = *request.object;
    const SPlacement placement = PlaceModel(request.parent, object, false);
    // A model that receives nothing still passes the projection on to its children, and the result
    // is still true.
    if (ChooseReceivingGroups(*instance))
        AttachDecal(*instance, placement, projector);

    for (const ActorDesc* child : object.Children()) {
        // Child slots may be null. The depth limit ends the recursion even if objects were
        // attached in a circle.
        if (child && request.depth < ActorDesc::kMaxDepth) {
            // The child's result is ignored, so one without a model does not stop its siblings.
            // The projector stays the same, so one picture runs on across all the parts.
            ProjectModelDecal(
                {child, PlaceOnTag(placement, object, *child, false), request.blendFrames, request.depth + 1},
                projector);
        }
    }
    return true;
}
