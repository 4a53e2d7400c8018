// Between the engine's values and the sound device's, of which only the vectors differ.
#pragma once

#include "core/math/vector.h"
#include "platform/sound/sound_types.h"

constexpr platform::SoundVector ToDevice(const SVector& v)
{
    return {v.x, v.y, v.z};
}
constexpr SVector FromDevice(const platform::SoundVector& v)
{
    return {v.x, v.y, v.z};
}

template <class Value>
constexpr Value FromDevice(Value value)
{
    return value;
}
