// Turns a device's state into OpenGL's just before a draw, working out again only what has changed.
#pragma once

#include "platform/gpu/gl/context.h"
#include "platform/gpu/gl/device_state.h"
#include "platform/gpu/gl/shader_key.h"
#include "platform/gpu/gl/uniforms.h"

#include <array>

namespace platform {

class Pipeline {
public:
    explicit Pipeline(GlContext& context);

    // The device reports each real change of its state.
    void OnRenderStateChanged(RenderState state);
    void OnStageStateChanged(int stage);
    void OnTransformChanged();
    void OnLightingChanged();

    // False when the driver has refused the state's shader.
    bool Bind(const DeviceState& state, VertexFormat format);

private:
    void BindTextures(const DeviceState& state);

    GlContext& m_context;
    ShaderKey m_key;
    GLuint m_nProgram = 0;
    std::optional<FixedState> m_fixedState;
    std::array<GLuint, kTextureStageCount> m_aSamplers = {}; // 0 until looked up
    UniformBuffer<TransformUniforms> m_transforms;
    UniformBuffer<LightingUniforms> m_lighting;
    UniformBuffer<PixelUniforms> m_pixels;
};

} // namespace platform
