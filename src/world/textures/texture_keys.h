// The tags through which a texture file says how it is to be drawn: "TXT-" for the surface and its
// states, "MAT-" for the material and "TREE-" for sprite trees. Keys and words ignore case.
#pragma once

#include "platform/gpu/lighting.h"

#include <cstdint>
#include <optional>
#include <string_view>

class STexTagList;
struct SD3DStateBlock;

// The name of another texture that this one stands for.
constexpr std::string_view kParentClassKey = "TXT-ParentClass";
// Traces pass through a sprite tree whose texture has this tag with the value "yes".
constexpr std::string_view kIsCropKey = "TXT-IsCrop";

// Alpha textures are drawn in the sorted pass.
enum class TextureSortClass { Opaque, Alpha };

// How often the texture is expected to be rewritten.
enum class TextureHint { Dynamic = 0x4, Static = 0x8, Opaque = 0x80 };

// The keys that decide how the device texture is made.
struct SSurfaceKeys {
    bool colourKey = false;
    bool isTree = false;
    bool useBackBufferFormat = false;
    bool freezeSize = false;
    bool unmanaged = false;
    int stage = 0;
    std::optional<int> mipLevels;
    TextureHint hint = TextureHint::Opaque;
};

struct STreeKeys {
    static constexpr uint8_t kLastOscillator = 9;

    float youngScale = 2.0f;
    float oldScale = 2.0f;
    uint8_t oscillator1 = 0;
    uint8_t oscillator2 = 0;
    uint8_t shadeLevel = 0;
};

SSurfaceKeys ReadSurfaceKeys(const STexTagList& tags);
STreeKeys ReadTreeKeys(const STexTagList& tags);
platform::Material ReadMaterialKeys(const STexTagList& tags, float defaultPower);
TextureSortClass ReadSortClassKey(const STexTagList& tags);

// Gives the block's render states and its stage 0 the values that a texture has before its keys.
void SetTexturePresets(SD3DStateBlock& block);
// Those presets, then whatever the keys say.
void ReadStateKeys(const STexTagList& tags, SD3DStateBlock& block);
