/*
 * Boils the device's state and the vertex format down to the key that picks a shader.
 * ShaderKey::From asks one helper for each part: lighting, fog, alpha test and the two combiners
 * of each active stage. The helpers return defaults for whatever is switched off or cannot be
 * seen, since two keys that differ only in an idle state would cost a second shader with the same
 * effect. The order inside From matters, as later parts read earlier ones.
 */
#include "platform/gpu/gl/shader_key.h"

#include "platform/gpu/gl/device_state.h"

namespace platform {
namespace {

constexpr uint32_t kCoordinateSetBits = 0xFFFF;

CombinerKey CombinerOf(const TextureStage& stage, StageState operation, StageState argument1, StageState argument2)
{
    CombinerKey key{stage.states.Get<TextureOperation>(operation)};
    // A disabled combiner drops its arguments, so that leftovers in them do not split keys.
    if (key.operation == TextureOperation::Disable)
        return key;
    // SelectArg2 ignores the first argument, which therefore stays at Current; SelectArg1 does the
    // same for the second.
    if (key.operation != TextureOperation::SelectArg2)
        key.argument1 = stage.states.Get<TextureArgument>(argument1);
    if (key.operation != TextureOperation::SelectArg1)
        key.argument2 = stage.states.Get<TextureArgument>(argument2);
    return key;
}

StageKey::Coordinates CoordinatesOf(uint32_t index)
{
    // The low 16 bits of the index number a coordinate set; the bits above them name a source.
    if (static_cast<CoordinateSource>(index & ~kCoordinateSetBits) == CoordinateSource::CameraSpaceReflection)
        return StageKey::Coordinates::Reflection;
    // A set number other than 0 gives the second set: 2 reads Set1 just as 1 does.
    return (index & kCoordinateSetBits) == 0 ? StageKey::Coordinates::Set0 : StageKey::Coordinates::Set1;
}

StageKey StageOf(const TextureStage& stage, bool colorKeyEnabled)
{
    using enum StageState;
    StageKey key{CombinerOf(stage, ColorOperation, ColorArgument1, ColorArgument2),
                 CombinerOf(stage, AlphaOperation, AlphaArgument1, AlphaArgument2)};
    // Without a texture the coordinates, the transform and the colour key have nothing to act on.
    if (!stage.texture)
        return key;

    key.textured = true;
    key.transformed = stage.states.IsOn(TransformFlags);
    key.coordinates = CoordinatesOf(stage.states.Get<uint32_t>(CoordinateIndex));
    if (colorKeyEnabled && stage.texture->ColorKey()) {
        // A format with alpha needs a coverage texture, because its own alpha cannot also tell
        // where the key texels lie.
        const bool hasAlpha = LayoutOf(stage.texture->Format()).alphaMask != 0;
        key.colorKey = hasAlpha ? StageKey::ColorKey::AlphaTexture : StageKey::ColorKey::OpaqueTexture;
    }
    return key;
}

LightingKey LightingOf(const DeviceState& state, const VertexLayout& layout)
{
    if (!state.render.IsOn(RenderState::Lighting))
        return {};

    // The material stands in for a colour that the vertices lack.
    const auto sourceOf = [&](RenderState which) {
        const auto source = state.render.Get<MaterialSource>(which);
        const bool present = source == MaterialSource::Color1 || (source == MaterialSource::Color2 && layout.specular);
        return present ? source : MaterialSource::Material;
    };
    const ActiveLights lights = state.GetActiveLights();
    return {
        .enabled = true,
        .directionalCount = static_cast<uint8_t>(lights.directionalCount),
        .count = static_cast<uint8_t>(lights.count),
        .diffuse = sourceOf(RenderState::DiffuseMaterialSource),
        .ambient = sourceOf(RenderState::AmbientMaterialSource),
        .specular = sourceOf(RenderState::SpecularMaterialSource),
        .emissive = sourceOf(RenderState::EmissiveMaterialSource),
    };
}

ShaderKey::Fog FogOf(const StateTable<RenderState>& states, const VertexLayout& layout)
{
    using Fog = ShaderKey::Fog;
    if (!states.IsOn(RenderState::FogEnable))
        return Fog::None;
    // Table fog wins over vertex fog when both modes are set.
    if (states.IsOn(RenderState::FogTableMode))
        return Fog::Table;
    if (states.IsOn(RenderState::FogVertexMode))
        return states.IsOn(RenderState::RangeFogEnable) ? Fog::Range : Fog::Vertex;
    // With fog on but no mode, the alpha of the vertex's specular colour is the fog factor; a
    // format without that colour gets no fog.
    return layout.specular ? Fog::SpecularAlpha : Fog::None;
}

Compare AlphaTestOf(const StateTable<RenderState>& states)
{
    const auto function = states.Get<Compare>(RenderState::AlphaFunction);
    // A function outside the enum passes every pixel, as a test that is switched off does.
    // WriteAlphaTest relies on this range when it indexes its operators.
    const bool known = function >= Compare::Never && function <= Compare::Always;
    return states.IsOn(RenderState::AlphaTestEnable) && known ? function : Compare::Always;
}

} // namespace

ShaderKey ShaderKey::From(const DeviceState& state, VertexFormat format)
{
    const VertexLayout layout = VertexLayoutOf(format);
    const StateTable<RenderState>& states = state.render;

    ShaderKey key;
    key.lighting = LightingOf(state, layout);
    // There is something to add only if lighting works out a highlight or the vertices bring a
    // specular colour, so this needs key.lighting first.
    key.specular = states.IsOn(RenderState::SpecularEnable) && (key.lighting.enabled || layout.specular);
    key.flat = states[RenderState::ShadeMode] == ShadeMode::Flat;
    key.clipPlane = states.IsOn(RenderState::ClipPlaneEnable);
    key.fog = FogOf(states, layout);
    key.alphaTest = AlphaTestOf(states);
    key.stageCount = state.ActiveStageCount();

    // The direction to the viewer matters only to highlights and reflected coordinates. Elsewhere
    // LocalViewer is left out of the key.
    bool needsViewer = key.specular && key.lighting.enabled;
    for (int i = 0; i < key.stageCount; ++i) {
        key.stages[i] = StageOf(state.stages[i], states.IsOn(RenderState::ColorKeyEnable));
        needsViewer |= key.stages[i].coordinates == StageKey::Coordinates::Reflection;
    }
    key.localViewer = needsViewer && states.IsOn(RenderState::LocalViewer);
    return key;
}

} // namespace platform
