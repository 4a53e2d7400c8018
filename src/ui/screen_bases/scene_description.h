// What a model view's renderer draws, hashed, so that a frame can tell that its scene is the one that
// the last frame drew: every actor of the world and those that it carries, where they stand, their
// models' groups and the frames on show. A blended animation counts in a few steps between two of its
// key frames, which is as often as its movement needs a new picture: as many as keep each step's
// movement on screen within a fraction of a pixel, and never more than kStepsPerKeyFrame.
#pragma once

#include "core/math/vector.h"

#include <cstdint>

class SActorWorld;

// Where the scene is seen from: the eye, and how many pixels a unit spans at a distance of one unit.
// Without that scale every blend counts in kStepsPerKeyFrame steps.
struct SSceneView {
    SVector eye;
    float pixelsPerUnit = 0.0f;
};

// Never 0. `salt` stands for what the actors do not hold, such as the field of view and the lights.
uint64_t DescribeScene(const SActorWorld& world, uint64_t salt, const SSceneView& view = {});

// Into which a key frame's time is cut at most.
inline constexpr int kStepsPerKeyFrame = 10;
// How far on screen a point of a figure may move from one step to the next.
inline constexpr float kMostPixelsPerStep = 0.5f;
