// The bits of an actor's two flag words. Those without a comment mean something only to the game
// library.
#pragma once

#include <cstdint>

enum class SActorFlag : uint32_t {
    Visible = 0x1, // sprites are drawn without it
    Itterative = 0x2,
    CollidePush = 0x4,
    DestroyMe = 0x8, // the world deletes the actor in its next PostUpdate
    Collide = 0x10,
    ClipToGround = 0x20,
    ClipToWater = 0x40, // it floats, and its slope is the water's
    ClipToWorld = 0x80,
    Trace = 0x100,
    Killable = 0x200,
    ServerOnly = 0x400,
    PitchToSlope = 0x800, // while OnGround; a sprite lies flat
    PitchToVelocity = 0x1000,
    NoPitch = 0x2000,
    RollToSlope = 0x4000, // while OnGround
    Aquatic = 0x8000,
    Terrestrial = 0x10000,
    FaceVelocity = 0x20000,
    OrientVelocity = 0x40000,
    FollowTarget = 0x80000,
    IsChild = 0x100000,         // it has a parent
    DescribeOffsets = 0x200000, // it is drawn with its offset position and angles
    Smoothed = 0x400000,
    NoMech = 0x2000000,
    NoUpdates = 0x4000000,
    PullToCamera = 0x8000000, // drawn a little nearer, in front of what it lies on
};

enum class SMovementFlag : uint32_t {
    Flying = 0x1, // clipping only keeps it from sinking
    Running = 0x2,
    SlopeEffect = 0x4,
    Falling = 0x8,
    OnGround = 0x10,
    Kicking = 0x20,
    Wobbling = 0x40,
    Bobbing = 0x80,
    Crouching = 0x100,
    Marked = 0x8000,       // passed on in the description
    FreeLook = 0x10000,    // the drawn angles stay; as the camera, it looks by the world's offset angles
    FixedScale = 0x80000,  // ActorDesc::FixedScale
    DecalsOnly = 0x200000, // ActorDesc::DecalsOnly
    AlwaysDrawn = 0x400000,
};
