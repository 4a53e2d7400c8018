/*
 * Makes the deer, their mounted heads, their antlers and the marks of wounds, all from lofted
 * shapes and painted textures. MakeDeer joins the parts into one mesh bound to a skeleton and adds
 * the movements, each a function that sets joint angles for a phase. MakeMount reuses the neck and
 * head without a skeleton. Antlers are separate models, built around their own origin, and both
 * kinds of deer model carry markers for them. The Joint values tie everything together: the meshes
 * are bound by them and the poses index by them, so they must match the order in which AddSkeleton
 * adds the joints.
 */
#include "sample/data/game_folder.h"
#include "sample/data/models/models.h"
#include "sample/data/texture_looks.h"
#include "sample/data/tools/noise.h"
#include "sample/data/tools/painter.h"

#include <cmath>

namespace sample {
namespace {

using namespace authoring;

// In the order in which AddSkeleton adds them. Each leg has a lower joint after its upper one.
enum Joint {
    // Numbering starts at 1, after the root. The steps of 2 leave room for the lower joints, so
    // the right fore leg has 4 and 5, the right hind leg 6 and 7, and the left legs 8 to 11.
    kNeck = 1,
    kHead,
    kTail,
    kForeRight,
    kHindRight = kForeRight + 2,
    kForeLeft = kHindRight + 2,
    kHindLeft = kForeLeft + 2
};

// Also the point about which MakeMount leans the neck.
constexpr SVector kNeckBase{0, 0.9f, 0.4f};
constexpr SVector kPoll{0, 1.33f, 0.71f};
constexpr SVector kAntlerBase{0.035f, 1.425f, 0.75f};
constexpr int kFewestPoints = 3, kMostPoints = 6;

// The hide is a picture of five strips side by side, each of which wraps one kind of part.
enum class Strip { Trunk, Neck, Head, Leg, Flap };
constexpr float kStripCount = 5;

// Squeezes the mesh's own texture coordinates into one strip, with a margin on either side so that
// the neighbouring strip doesn't bleed in. For Leg, the fourth strip, u runs from 0.608 to 0.792.
// Coordinates narrowed beforehand stay narrowed, which the eyes and the mount's shoulders make use
// of.
Mesh Wrapped(const Mesh& mesh, Strip strip)
{
    const auto left = static_cast<float>(strip);
    return mesh.MappedTo({(left + 0.04f) / kStripCount, 0.01f}, {(left + 0.96f) / kStripCount, 0.99f});
}

// `under` runs from 0 on the top to 1 on the underside, and `along` from one end to the other.
Color HideColor(Strip strip, float under, float along, const Color& coat)
{
    constexpr Color kPale = 0xE9E2D2, kDark = 0x17120E;
    const Color fur = coat.Times(0.8f + 0.3f * Ease(0, 0.45f, under));
    switch (strip) {
    case Strip::Trunk:
        // The pale belly fades out toward the chest. The second term is the pale rump, since Trunk
        // is lofted from the tail forward.
        return Mix(fur, kPale, Ease(0.68f, 0.85f, under) * Ease(0.95f, 0.7f, along) + Ease(0.06f, 0.02f, along));
    case Strip::Neck:
        return Mix(fur, kPale, Ease(0.35f, 0.2f, under) * Ease(0.62f, 0.72f, along) * Ease(0.98f, 0.88f, along));
    case Strip::Head: {
        // The underside, a band around the muzzle and a ring about the eye. The strip is
        // symmetrical, so the one spot at (0.33, 0.36) shows on both sides of the head.
        const float pale = Ease(0.7f, 0.85f, under) + Ease(0.72f, 0.77f, along) +
                           Ease(0.13f, 0.07f, std::hypot(under - 0.33f, along - 0.36f));
        // The dark nose is laid over the pale muzzle, so it has to be mixed in last.
        return Mix(Mix(fur, kPale, pale), kDark, Ease(0.83f, 0.87f, along) * Ease(0.8f, 0.7f, under));
    }
    // The last part of the strip is the hoof.
    case Strip::Leg: return Mix(coat.Times(1.05f - 0.25f * along), kDark, Ease(0.92f, 0.94f, along));
    case Strip::Flap: break;
    }
    return Mix(Mix(fur, kPale, Ease(0.55f, 0.75f, under)), kDark, 0.6f * Ease(0.85f, 1, along));
}

Picture PaintHide(const Color& coat)
{
    return Painter(256, 256)
        .Shade([&](float u, float v) {
            // Folds each strip about its middle, so both of its edges show the underside and the
            // seam of a loft matches. At u = 0.7 the strip is 3 and `under` is 0; toward either
            // edge `under` rises to 1.
            const float strip = std::floor(u * kStripCount), under = std::abs(2 * (u * kStripCount - strip) - 1);
            return HideColor(static_cast<Strip>(strip), under, v, coat)
                .Times(1 + 0.07f * Fractal(u * 90, v * 30, 2, 1));
        })
        .Finish();
}

void AddSkeleton(ModelBuilder& model)
{
    // The inner call runs first, so each parent gets its number before its child. The legs on the
    // +x side, the right, come before the left ones, as Joint expects.
    model.AddJoint(model.AddJoint(kRootJoint, kNeckBase), kPoll);
    model.AddJoint(kRootJoint, {0, 0.97f, -0.6f});
    for (const float side : {0.1f, -0.1f}) {
        model.AddJoint(model.AddJoint(kRootJoint, {side, 0.78f, 0.34f}), {side, 0.4f, 0.34f});
        model.AddJoint(model.AddJoint(kRootJoint, {side, 0.82f, -0.42f}), {side, 0.44f, -0.57f});
    }
}

Mesh Trunk()
{
    return Wrapped(Loft({{{0, 0.86f, -0.65f}},
                         {{0, 0.85f, -0.61f}, 0.11f, 0.13f},
                         {{0, 0.83f, -0.46f}, 0.175f, 0.205f},
                         {{0, 0.81f, -0.22f}, 0.175f, 0.2f},
                         {{0, 0.78f, 0.05f}, 0.195f, 0.225f},
                         {{0, 0.79f, 0.3f}, 0.17f, 0.235f},
                         {{0, 0.81f, 0.47f}, 0.125f, 0.18f},
                         {{0, 0.82f, 0.56f}}},
                        12),
                   Strip::Trunk);
}

// Bound wholly to the tail's joint, so it swings as one stiff piece.
Mesh Tail()
{
    return Wrapped(Loft({{{0, 0.97f, -0.56f}, 0.03f, 0.02f, {kTail}},
                         {{0, 0.93f, -0.68f}, 0.055f, 0.025f, {kTail}},
                         {{0, 0.82f, -0.73f}, 0.05f, 0.02f, {kTail}},
                         {{0, 0.7f, -0.73f}, 0, 0, {kTail}}},
                        6),
                   Strip::Flap);
}

Mesh RightLegs()
{
    // The rings run from the hip or shoulder down to the ground at height 0. Those above the knee
    // follow the upper joint and those below it the lower one, while the knee's ring is shared
    // half and half so that the bend stays smooth. The first ring keeps the binding it came with.
    // A leg therefore needs its knee or hock as the fourth ring, at about the height of its lower
    // joint.
    const auto leg = [](int upper, std::vector<Ring> rings) {
        constexpr size_t kKnee = 3;
        for (size_t i = 1; i < rings.size(); ++i)
            rings[i].binding = i == kKnee ? Binding{upper, upper + 1, 0.5f} : Binding{i < kKnee ? upper : upper + 1};
        return Wrapped(Loft(rings, 7), Strip::Leg);
    };
    return leg(kForeRight, {{{0.09f, 0.95f, 0.35f}, 0.04f, 0.08f},
                            {{0.12f, 0.72f, 0.33f}, 0.058f, 0.1f},
                            {{0.11f, 0.55f, 0.325f}, 0.036f, 0.05f},
                            {{0.1f, 0.4f, 0.34f}, 0.025f, 0.03f},
                            {{0.1f, 0.3f, 0.335f}, 0.017f, 0.02f},
                            {{0.1f, 0.08f, 0.33f}, 0.019f, 0.022f},
                            {{0.1f, 0, 0.35f}, 0.024f, 0.034f}}) +
           leg(kHindRight, {{{0.09f, 0.98f, -0.44f}, 0.05f, 0.11f},
                            {{0.12f, 0.76f, -0.42f}, 0.075f, 0.17f},
                            {{0.115f, 0.57f, -0.49f}, 0.04f, 0.07f},
                            {{0.11f, 0.44f, -0.58f}, 0.025f, 0.038f},
                            {{0.11f, 0.33f, -0.575f}, 0.017f, 0.023f},
                            {{0.11f, 0.08f, -0.555f}, 0.019f, 0.022f},
                            {{0.11f, 0, -0.53f}, 0.024f, 0.034f}});
}

// Only the neck takes the width; the head is the same for all deer. The neck's lowest ring stays
// with the root and its top ring goes with the head, so the skin stretches between them when the
// neck bends.
Mesh NeckAndHead(float neckWidth)
{
    const auto neck = [&](SVector at, float radius, Binding binding) {
        return Ring{at, radius * neckWidth * 0.82f, radius * neckWidth, binding};
    };
    Mesh mesh = Wrapped(
        Loft({neck({0, 0.8f, 0.35f}, 0.16f, {kRootJoint}), neck({0, 0.98f, 0.48f}, 0.14f, {kNeck, kRootJoint, 0.35f}),
              neck({0, 1.12f, 0.59f}, 0.1f, {kNeck}), neck({0, 1.25f, 0.67f}, 0.08f, {kNeck}),
              neck({0, 1.36f, 0.72f}, 0.062f, {kHead})},
             10),
        Strip::Neck);

    const Mesh skull = Wrapped(Loft({{{0, 1.365f, 0.64f}},
                                     {{0, 1.36f, 0.68f}, 0.06f, 0.062f},
                                     {{0, 1.35f, 0.76f}, 0.073f, 0.083f},
                                     {{0, 1.335f, 0.83f}, 0.055f, 0.066f},
                                     {{0, 1.31f, 0.9f}, 0.037f, 0.046f},
                                     {{0, 1.292f, 0.97f}, 0.031f, 0.036f},
                                     {{0, 1.29f, 0.995f}}},
                                    10),
                               Strip::Head);
    // Modelled upright at the origin, then turned, tilted outward and moved to the side of the
    // head. The rightmost matrix acts first.
    const Mesh ear = Wrapped(Loft({{{0, 0, 0}, 0.015f, 0.012f},
                                   {{0, 0.06f, 0}, 0.038f, 0.014f},
                                   {{0, 0.115f, 0}, 0.032f, 0.01f},
                                   {{0, 0.17f, 0}}},
                                  6),
                             Strip::Flap)
                         .Transformed(SMatrix::Translation({0.045f, 1.39f, 0.69f}) * SMatrix::RotationZ(0.95f) *
                                      SMatrix::RotationY(kPi));
    // It takes its colour from the hooves.
    const Mesh eye =
        Wrapped(Ellipsoid({0.057f, 1.372f, 0.795f}, {0.012f, 0.012f, 0.016f}, 6).MappedTo({0.5f, 0.98f}, {0.5f, 0.98f}),
                Strip::Leg);
    // The parentheses matter: only the skull, ears and eyes are bound to the head, and the neck
    // keeps its blended bindings.
    return mesh += (skull + ear + ear.Mirrored() + eye + eye.Mirrored()).BoundTo(kHead);
}

// Repeats after each whole phase, also for negative ones. The cycles multiply the phase by whole
// numbers only, so their last pose runs into their first without a jump.
float Wave(float phase)
{
    return std::sin(kTwoPi * phase);
}

void Breathe(Pose& pose, float phase)
{
    // Added, not set, so that Graze can lay breathing over its own neck angle. Graze must
    // therefore call this after setting the neck.
    pose[kNeck].angles.x += 1.5f * Wave(phase);
    pose[kTail].angles.y = 12 * Wave(2 * phase);
}

// A leg folds while it swings forward: a fore leg backward at the knee, a hind leg forward at the hock.
void Stride(Pose& pose, int leg, float phase, float reach)
{
    const bool fore = leg == kForeRight || leg == kForeLeft;
    // A positive angle about x swings a hanging leg forward, and tips the upright neck back.
    pose[leg].angles.x = reach * Wave(phase);
    // The quarter phase makes the fold greatest as the leg passes the upright on its way forward,
    // and keeps it at 0 all the way back. With Walk's reach of 18 the knee bends by up to 39.6
    // degrees and the hock by up to 21.6.
    pose[leg + 1].angles.x = (fore ? -2.2f : 1.2f) * reach * std::max(0.0f, Wave(phase + 0.25f));
}

// The four legs follow one another a quarter of the cycle apart, each hind leg ahead of the fore
// leg on its side. The head tips back against the lowered neck, to keep the face nearly level.
void Walk(Pose& pose, float phase)
{
    for (const auto& [leg, lag] :
         {std::pair{kHindRight, 0.0f}, {kForeRight, 0.25f}, {kHindLeft, 0.5f}, {kForeLeft, 0.75f}})
        Stride(pose, leg, phase - lag, 18);
    pose[kNeck].angles.x = -22 + 3 * Wave(2 * phase);
    pose[kHead].angles.x = 16;
}

void Run(Pose& pose, float phase)
{
    // The hind legs swing almost together, and the fore legs nearly half a cycle after them, which
    // makes a bound.
    for (const auto& [leg, lag] :
         {std::pair{kHindRight, 0.0f}, {kHindLeft, 0.07f}, {kForeRight, 0.45f}, {kForeLeft, 0.52f}})
        Stride(pose, leg, phase - lag, 48);
    // The body rises and falls between 0.04 below and 0.24 above its standing height, pitching as
    // it goes.
    pose[kRootJoint] = {{8 * Wave(phase - 0.3f), 0, 0}, {0, 0.1f + 0.14f * Wave(phase - 0.5f), 0}};
    pose[kNeck].angles.x = -20;
    pose[kHead].angles.x = 20;
    // Raises the tail over the back, so that its underside shows.
    pose[kTail].angles.x = -140;
}

void Graze(Pose& pose, float phase)
{
    pose[kRootJoint].angles.x = -3;
    // The neck alone would point the face back under the body, so the head bends up against it: -3
    // - 112 + 52 leaves the nose about 63 degrees below level. The offset lowers the base of the
    // neck as well, which helps the mouth reach the ground.
    pose[kNeck] = {{-112, 6 * Wave(phase), 0}, {0, -0.13f, 0.04f}};
    pose[kHead].angles.x = 52 + 4 * Wave(3 * phase);
    pose[kForeRight].angles.x = 14;
    Breathe(pose, phase);
}

// A shot deer sinks as its legs give way, then rolls onto its left side and lies still, its legs loosely
// bent and its head on the ground. Nothing rises while it falls, and little goes into the ground.
void Die(Pose& pose, float phase)
{
    constexpr float kRoll = 84;             // degrees; a positive roll takes the back toward -x
    constexpr float kStandingHeight = 0.8f; // of the middle of the trunk, above the feet
    constexpr float kKneelingHeight = 0.5f; // with the legs folded under it
    constexpr float kLyingHeight = 0.19f;   // on its side
    constexpr float kLyingAside = -0.22f;   // the trunk rolls over its left flank
    constexpr float kHalfStance = 0.11f;    // from the middle to the legs on either side
    // The three stages overlap, so that the fall has no pauses: the roll begins before the sinking
    // ends, and the legs loosen while the body is still turning.
    const float sink = Ease(0.0f, 0.4f, phase), roll = Ease(0.28f, 0.85f, phase), relax = Ease(0.45f, 0.9f, phase);

    // Rolling over its folded legs and then its flank, the trunk comes down only as far as they let it.
    // The root pivots about the feet, so its offset makes up the difference.
    const float angle = kRoll * roll * kRadiansPerDegree;
    const float kneeling = std::lerp(kStandingHeight, kKneelingHeight, sink);
    const float overLegs = kneeling * std::cos(angle) + kHalfStance * std::sin(angle);
    // The smaller of the two keeps the trunk from rising early in the roll: kneeling at 0.5 and
    // rolled by 10 degrees, overLegs would be about 0.51. The larger then stops it at its lying
    // height, as overLegs ends near 0.16, below the 0.19 of a body on its side.
    const SVector middle{kLyingAside * roll, std::max(kLyingHeight, std::min(kneeling, overLegs)), 0.0f};
    // Where the roll alone would carry the middle of the trunk. At the end that is about (-0.80,
    // 0.08), so the offset becomes (0.58, 0.11). At phase 0 both points are the same and the deer
    // starts from its plain stance.
    const SVector turned{-kStandingHeight * std::sin(angle), kStandingHeight * std::cos(angle), 0.0f};
    pose[kRootJoint] = {{2 * sink * (1 - roll), 0, kRoll * roll}, middle - turned};

    pose[kNeck].angles = {-40 * sink + 5 * roll, -6 * roll, 0};
    pose[kHead].angles.x = 18 * sink + 8 * roll;
    pose[kTail].angles.x = 10 * roll;

    // Folded under the kneeling body, the legs slip out into a loose bend once it is on its side. The
    // upper pair lies a little ahead of the lower one.
    for (const int leg : {kForeRight, kHindRight, kForeLeft, kHindLeft}) {
        const bool fore = leg == kForeRight || leg == kForeLeft;
        // On its left side, the deer has its right legs uppermost.
        const float ahead = leg == kForeRight || leg == kHindRight ? 6 * relax : 0;
        const float tuckedUpper = fore ? 45 : -45, tuckedLower = fore ? -115 : 80;
        const float lyingUpper = fore ? 35 : -14, lyingLower = fore ? -85 : 46;
        // Scaling by `sink` starts the legs from straight. `ahead` needs no such scaling, since
        // `relax` begins only after the sinking is complete.
        pose[leg].angles.x = sink * std::lerp(tuckedUpper, lyingUpper, relax) + ahead;
        pose[leg + 1].angles.x = sink * std::lerp(tuckedLower, lyingLower, relax);
    }
}

// The placement is the one given to the head's mesh, so the markers stay on the skull in the mount
// too. The joint must be the one that carries the head.
void AddAntlerMarkers(ModelBuilder& model, const SMatrix& placement, int joint)
{
    for (const auto& [name, side] : {std::pair{"normal antlers right", 1.0f}, {"normal antlers left", -1.0f}})
        model.AddMarker(name, placement.TransformPoint({side * kAntlerBase.x, kAntlerBase.y, kAntlerBase.z}), joint);
}

struct Deer {
    // Names the hide's texture, the model and, with _T added, the mount.
    const char* name;
    Color coat;
    float neckWidth;

    std::string Hide() const { return FormatText("file;%s.stx", name); }
};
constexpr Deer kDeer[] = {{"WTBuck01", 0x96704A, 1.15f}, {"WTDoe01", 0xAD8052, 0.9f}};

ModelBuilder MakeDeer(const Deer& deer)
{
    ModelBuilder model;
    // First, since the markers, meshes and movements below refer to its joints.
    AddSkeleton(model);
    model.AddMarker("Normal", {}, kFixedJoint);
    AddAntlerMarkers(model, {}, kHead);
    const Mesh legs = RightLegs();
    // Mirroring flips the shape, but the left legs also need joints of their own; without these
    // pairs they would move with the right ones.
    const Mesh leftLegs = legs.Mirrored({{kForeRight, kForeLeft},
                                         {kForeRight + 1, kForeLeft + 1},
                                         {kHindRight, kHindLeft},
                                         {kHindRight + 1, kHindLeft + 1}});
    model.AddGroup("body", kSolidGroup, Trunk() + Tail() + NeckAndHead(deer.neckWidth) + legs + leftLegs, deer.Hide());
    model.AddTag("DoShadows");

    model.AddCycle("stand", 8, 3, Breathe);
    model.AddCycle("chew", 8, 1.6f, [](Pose& pose, float phase) {
        pose[kHead].angles = {2 * Wave(2 * phase), 4 * Wave(phase), 0};
    });
    model.AddCycle("graze", 12, 3, Graze);
    model.AddCycle("alert", 8, 4, [](Pose& pose, float phase) {
        pose[kNeck].angles.x = 16;
        pose[kHead].angles = {-12, 30 * Wave(phase), 0};
        pose[kTail].angles.x = -60;
    });
    model.AddCycle("walk", 12, 1.1f, Walk);
    model.AddCycle("run", 10, 0.5f, Run);
    // It ends on the ground, far from where it began, so it is no cycle.
    model.AddAction("die", 16, 1.3f, Die);
    return model;
}

// The neck comes out of a wooden shield. It leans forward, so that one who stands before it sees the face.
// The screens place the origin, and the largest buck's rack and shield lie as far above it as below.
ModelBuilder MakeMount(const Deer& deer)
{
    constexpr float kShrinking = 1.85f; // so that the largest buck fits the trophy screens
    constexpr float kRaise = 0.09f;
    const SVector shift{0, kRaise - 1.02f, -0.36f};
    // Brings the base of the neck to the origin, tips it forward by 0.25 radians, about 14
    // degrees, and sets it down at its shifted place, (0, -0.03, 0.04).
    const SMatrix leaning =
        SMatrix::Translation(kNeckBase + shift) * SMatrix::RotationX(-0.25f) * SMatrix::Translation(-kNeckBase);
    // They hide the open end of the neck against the shield, so they are moved with it but not
    // leaned. The narrowed coordinates keep to plain fur: `under` stays below 0.37, well short of
    // the pale belly at 0.68.
    const Mesh shoulders = Wrapped(
        Loft({{{0, 0.92f, 0.36f}, 0.19f, 0.25f}, {{0, 0.94f, 0.47f}, 0.16f, 0.21f}, {{0, 1.0f, 0.6f}, 0.07f, 0.09f}},
             12)
            .MappedTo({0.3f, 0.3f}, {0.7f, 0.6f}),
        Strip::Trunk);
    ModelBuilder model;
    model.AddMarker("Normal", {}, kRootJoint, {0, 0, kShrinking});
    AddAntlerMarkers(model, leaning, kRootJoint);
    // The mount has no skeleton, so the bindings to neck and head joints have to be replaced.
    model.AddGroup("body", kSolidGroup,
                   (NeckAndHead(deer.neckWidth).Transformed(leaning) + shoulders.Moved(shift)).BoundTo(kRootJoint),
                   deer.Hide());
    model.AddGroup(
        "shield", kSolidGroup,
        Loft({{{0, -0.1f, -0.16f}, 0.28f, 0.36f}, {{0, -0.1f, 0}, 0.28f, 0.36f}, {{0, -0.1f, 0.02f}, 0.25f, 0.33f}}, 20)
            .Faceted()
            .Moved({0, kRaise, 0}),
        "file;Shield.stx");
    return model;
}

// The right one: a beam that sweeps out, forward and in, with a brow tine and a row of upright ones.
Mesh Antler(int points)
{
    // More points make a larger rack: 0.875 for 3 points and 1.13 for 6.
    const float size = 0.62f + 0.085f * static_cast<float>(points);
    const auto onBeam = [&](float t) {
        return SVector{0.24f * std::sin(2.55f * t), 0.3f * std::sin(1.45f * t), 0.42f * t * t - 0.2f * t + 0.02f} *
               size;
    };
    std::vector<Ring> beam;
    for (int ring = 0; ring <= 8; ++ring) {
        const float t = static_cast<float>(ring) / 8, radius = (0.021f - 0.018f * t * t) * size;
        // The beam starts a little below the marker, so that its foot is sunk in the skull. The
        // tines subtract the same offset, to start inside the beam.
        beam.push_back({onBeam(t) - SVector{0, 0.015f, 0.02f}, radius, radius});
    }
    Mesh mesh = Loft(beam, 6);
    // The beam's own tip counts as a point, so there is one tine fewer than points. The first is
    // the brow tine, near the base.
    for (int tine = 0; tine < points - 1; ++tine) {
        // With 6 points the upright tines stand at 0.4, 0.525, 0.65 and 0.775, each shorter than
        // the one before. The division needs at least 3 points once there is an upright tine.
        const float t = tine == 0 ? 0.13f : 0.4f + 0.5f * static_cast<float>(tine - 1) / static_cast<float>(points - 2);
        const float length = (tine == 0 ? 0.1f : 0.34f - 0.28f * t) * size, radius = 0.012f * size;
        const SVector root = onBeam(t) - SVector{0, 0.015f, 0.02f};
        // The coordinates skip the texture's darkest part, so the tines are paler than the beam's
        // foot.
        mesh += Loft({{root, radius, radius},
                      {root + SVector{0, length * 0.55f, 0}, radius * 0.8f, radius * 0.8f},
                      {root + SVector{-length * 0.2f, length, length * 0.1f}}},
                     5)
                    .MappedTo({0, 0.4f}, {1, 1});
    }
    return mesh;
}

ModelBuilder MakeRack(int points, bool left)
{
    ModelBuilder model;
    model.AddMarker("Normal");
    model.AddGroup("antler", kGroupShown, left ? Antler(points).Mirrored() : Antler(points), "file;Antler.stx");
    model.AddTag("DoShadows");
    return model;
}

// The noise changes faster across than along, which draws it out into grain. The colours are
// captured by value, as the returned maker outlives this call.
MakePicture Streaked(Color from, Color to)
{
    return [=] {
        return Painter(64, 64)
            .Shade([&](float u, float v) { return Mix(from, to, v + 0.2f * Fractal(u * 16, v * 3, 2, 2)); })
            .Finish();
    };
}

void AddDecal(GameFolder& folder, const std::string& name, Color color)
{
    const std::string path = "Textures\\Effects\\" + name + ".stx";
    const TextureTags over = {{"TXT-RSZWrite", "No"}, {"TXT-RSZBias", "4"}};
    folder.AddTextureFile(path, tags::kTranslucent + tags::kTwoSided + tags::kMatte + over, [color] {
        return Painter(32, 32)
            .Shade([&](float u, float v) {
                // Noise shifts the distance from the middle, which gives the spot a ragged edge.
                return color.WithAlpha(
                    Ease(0.36f, 0.15f, std::hypot(u - 0.5f, v - 0.5f) + 0.1f * Fractal(u * 6, v * 6, 2, 3)));
            })
            .Finish();
    });
    folder.AddTextureList("Effects", name, {{path}});
}

} // namespace

void AddDeer(GameFolder& folder)
{
    const auto add = [&](const char* handler, const std::string& key, std::function<ModelBuilder()> make) {
        AddModel(folder, "Model_Animal", handler, key, "Animals\\" + key + ".qfm", std::move(make));
    };
    for (const Deer& deer : kDeer) {
        // The references stay good after the loop, because kDeer has static storage.
        folder.AddTextureFile(FormatText("Animals\\%s.stx", deer.name), tags::kMatte,
                              [&deer] { return PaintHide(deer.coat); });
        add("Deer", deer.name, [&deer] { return MakeDeer(deer); });
        add("Deer", FormatText("%s_T", deer.name), [&deer] { return MakeMount(deer); });
    }
    for (int points = kFewestPoints; points <= kMostPoints; ++points) {
        // The point count and side are copied into the maker, since they change with each turn of
        // the loops. The keys run from Left3 and Right3 to Left6 and Right6.
        for (const bool left : {true, false})
            add("Racks", FormatText("%s%d", left ? "Left" : "Right", points), [=] { return MakeRack(points, left); });
    }
    folder.AddTextureFile("Animals\\Antler.stx", tags::kMatte, Streaked(0x7A6244, 0xEDE3C8));
    folder.AddTextureFile("Animals\\Shield.stx", tags::kMatte, Streaked(0x24150B, 0x382112));
    AddDecal(folder, "Wound", 0x5E0E0C);
    AddDecal(folder, "BulletHole", 0x1E1811);
}

} // namespace sample
