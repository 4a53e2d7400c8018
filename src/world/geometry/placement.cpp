/*
 * Composes the placements that take a model, and what hangs on it, into the world, and carries
 * vertices through them. A parent's placement goes into PlaceModel; the result goes into
 * PlaceChild or PlaceOnTag, whose answer is the parent placement for the child's own PlaceModel.
 * Poses and vertices come from the frames in the instance's render state, where PlaceModel also
 * leaves the marker's pose. Vertices go through in batches of eight or four, and the remainder one
 * by one.
 */
#include "world/geometry/placement.h"

#include "models/instance/model_handle.h"
#include "models/model/model.h"
#include "world/geometry/tag_transform.h"
#include "world/records/actor_desc.h"

#include <cstring>

namespace {

// A weight of exactly 0 in either place means no face, and the child goes to PlaceOnTag instead.
// The index is checked here because PlaceOnFace uses it as it is.
bool SitsOnFace(const ActorDesc& child, const QFMHandle& parent)
{
    return child.parentTagIndex < 0 && child.faceWeightA != 0.0f && child.faceWeightB != 0.0f && child.faceIndex >= 0 &&
           child.faceIndex < parent.GetModel()->GetFaceCount();
}

// The child looks along the face's normal.
SPlacement PlaceOnFace(const SPlacement& model, const QFMHandle& instance, const ActorDesc& child)
{
    const auto& corners = instance.GetModel()->GetFaces()[child.faceIndex].vertices;
    const SVector a = GetBlendedPosition(instance.GetRenderState(), corners[0]);
    const SVector b = GetBlendedPosition(instance.GetRenderState(), corners[1]);
    const SVector c = GetBlendedPosition(instance.GetRenderState(), corners[2]);
    const auto active = GetBlendedPose(instance, instance.GetActiveGroup());
    // The weights blend in turn: faceWeightA from c to b, then faceWeightB from there to a. With
    // both at 0.5 the point is 0.5 a + 0.25 b + 0.25 c.
    return model.Inner(Lerp(Lerp(c, b, child.faceWeightA), a, child.faceWeightB),
                       active ? active->length / instance.GetUnitScale() : 1.0f,
                       BuildUprightBasis((b - a).Cross(c - b)));
}

} // namespace

SMatrix BuildUprightBasis(const SVector& direction)
{
    const SVector forward = direction.Normalized();
    // This is (0, 1, 0) x forward, so it has no y and is at right angles to forward. For a
    // vertical direction it vanishes, and +z takes its place below.
    const SVector level{forward.z, 0.0f, -forward.x};
    const SVector right = level.IsNonZero() ? level.Normalized() : SVector{0.0f, 0.0f, 1.0f};
    SMatrix basis;
    // Vectors are multiplied as rows, so rows 0, 1 and 2 are where +x, +y and +z end up. The
    // direction (0, 0, 2) gives rows (1, 0, 0), (0, 1, 0) and (0, 0, 1), which is no turn at all.
    basis.SetRow(0, right);
    basis.SetRow(1, forward.Cross(right));
    basis.SetRow(2, forward);
    return basis;
}

SPlacement SPlacement::Inner(const SVector& origin, float scale, const SMatrix& turn) const
{
    // The rightmost factor acts first: a point is turned, scaled, then moved, so `origin` is in
    // this space's units and `scale` does not touch it.
    return {world * SMatrix::Translation(origin) * SMatrix::Scaling(scale) * turn, rotation * turn, size * scale};
}

SPlacement PlaceModel(const SPlacement& parent, const ActorDesc& object, bool fixedScale)
{
    const SMatrix turn = GetObjectRotation(object.angles);
    QFMHandle* instance = object.kind == ActorDesc::Kind::Model ? object.model : nullptr;
    const auto pose = instance ? GetBlendedPose(*instance, instance->GetActiveGroup()) : std::nullopt;
    // Without a pose the object's own origin lands on its position, and the attach fields of the
    // render state keep their old values.
    if (!pose)
        return parent.Inner(object.position, object.scale, turn);

    QFMRenderState& state = instance->GetRenderState();
    state.attachPosition = pose->pointA;
    state.attachAngles = pose->angles;
    // Makes the marker as long as the unit scale, times the object's scale. With a unit scale of
    // 10, a length of 50 and a scale of 2 this is 10 / 50 * 2 = 0.4.
    state.attachScale = fixedScale ? object.scale : instance->GetUnitScale() / pose->length * object.scale;

    // The transpose of a rotation is its inverse, so the marker's own turn is undone before the
    // object's is applied.
    SPlacement placement = parent.Inner(object.position, state.attachScale, turn * GetPoseRotation(*pose).Transposed());
    // pointA is the marker's position negated. Adding it before all else brings the marker to the
    // origin, about which turn and scale then work, and so onto object.position. A shift changes
    // neither rotation nor size.
    placement.world = placement.world * SMatrix::Translation(pose->pointA);
    return placement;
}

SPlacement PlaceOnTag(const SPlacement& model, const ActorDesc& object, const ActorDesc& child, bool fixedScale)
{
    const QFMHandle& instance = *object.model;
    const bool named = child.parentTagIndex >= 0;
    const auto pose = GetBlendedPose(instance, named ? child.parentTagIndex : instance.GetActiveGroup());
    if (!pose)
        return model;
    const SVector point = named ? Lerp(pose->pointA, pose->pointB, child.attachmentFraction) : pose->pointA;
    // Points are negated, as in PlaceModel, hence the minus. The factor reverses the division by
    // length there: with a unit scale of 10 and a length of 50 it is 5, and 0.4 * 5 = 2 leaves
    // just the object's scale. A named marker of length 100 would give 4.
    return model.Inner(-point, pose->length / (fixedScale ? object.scale : instance.GetUnitScale()),
                       GetPoseRotation(*pose));
}

SPlacement PlaceChild(const SPlacement& model, const ActorDesc& object, const ActorDesc& child, bool fixedScale)
{
    return SitsOnFace(child, *object.model) ? PlaceOnFace(model, *object.model, child)
                                            : PlaceOnTag(model, object, child, fixedScale);
}

SVector GetBlendedPosition(const QFMRenderState& frames, int vertex)
{
    const SVector& position = frames.frame->positions[vertex];
    return frames.IsBlended() ? Lerp(position, frames.nextFrame->positions[vertex], frames.blend) : position;
}

STransformedVertex TransformVertex(const QFMRenderState& frames, int vertex, const SPlacement& placement)
{
    SVector normal = frames.frame->normals[vertex];
    if (frames.IsBlended())
        normal = Lerp(normal, frames.nextFrame->normals[vertex], frames.blend);
    // The normal takes only the rotation, so scale and translation leave it alone. Halfway between
    // two unit normals at right angles its length is about 0.71.
    return {placement.world.TransformPoint(GetBlendedPosition(frames, vertex)),
            placement.rotation.TransformDirection(normal)};
}

// The helpers below take and give eight lanes only where they are inlined into a function built for
// them, so no call passes such a vector. The compiler warns of it at the end of the file.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

// A vertex in each lane; with eight, the second four lanes do what the first four do.
using Lanes4 = float __attribute__((vector_size(16)));
using Lanes8 = float __attribute__((vector_size(32)));

template <class Lanes>
constexpr int kLaneCount = sizeof(Lanes) / sizeof(float);

// Within each four lanes: 0 to 3 name those of `a`, 4 to 7 those of `b`.
template <int e0, int e1, int e2, int e3, class Lanes>
[[gnu::always_inline]] inline Lanes Shuffle(const Lanes& a, const Lanes& b)
{
    if constexpr (kLaneCount<Lanes> == 4) {
        return __builtin_shufflevector(a, b, e0, e1, e2, e3);
    } else {
        // The built-in counts the lanes of `a` and then those of `b`, which begin at 8 here.
        // Element 5, lane 1 of `b`, becomes 9 for the first half and 13 for the second.
        constexpr auto first = [](int e) { return e < 4 ? e : e + 4; };
        constexpr auto second = [](int e) { return e < 4 ? e + 4 : e + 8; };
        return __builtin_shufflevector(a, b, first(e0), first(e1), first(e2), first(e3), second(e0), second(e1),
                                       second(e2), second(e3));
    }
}

[[gnu::always_inline]] inline Lanes4 LoadFour(const float* from)
{
    Lanes4 lanes;
    // Copying bytes asks for no alignment; vertices of 12 bytes do not all start on a multiple of
    // 16.
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

// Four floats, and with eight lanes the four that lie `stride` floats on.
template <class Lanes, int stride>
[[gnu::always_inline]] inline Lanes LoadRow(const float* from)
{
    if constexpr (kLaneCount<Lanes> == 4)
        return LoadFour(from);
    else
        return __builtin_shufflevector(LoadFour(from), LoadFour(from + stride), 0, 1, 2, 3, 4, 5, 6, 7);
}

template <class Lanes, int stride>
[[gnu::always_inline]] inline void StoreRow(float* to, const Lanes& lanes)
{
    if constexpr (kLaneCount<Lanes> == 4) {
        std::memcpy(to, &lanes, sizeof lanes);
    } else {
        const Lanes4 first = __builtin_shufflevector(lanes, lanes, 0, 1, 2, 3);
        const Lanes4 second = __builtin_shufflevector(lanes, lanes, 4, 5, 6, 7);
        std::memcpy(to, &first, sizeof first);
        std::memcpy(to + stride, &second, sizeof second);
    }
}

template <class Lanes>
[[gnu::always_inline]] inline Lanes Broadcast(float value)
{
    Lanes lanes;
    for (int i = 0; i < kLaneCount<Lanes>; ++i)
        lanes[i] = value;
    return lanes;
}

// Vectors, one a lane, component by component.
template <class Lanes>
struct Spread {
    Lanes x, y, z;
};

// From x y z x y z ..., twelve floats for each four lanes.
template <class Lanes>
[[gnu::always_inline]] inline Spread<Lanes> LoadSpread(const float* from)
{
    constexpr int kStride = 12;
    // For vertices 0 to 3, a is x0 y0 z0 x1, b is y1 z1 x2 y2 and c is z2 x3 y3 z3. With eight
    // lanes the upper halves hold vertices 4 to 7 likewise.
    const Lanes a = LoadRow<Lanes, kStride>(from), b = LoadRow<Lanes, kStride>(from + 4),
                c = LoadRow<Lanes, kStride>(from + 8);
    const Lanes xy = Shuffle<2, 3, 5, 6>(b, c); // x2 y2 x3 y3
    const Lanes yz = Shuffle<1, 2, 4, 5>(a, b); // y0 z0 y1 z1
    return {Shuffle<0, 3, 4, 6>(a, xy), Shuffle<0, 2, 5, 7>(yz, xy), Shuffle<1, 3, 4, 7>(yz, c)};
}

template <class Lanes>
[[gnu::always_inline]] inline Spread<Lanes> Lerp(const Spread<Lanes>& from, const Spread<Lanes>& to,
                                                 const Lanes& fraction)
{
    return {from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction,
            from.z + (to.z - from.z) * fraction};
}

// As vertices of six floats each.
template <class Lanes>
[[gnu::always_inline]] inline void StoreVertices(const Spread<Lanes>& position, const Spread<Lanes>& normal,
                                                 STransformedVertex* vertices)
{
    constexpr int kStride = 24;
    float* to = &vertices->position.x;
    // Low is for vertices 0 and 1, high for 2 and 3. With p for position and n for normal, xyLow
    // is px0 py0 px1 py1, zxLow pz0 nx0 pz1 nx1 and yzLow ny0 nz0 ny1 nz1.
    const Lanes xyLow = Shuffle<0, 4, 1, 5>(position.x, position.y);
    const Lanes xyHigh = Shuffle<2, 6, 3, 7>(position.x, position.y);
    const Lanes zxLow = Shuffle<0, 4, 1, 5>(position.z, normal.x);
    const Lanes zxHigh = Shuffle<2, 6, 3, 7>(position.z, normal.x);
    const Lanes yzLow = Shuffle<0, 4, 1, 5>(normal.y, normal.z);
    const Lanes yzHigh = Shuffle<2, 6, 3, 7>(normal.y, normal.z);
    // The first three rows are px0 py0 pz0 nx0, then ny0 nz0 px1 py1, then pz1 nx1 ny1 nz1:
    // vertices 0 and 1 complete.
    StoreRow<Lanes, kStride>(to, Shuffle<0, 1, 4, 5>(xyLow, zxLow));
    StoreRow<Lanes, kStride>(to + 4, Shuffle<0, 1, 6, 7>(yzLow, xyLow));
    StoreRow<Lanes, kStride>(to + 8, Shuffle<2, 3, 6, 7>(zxLow, yzLow));
    StoreRow<Lanes, kStride>(to + 12, Shuffle<0, 1, 4, 5>(xyHigh, zxHigh));
    StoreRow<Lanes, kStride>(to + 16, Shuffle<0, 1, 6, 7>(yzHigh, xyHigh));
    StoreRow<Lanes, kStride>(to + 20, Shuffle<2, 3, 6, 7>(zxHigh, yzHigh));
}

// A matrix's first three columns, each element in every lane.
template <class Lanes>
struct SpreadMatrix {
    [[gnu::always_inline]] explicit SpreadMatrix(const SMatrix& matrix)
    {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column)
                m[row][column] = Broadcast<Lanes>(matrix.m[row][column]);
        }
    }

    // Each component as SMatrix computes it, in the same order, so that the results are the same to
    // the bit as those of the vector alone.
    [[gnu::always_inline]] Spread<Lanes> TransformDirection(const Spread<Lanes>& v) const
    {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
    [[gnu::always_inline]] Spread<Lanes> TransformPoint(const Spread<Lanes>& v) const
    {
        const Spread<Lanes> direction = TransformDirection(v);
        return {direction.x + m[3][0], direction.y + m[3][1], direction.z + m[3][2]};
    }

    Lanes m[4][3];
};

// From `first` on, as many as fill the lanes; answers where it stopped.
template <class Lanes>
[[gnu::always_inline]] inline std::size_t TransformByLanes(const QFMRenderState& frames, const SPlacement& placement,
                                                           std::span<STransformedVertex> vertices, std::size_t first)
{
    constexpr std::size_t kLanes = kLaneCount<Lanes>, kFloats = 3 * kLanes;
    // Rounds down to whole batches: 23 vertices end at 16 with eight lanes, then at 20 with four.
    // `first` must not exceed the size, or the unsigned difference wraps.
    const std::size_t end = first + (vertices.size() - first) / kLanes * kLanes;
    const SpreadMatrix<Lanes> world(placement.world), turn(placement.rotation);
    // Read as flat floats, three to a vertex, so the chosen frames must hold at least
    // vertices.size() positions and normals.
    const float* positions = &frames.frame->positions.data()->x;
    const float* normals = &frames.frame->normals.data()->x;
    if (!frames.IsBlended()) {
        for (std::size_t i = first; i < end; i += kLanes) {
            const std::size_t at = kFloats / kLanes * i;
            StoreVertices(world.TransformPoint(LoadSpread<Lanes>(positions + at)),
                          turn.TransformDirection(LoadSpread<Lanes>(normals + at)), &vertices[i]);
        }
        return end;
    }
    const float* nextPositions = &frames.nextFrame->positions.data()->x;
    const float* nextNormals = &frames.nextFrame->normals.data()->x;
    const Lanes blend = Broadcast<Lanes>(frames.blend);
    for (std::size_t i = first; i < end; i += kLanes) {
        const std::size_t at = kFloats / kLanes * i;
        const auto position = Lerp(LoadSpread<Lanes>(positions + at), LoadSpread<Lanes>(nextPositions + at), blend);
        const auto normal = Lerp(LoadSpread<Lanes>(normals + at), LoadSpread<Lanes>(nextNormals + at), blend);
        StoreVertices(world.TransformPoint(position), turn.TransformDirection(normal), &vertices[i]);
    }
    return end;
}

std::size_t TransformByFours(const QFMRenderState& frames, const SPlacement& placement,
                             std::span<STransformedVertex> vertices)
{
    return TransformByLanes<Lanes4>(frames, placement, vertices, 0);
}

// Eight at a time, with the three-operand instructions, then four.
[[gnu::target("avx")]] std::size_t TransformByEights(const QFMRenderState& frames, const SPlacement& placement,
                                                     std::span<STransformedVertex> vertices)
{
    // The target names avx but not fma: a fused multiply-add rounds once instead of twice, and the
    // results could then differ from those of TransformVertex.
    const std::size_t done = TransformByLanes<Lanes8>(frames, placement, vertices, 0);
    return TransformByLanes<Lanes4>(frames, placement, vertices, done);
}

} // namespace

// As many at once as the processor's lanes hold; the rest one by one.
void TransformFirstVertices(const QFMRenderState& frames, const SPlacement& placement,
                            std::span<STransformedVertex> vertices)
{
    // The lanes run through whole arrays from a pointer to the first float, which needs vectors
    // and vertices without padding.
    static_assert(sizeof(SVector) == 3 * sizeof(float) && sizeof(STransformedVertex) == 2 * sizeof(SVector));
    // Asked once, on the first call. A processor without AVX cannot execute TransformByEights.
    static const bool hasWideLanes = __builtin_cpu_supports("avx");
    const std::size_t done =
        hasWideLanes ? TransformByEights(frames, placement, vertices) : TransformByFours(frames, placement, vertices);
    for (std::size_t i = done; i < vertices.size(); ++i)
        vertices[i] = TransformVertex(frames, static_cast<int>(i), placement);
}
