// The settings that a renderer session starts with. The caller fills them from the configuration,
// and the renderer keeps a copy.
#pragma once

#include "core/settings/graphics_data.h"
#include "core/text/string.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum class SSessionType : int32_t { None = 0, ModelView = 1, Hunt = 2 };

// A hunt's. The game library reads it, so the order of the fields is fixed. Most are named after
// their "gfx_" setting.
struct SEngineSettings {
    SString mapPath;
    int32_t landPop = 25; // half the view range, in cells
    int32_t textureQuality = 1;
    int32_t treeDensity = 1;
    int32_t overlayPersistence = 800; // the number of ground decals
    int32_t reserved1 = 100;
    int32_t backgroundQuality = 2; // 0 is a solid colour for a sky
    int32_t animationQuality = 1;  // 0 does not blend frames
    int32_t wBuffering = 0;
    int32_t depthBuffer16Bit = 1;
    int32_t colorKeying = 0;
    int32_t bitDepth = 16;
    int32_t alphaSprites = 1;
    int32_t softSprites = 1;
    int32_t unnamedSetting = 1; // the graphics record's last value, which has no console key
    int32_t reserved2 = 1;
    int32_t reserved3 = 1;
    int32_t spritePerspective = 0;
    int32_t fog = 1; // an SFogMode
    int32_t reserved4 = 1;
    int32_t wireframe = 0;
    int32_t dayOfYear = 1;
    int32_t reserved5 = 0;
    int32_t texDetail = 1;
    int32_t softwareLight = 1;
    int32_t fastScopes = 1;
    int16_t shadowQuality = 2;
    int32_t reserved6 = 2;
    int32_t shadowAmbient = 0;  // map objects cast shadows
    int32_t shadowTolvaren = 0; // actors do
    int32_t shadowTree = 0;
    int16_t treeLod = 0;
    int32_t treeLodFactor = 16;
    int32_t reflection = 1;
    int32_t lodDelta = 3;
    float minLodDist = 200.0f;
    float maxLodDist = 1500.0f;
    float distZWriteTransl = 10000.0f;
    int32_t nearTreeAlphaRef = 1;
    int32_t normalMaps = 1;
    int32_t localViewer = 1;
    int32_t shadowDist = 1000;
    int32_t shadowRayDist = 600;
    int32_t maxFrameShadows = 64;
    int32_t alphaMirrorPerc = 25;
    uint8_t cloudsRefl = 0;
    int32_t minAlphaWaterRefl = 150;
    int32_t terrainBumpType = 0;
    int32_t terrainMirrorAlpha = 200;
    int32_t opaqueMirrorAlpha = 200;
    int32_t sunCorrValue = 100;
    int32_t sunDist = 1000;
    int32_t minSxTDotNormal = 20;
    int32_t fsaa = 0;
    int32_t useTreeNormals = 1;
    int32_t lightsType = 1; // 1 makes the sun and the moon point lights
    int32_t defSpecular = 1;
    int32_t defMatPower = 16;
    std::array<uint8_t, 4> sunSpecular = {0, 255, 255, 255};
    int32_t treeBNoAlphaBlend = 0;
    int32_t waterEnvMap = 1;
};

// Those of the scene in which the menus show models.
struct SModelViewSettings {
    int32_t viewRange = 2; // cells
    int32_t textureQuality = 1;
    uint32_t clearColor = 0; // 0x00RRGGBB
    int32_t clearSwitch = 0;
    int32_t animationQuality = 1;
    int32_t depthBuffer16Bit = 1;
    int32_t secondSurfaceValue = 0;
    int32_t bitDepth = 16;
    int32_t alphaSprites = 1;
    int32_t softSprites = 1;
    int32_t wireframe = 0;
    int32_t dayOfYear = 1;
    int32_t firstSceneSwitch = 1;
    int32_t secondSceneSwitch = 1;
};

// A pointer to either record, so that one operation can take both: pass `&settings`.
struct SSessionSettings {
    SSessionSettings(std::nullptr_t) {}
    SSessionSettings(const SEngineSettings* settings) : hunt(settings) {}
    SSessionSettings(const SModelViewSettings* settings) : modelView(settings) {}

    const SEngineSettings* hunt = nullptr;
    const SModelViewSettings* modelView = nullptr;
};

// What outlasts the sessions. The display manager owns it, and the renderer writes to it.
struct SParserOptions {
    int32_t first = 16;
    int32_t second = 0;
    STextureFilter textureFilter = STextureFilter::None; // lowered to what the device can do
    int32_t dayOfYear = 0;                               // of the running session
};
