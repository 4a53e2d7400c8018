/*
 * Rewrites a filled state block so that one draw combines two textures: stage 0 makes a colour,
 * stage 1 multiplies its own texture in, and the alpha of the vertex colour steers the blend with
 * the frame. Fields that a preset leaves alone keep the caller's values.
 */
#include "world/device/state_presets.h"

#include "world/device/state_block.h"

using platform::Blend;
using platform::TextureArgument;
using platform::TextureOperation;
using platform::TextureTransform;

namespace {

// With Blend::Zero an alpha of 0.25 darkens the drawn colour to a quarter and drops what was
// there; with InvSourceAlpha three quarters of the old colour remain.
void BlendBySourceAlpha(SD3DRenderStates& states, Blend destination)
{
    states.alphaBlendEnable = true;
    states.sourceBlend = Blend::SourceAlpha;
    states.destinationBlend = destination;
}

void MultiplyTextureIn(SD3DStageStates& second)
{
    second.enabled = true;
    second.colorOperation = TextureOperation::Modulate;
    second.colorArgument1 = TextureArgument::Current;
    second.colorArgument2 = TextureArgument::Texture;
    second.coordinateSet = 1;
}

} // namespace

void ApplyNormalMapPreset(SD3DStateBlock& block)
{
    // The vertex colour is taken by the light vector, so the trees' shade comes in through the alpha.
    BlendBySourceAlpha(block.renderStates, Blend::Zero);
    // Lighting would replace the vertex colour, which must reach stage 0 as the light vector it
    // holds.
    block.renderStates.lighting = false;
    block.renderStates.specularEnable = false;

    SD3DStageStates& bump = block.stages[0];
    bump.enabled = true;
    bump.colorOperation = TextureOperation::DotProduct3;
    bump.colorArgument1 = TextureArgument::Diffuse;
    bump.colorArgument2 = TextureArgument::Texture;
    bump.alphaOperation = TextureOperation::Disable;
    bump.address = platform::TextureAddress::Wrap;
    bump.magFilter = platform::MagFilter::Linear;
    bump.minFilter = platform::MinFilter::Linear;
    bump.coordinateSet = 0;
    bump.transformFlags = TextureTransform::TwoCoordinates;
    // The matrix takes over the repeat counts before they are reset to 1, so the caller must fill
    // the stage afresh before each call.
    bump.matrix = SMatrix::Scaling(SVector{bump.scaleU, bump.scaleV, 1.0f});
    bump.scaleU = bump.scaleV = 1.0f;

    SD3DStageStates& ground = block.stages[1];
    MultiplyTextureIn(ground);
    ground.alphaOperation = TextureOperation::SelectArg2;
    ground.alphaArgument2 = TextureArgument::Diffuse;
    ground.transformFlags = TextureTransform::Disable;
    ground.matrix = SMatrix::Identity();
    ground.scaleU = ground.scaleV = 1.0f;
}

void ApplyReflectionPreset(SD3DStateBlock& block)
{
    BlendBySourceAlpha(block.renderStates, Blend::InvSourceAlpha);

    SD3DStageStates& water = block.stages[0];
    water.enabled = true;
    water.colorOperation = TextureOperation::SelectArg1;
    water.colorArgument1 = TextureArgument::Texture;
    water.alphaOperation = TextureOperation::SelectArg1;
    water.alphaArgument1 = TextureArgument::Diffuse;
    water.coordinateSet = 0;
    water.coordinateSource = platform::CoordinateSource::Vertex;
    water.transformFlags = TextureTransform::Disable;

    SD3DStageStates& sky = block.stages[1];
    MultiplyTextureIn(sky);
    // Passes on the vertex alpha that stage 0 selected.
    sky.alphaOperation = TextureOperation::SelectArg1;
    sky.alphaArgument1 = TextureArgument::Current;
    sky.coordinateSource = platform::CoordinateSource::CameraSpaceReflection;
    sky.transformFlags = TextureTransform::TwoCoordinates;
    // Maps -1..1 to 0..1 and turns v over: x = -1 gives u = 0, and y = 1 gives v = 0.
    sky.matrix = {{{0.5f, 0, 0, 0}, {0, -0.5f, 0, 0}, {0, 0, 1, 0}, {0.5f, 0.5f, 0, 1}}};
}
