// Puts meshes, markers and a skeleton together into a model, and bakes the skeleton's movements into
// vertex frames. Lengths are world units in the renderer's space; frame 0 is the model at rest.
//
//     ModelBuilder model;
//     const int neck = model.AddJoint(kRootJoint, {0, 1, 0.5f});
//     model.AddMarker("Normal");
//     model.AddGroup("body", kSolidGroup, trunk + head.BoundTo(neck), "file;deer.stx");
//     model.AddCycle("nod", 8, 2.0f, [&](Pose& pose, float phase) {
//         pose[neck].angles.x = 20 * std::sin(kTwoPi * phase);
//     });
//     model.SaveStream("deer.qfm");
#pragma once

#include "sample/authoring/fmf_writer.h"
#include "sample/authoring/mesh_builder.h"

#include <functional>
#include <string_view>

namespace authoring {

// Pivots at the origin; vertices follow it unless they are bound to another.
inline constexpr int kRootJoint = 0;
// Never moves. A model is drawn by its own marker, so one that follows the root undoes the root's movement.
inline constexpr int kFixedJoint = -1;

// Drawn, hit by traces and marked by decals.
inline constexpr uint32_t kSolidGroup = kGroupShown | kGroupCollision | kGroupTriangleTest | kGroupTakesDecals;

// A joint turns about its pivot, then moves, and takes its children along.
struct JointPose {
    SVector angles; // degrees, as for SVector::Rotate: a pitch raises what lies ahead of the pivot
    SVector offset;
};

// By joint.
using Pose = std::vector<JointPose>;
// Changes the pose of rest into that of a phase from 0 to 1.
using Movement = std::function<void(Pose& pose, float phase)>;

class ModelBuilder {
public:
    int AddJoint(int parent, const SVector& pivot);

    // Returns the group's index. Its first skin is named "default".
    int AddGroup(std::string_view name, uint32_t flags, const Mesh& mesh, std::string_view texture);
    void AddSkin(int group, std::string_view name, std::string_view texture);
    // What hangs on a marker has its origin there, looks along `forward`, and is scaled by its length.
    // A model's own marker, "Normal", says the same of the model.
    int AddMarker(std::string_view name, const SVector& origin = {}, int joint = kRootJoint,
                  const SVector& forward = {0.0f, 0.0f, 1.0f}, const SVector& up = {0.0f, 1.0f, 0.0f});
    void AddTag(std::string_view name, std::string_view value = {});

    // For looping: phase 1 is left out, being phase 0 again.
    void AddCycle(std::string_view name, int frameCount, float seconds, const Movement& movement);
    // For playing once: the last frame is phase 1.
    void AddAction(std::string_view name, int frameCount, float seconds, const Movement& movement);

    // As a file holds it, in a file's axes. Throws QFMError when the model is too large.
    QFMData Build() const;
    // Both throw when the file cannot be written.
    void SaveStream(std::string_view path) const;
    // The format has no tags, and one skin a group.
    void SaveFmf(std::string_view path, DetailRange detail = {}) const;

private:
    struct Joint {
        int parent = kRootJoint;
        SVector pivot;
    };

    struct KeyFrame {
        std::string name;
        Movement movement;
        float phase = 0.0f;
    };

    int AddFaces(std::string_view name, uint32_t flags, const Mesh& mesh);
    void AddAnimation(std::string_view name, int frameCount, int phaseSteps, float seconds, const Movement& movement);
    std::vector<SMatrix> PlaceJoints(const KeyFrame& key) const;
    QFMFrame Bake(const KeyFrame& key) const;

    QFMData m_oData; // without frames
    std::vector<Mesh::Vertex> m_aVertices;
    std::vector<Joint> m_aJoints{Joint{}};
    std::vector<KeyFrame> m_aKeyFrames{KeyFrame{"rest", nullptr}};
};

} // namespace authoring
