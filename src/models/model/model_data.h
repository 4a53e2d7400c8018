// The records of a model. Animation is by vertex: every frame holds the position of every vertex,
// and all frames share one table of faces. A QFMObject owns the records and keeps every index in
// them within range.
#pragma once

#include "core/math/vector.h"

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

// Counts and indices are stored in 16 signed bits.
inline constexpr int kMaxModelCount = std::numeric_limits<int16_t>::max();
inline constexpr int kMaxModelTextLength = 2046;

// The flags of a group, and of its state in an instance.
enum QFMGroupFlag : uint32_t {
    kGroupOutsideCollisionBounds = 0x1, // a collision group that the collision box leaves out
    kGroupShown = 0x2,
    kGroupTextureOverridden = 0x4, // in an instance only
    kGroupMarker = 0x8,            // in neither box; with exactly two faces it has a pose
    kGroupCollision = 0x10,
    kGroupTriangleTest = 0x20, // traces test its triangles rather than the collision box
    kGroupNoMaskTest = 0x40,   // left out of the traces that test a texture's hit mask
    kGroupTakesDecals = 0x80,
    kGroupMarkerTriangle = 0x100, // its first face gives it a pose
    kGroupDrawn = 0x4000,         // in an instance only
};

// In an animation's start flags, and in its state in an instance.
inline constexpr uint32_t kAnimationPlaying = 0x1;

struct QFMTexCoord {
    float u = 0.0f;
    float v = 0.0f;

    bool operator==(const QFMTexCoord&) const = default;
};

// The front of a face is the side to which (b - a) x (c - b) points.
struct QFMFace {
    std::array<int16_t, 3> vertices{};
    std::array<QFMTexCoord, 3> texCoords{};
    int16_t group = 0; // may name no group

    bool operator==(const QFMFace&) const = default;
};

// Where a marker group lies in one frame. SMatrix::ObjectRotation(-pitch, yaw, roll) takes +z along
// the marker's edge and +y to its normal.
struct QFMGroupPose {
    SVector pointA; // the start of the edge, NEGATED: translating by it brings the marker to the origin
    SVector pointB; // the end of the edge, negated likewise
    SVector angles; // pitch, yaw and roll in radians
    float length = 1.0f;

    bool operator==(const QFMGroupPose&) const = default;
};

// Inside out until it has taken in a point.
struct QFMBox {
    static constexpr float kLargest = std::numeric_limits<float>::max();

    SVector minimum{kLargest, kLargest, kLargest};
    SVector maximum{-kLargest, -kLargest, -kLargest};

    bool IsEmpty() const { return minimum.x > maximum.x; }
    // Inline: the shadow bounds take in every corner of every drawn triangle.
    void Include(const SVector& point)
    {
        minimum = {std::min(minimum.x, point.x), std::min(minimum.y, point.y), std::min(minimum.z, point.z)};
        maximum = {std::max(maximum.x, point.x), std::max(maximum.y, point.y), std::max(maximum.z, point.z)};
    }
};

struct QFMFrame {
    uint32_t firstWord = 0; // both words are only carried through loading and saving
    uint32_t secondWord = 0;
    std::string name;
    std::vector<SVector> positions;
    std::vector<SVector> normals;    // by QFMObject::WeldAndComputeNormals
    std::vector<QFMGroupPose> poses; // one a group; this and the boxes by QFMObject::ComputeBounds
    std::vector<uint8_t> visibility; // one a group; 0 hides the group in this frame
    QFMBox bounds;
    QFMBox collisionBounds;
};

struct QFMAnim {
    std::string name;
    uint32_t startFlags = 0;
    uint32_t secondWord = 0;
    std::vector<int16_t> frames;  // in playing order
    std::vector<float> durations; // seconds, one for each entry of `frames`
    float totalDuration = 0.0f;

    int FrameCount() const { return static_cast<int>(frames.size()); }
};

struct QFMSkin {
    std::string name;
    int16_t resource = 0;

    bool operator==(const QFMSkin&) const = default;
};

struct QFMTag {
    uint8_t kind = 0;
    std::string name;
    std::string value;

    bool operator==(const QFMTag&) const = default;
};

// A texture that the skins refer to.
struct QFMResource {
    std::string name;
    uint32_t value = 0;
    int16_t texture = -1; // the renderer's number, once it has loaded the texture
};

struct QFMRenderVertex {
    int32_t vertex = 0;
    float u = 0.0f;
    float v = 0.0f;

    bool operator==(const QFMRenderVertex&) const = default;
};

// Triangles in the form in which they are drawn; QFMRenderMeshBuilder makes one.
struct QFMRenderMesh {
    std::vector<QFMRenderVertex> renderVertices; // distinct, in order of first appearance
    std::vector<int16_t> cornerIndices;          // three a face, into renderVertices

    int FaceCount() const { return static_cast<int>(cornerIndices.size() / 3); }
};

struct QFMDetailLevel {
    int16_t vertexExtent = 0; // the level uses no model vertex from this index on
    QFMRenderMesh mesh;
};

struct QFMGroup {
    std::string name;
    uint32_t flags = 0;
    uint32_t secondWord = 0;
    std::vector<int16_t> faces; // the model's faces that name this group, ascending
    std::vector<QFMSkin> skins;
    std::vector<QFMTag> tags;
    std::vector<int16_t> usedVertices;        // ascending; this and the mesh by QFMObject::ComputeBounds
    QFMRenderMesh mesh;                       // at full detail
    std::vector<QFMDetailLevel> detailLevels; // of imported models only; the coarsest first
};

struct QFMData {
    std::vector<QFMGroup> groups;
    std::vector<QFMFrame> frames;
    std::vector<QFMAnim> animations;
    std::vector<QFMResource> resources;
    std::vector<QFMTag> tags;
    std::vector<QFMFace> faces;
    int vertexCount = 0; // in every frame
};

// Records that make no model.
class QFMError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static void Require(bool condition, const char* problem)
    {
        if (!condition)
            throw QFMError(problem);
    }
};

// Checks every count, index and duration, and fills in what follows from the rest: the groups' face
// lists, the animations' totals and default poses. Throws QFMError.
void CompleteModelData(QFMData& data);
