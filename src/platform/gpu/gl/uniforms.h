// The values that the device's shaders read, in three blocks that change at different rates. Each
// struct has the std140 layout of its block in kUniformDeclarations.
#pragma once

#include "platform/gpu/device.h"
#include "platform/gpu/gl/context.h"

#include <array>
#include <optional>
#include <string_view>

namespace platform {

struct DeviceState;

using Vector4 = std::array<float, 4>;

constexpr std::string_view kUniformDeclarations = R"(
layout(std140) uniform Transforms {
    mat4 toEye, normalToEye, projection, textureMatrices[4];
    vec4 clipPlane;
};
struct Light {
    vec4 diffuse, specular, ambient, place, attenuation;
};
layout(std140) uniform Lighting {
    vec4 materialDiffuse, materialAmbient, materialSpecular, materialEmissive, sceneAmbient;
    Light lights[8];
    float specularPower;
};
layout(std140) uniform Pixels {
    vec4 fogColor, textureFactor;
    float fogEnd, fogScale, alphaReference;
};
)";

struct UniformBlock {
    const char* name;
    int binding;
};

struct alignas(16) TransformUniforms {
    static constexpr UniformBlock kBlock{"Transforms", 0};
    static TransformUniforms From(const DeviceState& state);
    bool operator==(const TransformUniforms&) const = default;

    Matrix4 toEye;
    Matrix4 normalToEye;
    Matrix4 projection; // into OpenGL's clip space
    std::array<Matrix4, kTextureStageCount> textureMatrices;
    Vector4 clipPlane; // in the space of the vertices
};

struct alignas(16) LightingUniforms {
    // In the camera's space.
    struct EyeLight {
        ColorValue diffuse, specular, ambient;
        Vector4 place;       // a point light's position, or the unit vector towards a directional one
        Vector4 attenuation; // its three terms, then the range

        bool operator==(const EyeLight&) const = default;
    };

    static constexpr UniformBlock kBlock{"Lighting", 1};
    static LightingUniforms From(const DeviceState& state);
    bool operator==(const LightingUniforms&) const = default;

    ColorValue materialDiffuse, materialAmbient, materialSpecular, materialEmissive, sceneAmbient;
    std::array<EyeLight, kMaxActiveLights> lights;
    float specularPower;
};

struct alignas(16) PixelUniforms {
    static constexpr UniformBlock kBlock{"Pixels", 2};
    static PixelUniforms From(const DeviceState& state);
    bool operator==(const PixelUniforms&) const = default;

    ColorValue fogColor, textureFactor;
    float fogEnd, fogScale, alphaReference;
};

// The buffer behind one block. It is worked out again only after Invalidate, and sent only when
// that gives other values.
template <class Uniforms>
class UniformBuffer {
public:
    explicit UniformBuffer(GlContext& context) : m_context(context)
    {
        glGenBuffers(1, &m_nName);
        glBindBuffer(GL_UNIFORM_BUFFER, m_nName);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(Uniforms), nullptr, GL_DYNAMIC_DRAW);
    }
    ~UniformBuffer() { m_context.DeleteBuffer(m_nName); }
    UniformBuffer(const UniformBuffer&) = delete;
    UniformBuffer& operator=(const UniformBuffer&) = delete;

    void Invalidate() { m_bStale = true; }

    void Bind(const DeviceState& state)
    {
        m_context.BindUniformBuffer(Uniforms::kBlock.binding, m_nName);
        if (!m_bStale)
            return;
        m_bStale = false;
        const Uniforms values = Uniforms::From(state);
        if (values == m_sent)
            return;
        m_sent = values;
        glBindBuffer(GL_UNIFORM_BUFFER, m_nName);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof values, &values);
    }

private:
    GlContext& m_context;
    GLuint m_nName = 0;
    bool m_bStale = true;
    std::optional<Uniforms> m_sent;
};

// From 0xAARRGGBB.
ColorValue UnpackColor(uint32_t color);

} // namespace platform
