// The renderer's copies of the session settings, and the values that the passes derive from them.
#pragma once

#include "world/session/session_settings.h"

#include <cstdint>

// Where the light of normal-mapped ground comes from.
enum class SBumpLight {
    Direction = 1, // the same for every vertex
    Position = 2,  // from the sun's position
    HalfVector = 6 // between the sun's position and the camera's
};

struct SRenderSettings {
    // A cell's edge, wherever a distance is given in cells without a grid to measure it.
    static constexpr int kNominalCellSize = 128;

    // The set-up lowers some of these to what the device and the map allow.
    SEngineSettings hunt;
    SModelViewSettings modelView;

    int32_t viewRange = hunt.landPop; // cells, from behind the camera to the horizon
    int32_t viewDistance = 0;         // where sprites have faded out, and a hunt's far plane
    bool terrainBump = false;         // the ground is drawn with its normal map

    void TakeHuntSettings(const SEngineSettings& settings);
    void TakeModelViewSettings(const SModelViewSettings& settings) { modelView = settings; }

    float GetShadowDistanceSquared() const { return Squared(hunt.shadowDist); }
    float GetShadowRayDistanceSquared() const { return Squared(hunt.shadowRayDist); }
    // Beyond it, model trees become their far sprites.
    float GetTreeModelDistance() const { return static_cast<float>(int64_t{hunt.treeLod} * hunt.treeLodFactor); }
    // Translucent things beyond it have no reflection.
    float GetReflectionDistance() const;
    bool ReflectsClouds(bool cloudLayers) const { return hunt.cloudsRefl && cloudLayers; }
    // Both in the alpha byte of a colour.
    uint32_t GetTerrainMirrorAlpha() const { return static_cast<uint32_t>(hunt.terrainMirrorAlpha) << 24; }
    uint32_t GetOpaqueMirrorAlpha() const { return static_cast<uint32_t>(hunt.opaqueMirrorAlpha) << 24; }
    float GetSunRaise() const { return static_cast<float>(hunt.sunCorrValue) * 0.01f; }
    float GetSunDistance() const { return static_cast<float>(hunt.sunDist) * 1000.0f; }
    float GetMinBasisAgreement() const { return static_cast<float>(hunt.minSxTDotNormal) * 0.01f; }
    SBumpLight GetBumpLight() const;
    bool UsesTreeNormals() const { return hunt.useTreeNormals == 1; }
    bool UsesPointLights() const { return hunt.lightsType == 1; }
    bool CutsOutTreeSprites() const { return hunt.treeBNoAlphaBlend == 1; }

private:
    static float Squared(int32_t value) { return static_cast<float>(value) * static_cast<float>(value); }
};
