// What a model view's renderer draws, hashed, so that a frame can tell that its scene is the one that
// the last frame drew: every actor of the world and those that it carries, where they stand, their
// models' groups and the frames on show. A blended animation counts in a few steps between two of its
// key frames, which is as often as its movement needs a new picture.
#pragma once

#include <cstdint>

class SActorWorld;

// Never 0. `salt` stands for what the actors do not hold, such as the field of view and the lights.
uint64_t DescribeScene(const SActorWorld& world, uint64_t salt);

// Into which a key frame's time is cut.
inline constexpr int kStepsPerKeyFrame = 10;
