// The records through which the game library reads and changes the sky's light.
#pragma once

#include "world/records/light_desc.h"

#include <cstdint>

// A sun's or moon's state at one time of day.
struct SParserTrackKey {
    // A track takes these from its first key.
    enum Flag : int32_t { Drawn = 0x1, Moon = 0x2, CastsLight = 0x4 };

    uint8_t trackNumber = 0;
    uint8_t unused = 0;
    uint16_t time = 0; // stored keys: minutes after midnight; evaluated ones: the low bits of the seconds
    SVector direction; // in which its light travels
    float billboardAngle = 0.0f;
    SRgb lightColor;
    // Read from a new track's first key, cleared in stored keys, and the track's in evaluated ones.
    uint8_t frameCount = 0;
    const int16_t* frameTextures = nullptr;
    float flareIntensity = 0.0f;
    float flareAngle = 0.0f;
    float flareExponent = 0.0f;
    SRgb flareColor;
    int32_t flags = 0;
};

// Scales on the light of the whole scene. Each session starts with these values. The reserved
// fields are the game library's.
struct SParserEnvironment {
    uint8_t reserved1 = 0;
    int16_t reserved2 = 0;
    float reserved3[3] = {};
    float ambientLevel = 0.0f;
    SRgb lightScale = kWhiteRgb;
    uint8_t reserved4 = 0;
    int32_t reserved5 = 0;
    float flareIntensityScale = 1.0f;
    float flareAngleScale = 1.0f;
    float flareExponentScale = 1.0f;
    SRgb flareColorScale = kWhiteRgb;
    int32_t reserved6 = 0;
};
