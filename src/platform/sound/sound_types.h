// What the sound device and its buffers take and give.
#pragma once

#include <cstdint>

namespace platform {

enum class SoundResult {
    Ok,
    Unsupported,
    NoInterface,
    Generic,
    NoAggregation,
    OutOfMemory,
    InvalidParameter,
    Allocated,
    ControlUnavailable,
    InvalidCall,
    PriorityLevelNeeded,
    BadFormat,
    NoDriver,
    AlreadyInitialized,
    BufferLost,
    OtherAppHasPriority,
    Uninitialized,
};

// The fields of a wave file's format chunk.
struct WaveFormat {
    static constexpr uint16_t kPcm = 1;
    static constexpr uint16_t kFloat = 3;
    // The samples' own tag is the first two bytes of the sub-format that follows the record.
    static constexpr uint16_t kExtensible = 0xFFFE;

    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;

    // Samples of 8 bits are unsigned, those of 16 signed.
    static constexpr WaveFormat Pcm(uint32_t rate, uint16_t bits, uint16_t channels)
    {
        const auto frameSize = static_cast<uint16_t>(channels * bits / 8);
        return {kPcm, channels, rate, rate * frameSize, frameSize, bits, 0};
    }

    constexpr bool operator==(const WaveFormat&) const = default;
};

// What a buffer is made for. A control that was not asked for is refused.
constexpr uint32_t kSoundStatic = 0x02;
constexpr uint32_t kSoundInHardware = 0x04;
constexpr uint32_t kSoundInSoftware = 0x08;
constexpr uint32_t kSoundControl3D = 0x10;
constexpr uint32_t kSoundControlFrequency = 0x20;
constexpr uint32_t kSoundControlPan = 0x40;
constexpr uint32_t kSoundControlVolume = 0x80;
constexpr uint32_t kSoundMuteAtMaxDistance = 0x20000;

constexpr uint32_t kPlayLooping = 0x1;

constexpr uint32_t kStatusPlaying = 0x1;
constexpr uint32_t kStatusLost = 0x2;
constexpr uint32_t kStatusLooping = 0x4;

// Volume and pan are in hundredths of a decibel. A negative pan lowers the right channel by that
// much, a positive one the left.
constexpr int kVolumeSilent = -10000;
constexpr int kVolumeFull = 0;
constexpr int kPanLeft = -10000;
constexpr int kPanRight = 10000;

constexpr uint32_t kLowestFrequency = 100;
constexpr uint32_t kHighestFrequency = 200000;

// A deferred change is not heard until the listener commits.
enum class Apply { Immediate = 0, Deferred = 1 };

// Left-handed: x is right, y up and z ahead.
struct SoundVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr bool operator==(const SoundVector&) const = default;
};

enum class SoundMode3D { Normal = 0, HeadRelative = 1, Disabled = 2 };

// A 3D sound is at full volume up to its minimum distance, and half as loud at each doubling of it.
struct SoundPlacement {
    static constexpr uint32_t kFullCircle = 360;

    SoundVector position;
    SoundVector velocity;
    uint32_t insideConeAngle = kFullCircle;
    uint32_t outsideConeAngle = kFullCircle;
    SoundVector coneOrientation{0.0f, 0.0f, 1.0f};
    int coneOutsideVolume = kVolumeFull;
    float minDistance = 1.0f;
    float maxDistance = 1e9f;
    SoundMode3D mode = SoundMode3D::Normal;

    bool IsValid() const;
    constexpr bool operator==(const SoundPlacement&) const = default;
};

struct ListenerPlacement {
    SoundVector position;
    SoundVector velocity;
    SoundVector front{0.0f, 0.0f, 1.0f};
    SoundVector top{0.0f, 1.0f, 0.0f};
    float distanceFactor = 1.0f; // metres in one unit
    float rolloffFactor = 1.0f;
    float dopplerFactor = 1.0f;

    bool IsValid() const;
    constexpr bool operator==(const ListenerPlacement&) const = default;
};

} // namespace platform
