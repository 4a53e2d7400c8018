// A hunt's sky and fog. The set-up (sky_setup.h) fills it in, and the sky pass moves it along.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class SD3D6Lock;

struct SSkybox {
    enum Face { Front, Left, Back, Right, Top, FaceCount };

    static constexpr std::string_view kCatalogGroup = "SkyTextures";
    static constexpr std::string_view kFaceSuffixes[FaceCount] = {"_front", "_left", "_back", "_right", "_top"};

    std::array<SD3D6Lock*, FaceCount> faces{}; // never null
    int32_t startMinute = 0;
    int32_t endMinute = 0; // beyond 1440 for one that lasts past midnight
    bool hasFog = false;
    uint32_t fogColor = 0; // 0x00RRGGBB, as are the other colours here
    float fogNear = 0.0f;
    float fogFar = 0.0f;
    uint32_t waterColor = 0;
};

struct SD3D6CloudPlane {
    float speed = 0.0f;
    int16_t textureIndex = -1;
    float scaleU = 1.0f;
    float scaleV = 1.0f;
    float height = 0.0f; // percent of the far distance
    float offsetU = 0.0f;
    float offsetV = 0.0f;
};

struct SSky {
    static constexpr uint32_t kDefaultColor = 0x6497DA;

    std::vector<SSkybox> skyboxes; // none when the sky is a solid colour
    uint32_t solidColor = kDefaultColor;
    std::vector<SD3D6CloudPlane> cloudPlanes;

    bool fogActive = false;
    float fogNear = 0.0f;
    float fogFar = 0.0f;
    bool fogRangeHeld = false; // by a map shot: the skyboxes then give only the colour
    float fogScale = 1.0f;     // the game library's; it outlasts the session

    void Clear() { *this = {.fogScale = fogScale}; }

    // How much of what lies that far along the view the fog lets through: all of it before the fog
    // starts, none past its end.
    float GetClearness(float depth) const
    {
        if (!fogActive)
            return 1.0f;
        const float start = fogNear * fogScale;
        const float end = fogFar * fogScale;
        if (end <= start)
            return depth < end ? 1.0f : 0.0f;
        return std::clamp((end - depth) / (end - start), 0.0f, 1.0f);
    }
};
