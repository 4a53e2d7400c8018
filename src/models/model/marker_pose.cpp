/*
 * Gives every group a pose in every frame. Each group's marker is chosen once, from the face table
 * and the first frame, and then measured against each frame's positions, so the edge keeps the
 * same two vertices through the whole animation. The groups' face lists must be filled and each
 * frame must already have one pose slot a group, as CompleteModelData leaves them.
 */
#include "models/model/marker_pose.h"

#include "models/model/precise_vector.h"

#include <algorithm>
#include <optional>

namespace {

struct Marker {
    std::array<int16_t, 3> face; // gives the normal
    int16_t edgeStart;
    int16_t edgeEnd;
};

// A quad's edge is the one that its faces share, starting at the end nearer to the first face's tip.
std::optional<Marker> FindQuadEdge(const QFMFace& first, const QFMFace& second, const std::vector<SVector>& positions)
{
    // With faces {0, 1, 2} and {2, 1, 3}, the shared vertices are 1 and 2 and the tip is 0.
    std::vector<int16_t> shared;
    int16_t tip = 0;
    for (const int16_t vertex : first.vertices) {
        if (std::ranges::count(second.vertices, vertex) > 0)
            shared.push_back(vertex);
        else
            tip = vertex;
    }
    // Faces that share fewer than two corners, or all three, have no single common edge.
    if (shared.size() != 2)
        return std::nullopt;

    const auto distanceToTip = [&](int16_t vertex) {
        return QFMPreciseVector::Between(positions[tip], positions[vertex]).Length();
    };
    if (distanceToTip(shared[1]) < distanceToTip(shared[0]))
        std::swap(shared[0], shared[1]);
    return Marker{first.vertices, shared[0], shared[1]};
}

std::optional<Marker> FindMarker(const QFMGroup& group, const QFMData& data)
{
    // This flag wins when a group has both.
    if ((group.flags & kGroupMarkerTriangle) && !group.faces.empty()) {
        const std::array<int16_t, 3>& corners = data.faces[group.faces[0]].vertices;
        return Marker{corners, corners[1], corners[2]};
    }
    if ((group.flags & kGroupMarker) && group.faces.size() == 2)
        return FindQuadEdge(data.faces[group.faces[0]], data.faces[group.faces[1]], data.frames[0].positions);
    return std::nullopt;
}

QFMGroupPose ComputePose(const Marker& marker, const std::vector<SVector>& positions)
{
    const SVector& start = positions[marker.edgeStart];
    const SVector& end = positions[marker.edgeEnd];
    const auto edge = QFMPreciseVector::Between(start, end);
    const auto length = static_cast<float>(edge.Length());
    // The renderer divides by the length.
    if (!std::isnormal(length))
        return {};

    // A face without area has no direction, so +y stands in and the roll stays defined.
    QFMPreciseVector normal = FaceNormal(marker.face, positions);
    if (normal.Length() == 0.0)
        normal = {0.0, 1.0, 0.0};

    // Undo the yaw, then the pitch; what the normal still leans is the roll.
    const double yaw = -std::atan2(edge.x, edge.z);
    const double cosYaw = std::cos(yaw);
    const double sinYaw = std::sin(yaw);
    // The second argument is the edge's horizontal length, never negative but for rounding, so the
    // pitch stays within a quarter turn. An edge (1, 0, 0) gives yaw -pi/2, then atan2(0, 1), a
    // pitch of 0.
    const double pitch = -std::atan2(edge.y, edge.z * cosYaw - edge.x * sinYaw);
    const double normalX = normal.x * cosYaw + normal.z * sinYaw;
    const double normalZ = normal.z * cosYaw - normal.x * sinYaw;
    const double roll = -std::atan2(-normalX, normal.y * std::cos(pitch) + normalZ * std::sin(pitch));
    return {-start, -end, QFMPreciseVector{pitch, yaw, roll}.Rounded(), length};
}

} // namespace

void ComputeMarkerPoses(QFMData& data)
{
    // FindMarker reads the first frame.
    if (data.frames.empty())
        return;
    for (std::size_t group = 0; group < data.groups.size(); ++group) {
        const std::optional<Marker> marker = FindMarker(data.groups[group], data);
        for (QFMFrame& frame : data.frames)
            frame.poses[group] = marker ? ComputePose(*marker, frame.positions) : QFMGroupPose{};
    }
}
