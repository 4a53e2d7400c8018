// SActorDecal: a mark on an actor's model, recorded with the pose in which it was made, so that
// SActor::ApplyDecals can make it again on a trophy. The actor owns its records.
#pragma once

#include "core/math/vector.h"
#include "core/text/string.h"

#include <array>
#include <cstdint>

struct SActorDecal {
    static constexpr float kDegreesPerAngleStep = 360.0f / 65535.0f;
    static constexpr float kStepsPerSizeUnit = 6553.5f;
    static constexpr float kDegreesPerRotationStep = 360.0f / 255.0f;
    // A model shows no more than this many.
    static constexpr int kMaxOnModel = 16;

    bool applied = false;
    int16_t actorIndex = 0; // in its world

    // The actor when it was hit.
    SVector actorPosition;
    std::array<int16_t, 3> actorAngles{}; // pitch, yaw and roll in angle steps
    int16_t actorScale = 0;               // in size steps
    int16_t frame = 0;

    // The two points of SParser::AddModelDecal, in world units.
    SVector point;
    SVector direction;
    int16_t size = 0;     // in size steps
    uint8_t rotation = 0; // in rotation steps
    SString texture;

    // Of the record when it is packed with its texture's name.
    int32_t GetRecordSize() const
    {
        constexpr int32_t kFixedBytes = 69;
        return kFixedBytes + texture.GetLength();
    }
};
