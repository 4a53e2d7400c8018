/*
 * Checks a model's records and derives the fields that follow from them. Later code indexes
 * frames, faces and groups without checks of its own, relying on what is refused here. The first
 * broken rule throws and ends the work, which can leave the records partly completed.
 */
#include "models/model/model_data.h"

#include "models/model/indexing.h"
#include "models/model/render_mesh_builder.h"

#include <numeric>

namespace {

constexpr auto Require = QFMError::Require;

template <class... Arrays>
void RequireCountsFit(const Arrays&... arrays)
{
    Require(((std::ssize(arrays) <= kMaxModelCount) && ...), "a count is too large");
}

void RequireTextFits(const std::string& text)
{
    Require(std::ssize(text) <= kMaxModelTextLength, "a text is too long");
}

void CheckTags(const std::vector<QFMTag>& tags)
{
    for (const QFMTag& tag : tags) {
        RequireTextFits(tag.name);
        RequireTextFits(tag.value);
    }
}

void CompleteFrame(QFMFrame& frame, const QFMData& data)
{
    RequireTextFits(frame.name);
    // Together with the check of the faces' vertices, this lets a face's corners index any frame's
    // positions directly.
    Require(std::ssize(frame.positions) == data.vertexCount, "a frame has the wrong number of vertices");
    Require(frame.visibility.size() == data.groups.size(), "a frame has the wrong number of groups");
    frame.poses.assign(data.groups.size(), QFMGroupPose{});
}

void CompleteAnimation(QFMAnim& animation, const QFMData& data)
{
    RequireTextFits(animation.name);
    RequireCountsFit(animation.frames);
    Require(animation.durations.size() == animation.frames.size(), "an animation lacks durations");
    for (const int16_t frame : animation.frames)
        Require(IsIndexOf(data.frames, frame), "an animation names a frame that does not exist");
    // A NaN fails this comparison too, so it is refused like a negative duration.
    for (const float duration : animation.durations)
        Require(duration >= 0.0f, "an animation has a duration below zero");

    const float total = std::accumulate(animation.durations.begin(), animation.durations.end(), 0.0f);
    // An animation without frames is allowed and has a total of 0. With frames, durations {0, 0.5}
    // pass, while {0, 0} fail, as do values whose sum overflows to infinity.
    Require(animation.frames.empty() || (total > 0.0f && std::isfinite(total)), "an animation has no usable length");
    animation.totalDuration = total;
}

void ListGroupFaces(QFMData& data)
{
    // Emptied first, so that completing the same data again does not list a face twice.
    for (QFMGroup& group : data.groups)
        group.faces.clear();
    for (int i = 0; i < std::ssize(data.faces); ++i) {
        const QFMFace& face = data.faces[i];
        for (const int16_t vertex : face.vertices)
            Require(vertex >= 0 && vertex < data.vertexCount, "a face names a vertex that does not exist");
        // A face whose group is out of range, such as -1, stays in the model's table but joins no
        // group's list.
        if (QFMGroup* group = ElementAt(data.groups, face.group))
            group->faces.push_back(static_cast<int16_t>(i));
    }
}

void CheckGroup(const QFMGroup& group, const QFMData& data)
{
    RequireTextFits(group.name);
    RequireCountsFit(group.skins, group.tags);
    CheckTags(group.tags);
    for (const QFMSkin& skin : group.skins) {
        RequireTextFits(skin.name);
        Require(IsIndexOf(data.resources, skin.resource), "a skin names a texture that does not exist");
    }
    // Only a group this large can outgrow its corner indices. Trying it now means that preparing the
    // model cannot fail later.
    if (3 * std::ssize(group.faces) > kMaxModelCount) {
        // A group of 10922 faces has 32766 corners and skips the trial; one of 10923 has 32769 and
        // takes it. The trial mesh itself is thrown away.
        QFMRenderMeshBuilder trial(group.faces.size());
        for (const int16_t face : group.faces)
            trial.AddFace(data.faces[face]);
    }
}

} // namespace

void CompleteModelData(QFMData& data)
{
    Require(data.vertexCount >= 0 && data.vertexCount <= kMaxModelCount, "the vertex count is out of range");
    // The counts come before the loops below, because ListGroupFaces narrows face numbers to 16
    // bits.
    RequireCountsFit(data.groups, data.frames, data.animations, data.resources, data.tags, data.faces);
    CheckTags(data.tags);
    for (const QFMResource& resource : data.resources)
        RequireTextFits(resource.name);
    for (QFMFrame& frame : data.frames)
        CompleteFrame(frame, data);
    for (QFMAnim& animation : data.animations)
        CompleteAnimation(animation, data);
    // CheckGroup reads the face lists, so they must be built before it runs.
    ListGroupFaces(data);
    for (const QFMGroup& group : data.groups)
        CheckGroup(group, data);
}
