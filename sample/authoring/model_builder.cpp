/*
 * Gathers meshes, joints and movements as they are added, and works out vertex positions when a
 * model is built. Meshes go onto one shared vertex list, and their faces are renumbered to match.
 * Animations are kept as key frames that hold a movement and a phase. Build runs each movement to
 * pose the joints, places every vertex by them and turns the result into a file's axes. What a
 * movement refers to must therefore still exist when the model is built or saved.
 */
#include "sample/authoring/model_builder.h"

#include "models/model/indexing.h"
#include "models/model/model.h"

namespace authoring {
namespace {

// What the renderer's RemapAxes undoes.
SVector ToFileAxes(const SVector& position)
{
    // Right (1, 0, 0) becomes (0, -1, 0), up (0, 1, 0) becomes (0, 0, 1) and forward (0, 0, 1)
    // becomes (1, 0, 0).
    return {position.z, -position.x, position.y};
}

} // namespace

int ModelBuilder::AddJoint(int parent, const SVector& pivot)
{
    // PlaceJoints goes through the joints once, in this order, and needs a parent's placement
    // before its child's.
    QFMError::Require(IsIndexOf(m_aJoints, parent), "a joint's parent must come before it");
    m_aJoints.push_back({parent, pivot});
    return static_cast<int>(m_aJoints.size()) - 1;
}

int ModelBuilder::AddFaces(std::string_view name, uint32_t flags, const Mesh& mesh)
{
    const auto index = static_cast<int16_t>(m_oData.groups.size());
    QFMGroup& group = m_oData.groups.emplace_back();
    group.name = name;
    group.flags = flags;
    for (const Mesh::Triangle& triangle : mesh.triangles) {
        QFMFace face{.texCoords = triangle.texCoords, .group = index};
        // The mesh counts its vertices from 0, so they are shifted by those already present: after
        // 24 vertices, its vertex 2 becomes 26. The count must therefore stay as it was until all
        // faces are done.
        for (int corner = 0; corner < 3; ++corner)
            face.vertices[corner] = static_cast<int16_t>(m_oData.vertexCount + triangle.vertices[corner]);
        m_oData.faces.push_back(face);
    }
    m_aVertices.insert(m_aVertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    m_oData.vertexCount = static_cast<int>(m_aVertices.size());
    return index;
}

int ModelBuilder::AddGroup(std::string_view name, uint32_t flags, const Mesh& mesh, std::string_view texture)
{
    const int group = AddFaces(name, flags, mesh);
    AddSkin(group, "default", texture);
    return group;
}

void ModelBuilder::AddSkin(int group, std::string_view name, std::string_view texture)
{
    // Skins that use the same texture share one resource, so a name is added just the first time.
    if (IndexOfName(m_oData.resources, texture) < 0)
        m_oData.resources.push_back({.name = std::string(texture)});
    const auto resource = static_cast<int16_t>(IndexOfName(m_oData.resources, texture));
    m_oData.groups.at(group).skins.push_back({std::string(name), resource});
}

int ModelBuilder::AddMarker(std::string_view name, const SVector& origin, int joint, const SVector& forward,
                            const SVector& up)
{
    // The tip, then the edge, wound so that the normal is up.
    Mesh marker;
    // With the default directions, the cross product of up (0, 1, 0) and forward (0, 0, 1) is (1,
    // 0, 0), so the tip lies to the right. The second joint keeps a share of 0 and has no effect.
    for (const SVector& offset : {up.Cross(forward), SVector{}, forward})
        marker.vertices.push_back({origin + offset, {joint}});
    marker.triangles.push_back({.vertices = {0, 1, 2}});
    return AddFaces(name, kGroupMarker | kGroupMarkerTriangle, marker);
}

void ModelBuilder::AddTag(std::string_view name, std::string_view value)
{
    m_oData.tags.push_back({0, std::string(name), std::string(value)});
}

void ModelBuilder::AddCycle(std::string_view name, int frameCount, float seconds, const Movement& movement)
{
    // Eight frames are at phases 0, 1/8 and so on to 7/8.
    AddAnimation(name, frameCount, frameCount, seconds, movement);
}

void ModelBuilder::AddAction(std::string_view name, int frameCount, float seconds, const Movement& movement)
{
    // Five frames have four steps between them: 0, 0.25, 0.5, 0.75 and 1. A single frame still
    // gets one step, which avoids dividing 0 by 0, and is at phase 0.
    AddAnimation(name, frameCount, std::max(frameCount - 1, 1), seconds, movement);
}

void ModelBuilder::AddAnimation(std::string_view name, int frameCount, int phaseSteps, float seconds,
                                const Movement& movement)
{
    QFMAnim& animation = m_oData.animations.emplace_back();
    animation.name = name;
    for (int i = 0; i < frameCount; ++i) {
        // Build bakes the key frames in order, so a key's position here is its frame's index. The
        // first animation starts at 1, after the frame of rest.
        animation.frames.push_back(static_cast<int16_t>(m_aKeyFrames.size()));
        animation.durations.push_back(seconds / IntToFloat(frameCount));
        m_aKeyFrames.push_back({animation.name + std::to_string(i), movement, IntToFloat(i) / IntToFloat(phaseSteps)});
    }
}

std::vector<SMatrix> ModelBuilder::PlaceJoints(const KeyFrame& key) const
{
    // All angles and offsets start at zero. The key of rest has no movement, and calling an empty
    // function would throw. A movement must leave an entry for each joint, as the loop below reads
    // them all.
    Pose pose(m_aJoints.size());
    if (key.movement)
        key.movement(pose, key.phase);

    // The root, being its own parent, finds the identity there.
    std::vector<SMatrix> placements(m_aJoints.size());
    for (std::size_t i = 0; i < m_aJoints.size(); ++i) {
        const Joint& joint = m_aJoints[i];
        const SVector angles = pose[i].angles * kRadiansPerDegree;
        // Read from the right: the pivot goes to the origin, the joint turns, the pivot goes back
        // with the offset added, and the parent's placement follows. Without angles and offsets
        // these cancel out, which leaves the model at rest.
        placements[i] = placements[joint.parent] * SMatrix::Translation(joint.pivot + pose[i].offset) *
                        SMatrix::ObjectRotation(angles.x, -angles.y, -angles.z) * SMatrix::Translation(-joint.pivot);
    }
    return placements;
}

QFMFrame ModelBuilder::Bake(const KeyFrame& key) const
{
    const std::vector<SMatrix> placements = PlaceJoints(key);
    QFMFrame frame;
    frame.name = key.name;
    frame.visibility.assign(m_oData.groups.size(), 1);
    const auto place = [&](const SVector& position, int joint) {
        // The fixed joint is tested first because -1 is no index. A binding to any other joint
        // that does not exist throws.
        return joint == kFixedJoint ? position : placements.at(joint).TransformPoint(position);
    };
    for (const auto& [position, binding] : m_aVertices) {
        const SVector first = place(position, binding.joint), second = place(position, binding.secondJoint);
        // Each joint moves the whole vertex, and the share then picks a point between the two
        // results: 0.25 is a quarter of the way to the second. The order is that of the shared
        // list, which the faces index.
        frame.positions.push_back(ToFileAxes(Lerp(first, second, binding.secondShare)));
    }
    return frame;
}

QFMData ModelBuilder::Build() const
{
    // Frames go into a copy, so the builder can be added to and built again. Every build runs the
    // movements anew.
    QFMData data = m_oData;
    for (const KeyFrame& key : m_aKeyFrames)
        data.frames.push_back(Bake(key));
    CompleteModelData(data);
    return data;
}

void ModelBuilder::SaveStream(std::string_view path) const
{
    if (!QFMObject(Build()).Save(path))
        throw QFMError("cannot write " + std::string(path));
}

void ModelBuilder::SaveFmf(std::string_view path, DetailRange detail) const
{
    WriteFmf(MakeFmf(Build(), detail), path);
}

} // namespace authoring
