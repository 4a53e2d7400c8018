#include "platform/gpu/gl/fixed_state.h"

#include "platform/gpu/gl/device_state.h"

#include <span>

namespace platform {
namespace {

using RenderStates = StateTable<RenderState>;

// Each table is in the order of its enum, from 1 on.
constexpr GLenum kComparisons[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                         GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
// The target has no alpha, so its alpha counts as 1 whatever the framebuffer's top byte holds.
constexpr GLenum kBlendFactors[] = {
    GL_ZERO,      GL_ONE,
    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_ONE,       GL_ZERO, // the destination's alpha, and its inverse
    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
    GL_ZERO, // saturated: the smaller of the source's alpha and the inverse of the destination's
    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
};
// Framebuffers hold the top row first, so what is clockwise on the screen is OpenGL's front face.
constexpr GLenum kCulledFaces[] = {GL_NONE, GL_FRONT, GL_BACK};

constexpr GLint kStencilBits = 0xFF;
// What one step of depth bias is worth, in OpenGL's two measures.
constexpr float kBiasSlopeFactor = -0.25f;
constexpr float kBiasUnits = -4.0f;

GLenum Translate(std::span<const GLenum> table, StateValue value, GLenum unknown)
{
    return value.bits >= 1 && value.bits <= table.size() ? table[value.bits - 1] : unknown;
}

// A unit that is off keeps its defaults, so that its other states cause no changes.
FixedState::Blending BlendingOf(const RenderStates& states)
{
    if (!states.IsOn(RenderState::AlphaBlendEnable))
        return {};
    const StateValue source = states[RenderState::SourceBlend];
    StateValue destination = states[RenderState::DestinationBlend];
    if (source == Blend::BothSourceAlpha)
        destination = Blend::InvSourceAlpha;
    else if (source == Blend::BothInvSourceAlpha)
        destination = Blend::SourceAlpha;
    return {true, Translate(kBlendFactors, source, GL_ONE), Translate(kBlendFactors, destination, GL_ZERO)};
}

FixedState::Depth DepthOf(const RenderStates& states)
{
    if (!states.IsOn(RenderState::DepthEnable))
        return {};
    return {true, states.IsOn(RenderState::DepthWriteEnable),
            Translate(kComparisons, states[RenderState::DepthFunction], GL_ALWAYS)};
}

FixedState::Stencil StencilOf(const RenderStates& states)
{
    if (!states.IsOn(RenderState::StencilEnable))
        return {};
    return {
        .enabled = true,
        .function = Translate(kComparisons, states[RenderState::StencilFunction], GL_ALWAYS),
        .reference = states.Get<GLint>(RenderState::StencilReference) & kStencilBits,
        .mask = states.Get<GLuint>(RenderState::StencilMask),
        .writeMask = states.Get<GLuint>(RenderState::StencilWriteMask),
        .fail = Translate(kStencilOperations, states[RenderState::StencilFail], GL_KEEP),
        .depthFail = Translate(kStencilOperations, states[RenderState::StencilDepthFail], GL_KEEP),
        .pass = Translate(kStencilOperations, states[RenderState::StencilPass], GL_KEEP),
    };
}

void Switch(GLenum feature, bool on)
{
    if (on)
        glEnable(feature);
    else
        glDisable(feature);
}

} // namespace

FixedState FixedState::From(const DeviceState& state)
{
    const RenderStates& states = state.render;
    return {
        .blending = BlendingOf(states),
        .depth = DepthOf(states),
        .stencil = StencilOf(states),
        .depthBias = states.Get<int>(RenderState::DepthBias),
        .culledFace = Translate(kCulledFaces, states[RenderState::CullMode], GL_NONE),
        .wireframe = states[RenderState::FillMode] == FillMode::Wireframe,
        .clipPlane = states.IsOn(RenderState::ClipPlaneEnable),
    };
}

void FixedState::SendChangesFrom(const FixedState& former) const
{
    if (blending != former.blending) {
        Switch(GL_BLEND, blending.enabled);
        glBlendFunc(blending.source, blending.destination);
    }
    if (depth != former.depth) {
        Switch(GL_DEPTH_TEST, depth.enabled);
        glDepthMask(depth.write);
        glDepthFunc(depth.function);
    }
    if (stencil != former.stencil) {
        Switch(GL_STENCIL_TEST, stencil.enabled);
        glStencilFunc(stencil.function, stencil.reference, stencil.mask);
        glStencilMask(stencil.writeMask);
        glStencilOp(stencil.fail, stencil.depthFail, stencil.pass);
    }
    if (depthBias != former.depthBias) {
        Switch(GL_POLYGON_OFFSET_FILL, depthBias != 0);
        Switch(GL_POLYGON_OFFSET_LINE, depthBias != 0);
        glPolygonOffset(kBiasSlopeFactor * static_cast<float>(depthBias), kBiasUnits * static_cast<float>(depthBias));
    }
    if (culledFace != former.culledFace) {
        Switch(GL_CULL_FACE, culledFace != GL_NONE);
        if (culledFace != GL_NONE)
            glCullFace(culledFace);
    }
    if (wireframe != former.wireframe)
        glPolygonMode(GL_FRONT_AND_BACK, wireframe ? GL_LINE : GL_FILL);
    if (clipPlane != former.clipPlane)
        Switch(GL_CLIP_DISTANCE0, clipPlane);
}

} // namespace platform
