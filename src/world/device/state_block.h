// State blocks: everything that the device needs to draw with a texture. A block belongs to whoever
// applies it: each texture object has one, the renderer has its presets, passes build them on the stack.
#pragma once

#include "core/math/matrix.h"
#include "platform/gpu/states.h"

#include <array>
#include <cstdint>

namespace platform {
class Texture;
struct Material;
} // namespace platform

// The groups of SD3DRenderStates, as bits of a request or of the state cache's mask.
enum SRenderStateGroup : uint32_t {
    kAlphaTestGroup = 1 << 0, // with the colour key
    kBlendGroup = 1 << 1,
    kDepthGroup = 1 << 2,
    kMaterialSourceGroup = 1 << 3,
    kStencilGroup = 1 << 4,
    kCullGroup = 1 << 5,
    kLightingGroup = 1 << 6,
    kFillGroup = 1 << 7,
    kSpecularGroup = 1 << 8,
    kAllStateGroups = 0xFFFFFF,
    kForceStateGroups = 1 << 24, // in a request: apply the groups even where the mask forbids them
};

struct SD3DRenderStates {
    uint32_t groups = kAllStateGroups; // those that a state block applies
    bool alphaBlendEnable = false;
    platform::Compare alphaFunction = platform::Compare::Always;
    int32_t alphaReference = 0;
    bool alphaTestEnable = false;
    bool colorKeyEnable = false;
    platform::CullMode cullMode = platform::CullMode::None;
    platform::Blend destinationBlend = platform::Blend::Zero;
    platform::Blend sourceBlend = platform::Blend::One;
    bool depthEnable = false;
    platform::Compare depthFunction = platform::Compare::Always;
    bool depthWriteEnable = false;
    int32_t depthBias = 0;
    platform::MaterialSource diffuseSource = platform::MaterialSource::Color1;
    platform::MaterialSource ambientSource = platform::MaterialSource::Material;
    bool lighting = true;
    bool specularEnable = false;
    platform::FillMode fillMode = platform::FillMode::Solid;
    bool stencilEnable = false;
    platform::Compare stencilFunction = platform::Compare::Always;
    int32_t stencilReference = 0;
    uint32_t stencilMask = 0xFFFFFFFF;
    uint32_t stencilWriteMask = 0xFFFFFFFF;
    platform::StencilOperation stencilDepthFail = platform::StencilOperation::Keep;
    platform::StencilOperation stencilFail = platform::StencilOperation::Keep;
    platform::StencilOperation stencilPass = platform::StencilOperation::Keep;

    // Every field is a whole number, so equal fields send equal values.
    bool operator==(const SD3DRenderStates&) const = default;
};

struct SD3DStageStates {
    bool enabled = false;
    platform::TextureOperation colorOperation = platform::TextureOperation::Disable;
    platform::TextureArgument colorArgument1 = platform::TextureArgument::Current;
    platform::TextureArgument colorArgument2 = platform::TextureArgument::Texture;
    platform::TextureOperation alphaOperation = platform::TextureOperation::Disable;
    platform::TextureArgument alphaArgument1 = platform::TextureArgument::Current;
    platform::TextureArgument alphaArgument2 = platform::TextureArgument::Texture;
    platform::TextureAddress address = platform::TextureAddress::Wrap;
    platform::MagFilter magFilter = platform::MagFilter::Linear;
    platform::MinFilter minFilter = platform::MinFilter::Linear;
    platform::MipFilter mipFilter = platform::MipFilter::None;
    float mipBias = 0.0f;
    int32_t largestMipLevel = 0;
    int32_t coordinateSet = 0;
    platform::CoordinateSource coordinateSource = platform::CoordinateSource::Vertex;
    platform::TextureTransform transformFlags = platform::TextureTransform::Disable;
    SMatrix matrix;
    float scaleU = 1.0f; // how often the texture repeats: for the passes, never sent to the device
    float scaleV = 1.0f;
    int32_t stageNumber = 0;
};

struct SD3DStateBlock {
    enum Flags : uint32_t { kApplyRenderStates = 1, kApplyStages = 2 };

    SD3DStageStates& FirstStage() { return stages[0]; }
    const SD3DStageStates& FirstStage() const { return stages[0]; }
    // Combines textures: that stage becomes the other block's first, with its texture.
    void TakeFirstStage(int stage, const SD3DStateBlock& other)
    {
        stages[stage] = other.FirstStage();
        textures[stage] = other.textures[0];
    }

    uint32_t flags = kApplyRenderStates | kApplyStages;
    SD3DRenderStates renderStates;
    const platform::Material* material = nullptr; // null leaves the device's
    std::array<SD3DStageStates, platform::kTextureStageCount> stages = {{
        {.enabled = true},
        {.coordinateSet = 1, .stageNumber = 1},
        {.coordinateSet = 2, .stageNumber = 2},
        {.coordinateSet = 3, .stageNumber = 3},
    }};
    std::array<platform::Texture*, platform::kTextureStageCount> textures = {};
};
