/*
 * Turns the device state into the values of the three uniform blocks. Vectors are rows multiplied
 * from the left, so matrices are stored row by row, translation sits in the last row, and a chain
 * reads in the order in which it is applied. Lights and normals go to eye space through the view
 * matrix, while the clip plane goes the other way, into the space of the vertices.
 */
#include "platform/gpu/gl/uniforms.h"

#include "platform/gpu/gl/device_state.h"

#include <cmath>

namespace platform {
namespace {

// OpenGL samples a pixel half a unit from where the device does. Moving the picture by a hair less
// keeps an edge or a texel boundary that lies exactly on a sample from falling either way by rounding.
constexpr float kPixelCentreShift = 0.5f - 1.0f / 128.0f;
// Stands in for 1 / 0 when fog starts where it ends.
constexpr float kSteepestFog = 1e6f;

Vector4 Row(const Matrix4& m, int row)
{
    return {m[row * 4], m[row * 4 + 1], m[row * 4 + 2], m[row * 4 + 3]};
}

// Takes in the fourth component too, so callers that want a three-component product need a 0 there
// in one of the vectors.
float Dot(const Vector4& a, const Vector4& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

Vector4 Cross(const Vector4& a, const Vector4& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0], 0.0f};
}

// Zero for a divisor of zero.
Vector4 Divided(Vector4 v, float divisor)
{
    for (float& component : v)
        component = divisor == 0.0f ? 0.0f : component / divisor;
    return v;
}

// Multiplies the row vector by each column. A fourth component of 1 picks up the translation in
// m[12] to m[14], and 0 leaves it out.
Vector4 Apply(const Vector4& v, const Matrix4& m)
{
    Vector4 result;
    for (int column = 0; column < 4; ++column)
        result[column] = Dot(v, {m[column], m[4 + column], m[8 + column], m[12 + column]});
    return result;
}

// Rows from count on stay zero.
template <class RowFunction>
Matrix4 FromRows(int count, RowFunction rowAt)
{
    Matrix4 result = {};
    for (int row = 0; row < count; ++row)
        std::ranges::copy(rowAt(row), result.begin() + row * 4);
    return result;
}

// Sends a vector through first and then second, so swapping the arguments changes the result.
Matrix4 Chain(const Matrix4& first, const Matrix4& second)
{
    return FromRows(4, [&](int row) { return Apply(Row(first, row), second); });
}

// The inverse of the transposed upper 3 x 3.
Matrix4 NormalMatrix(const Matrix4& m)
{
    // Each cofactor row is the cross product of the other two rows in cyclic order, which keeps
    // the signs right. Scaling x by 2 gives rows (1,0,0), (0,2,0), (0,0,2) and determinant 2,
    // hence a normal matrix with diagonal 0.5, 1, 1. A singular matrix gives all zeros.
    const auto cofactors = [&](int row) { return Cross(Row(m, (row + 1) % 3), Row(m, (row + 2) % 3)); };
    const float determinant = Dot(Row(m, 0), cofactors(0));
    return FromRows(3, [&](int row) { return Divided(cofactors(row), determinant); });
}

// Turns y over, because framebuffers hold the top row first, and spreads depth from -w to w.
Matrix4 ToOpenGlClipSpace(Size viewport)
{
    // A pixel is 2 / width wide in clip space, so this is just under half a pixel. It stands in
    // the last row, where w multiplies it, and so survives the division by w as the same shift at
    // any depth.
    const float x = 2.0f * kPixelCentreShift / static_cast<float>(viewport.width);
    const float y = 2.0f * kPixelCentreShift / static_cast<float>(viewport.height);
    return {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 2, 0, x, y, -1, 1};
}

LightingUniforms::EyeLight ToEyeSpace(const Light& light, const Matrix4& view)
{
    LightingUniforms::EyeLight result{light.diffuse, light.specular, light.ambient};
    if (light.type == LightType::Point) {
        // With all three terms zero the sum would be 0, so the constant term becomes 1, which
        // leaves the light at full strength at any distance.
        const bool unattenuated = light.attenuation0 == 0 && light.attenuation1 == 0 && light.attenuation2 == 0;
        result.place = Apply({light.position.x, light.position.y, light.position.z, 1.0f}, view);
        result.attenuation = {unattenuated ? 1.0f : light.attenuation0, light.attenuation1, light.attenuation2,
                              light.range};
    } else {
        // The 0 keeps the camera's position out of a direction. Dividing by the negative length
        // both normalises and reverses it: (0,0,2) under an identity view becomes (0,0,-1). A zero
        // direction stays zero.
        const Vector4 travel = Apply({light.direction.x, light.direction.y, light.direction.z, 0.0f}, view);
        result.place = Divided(travel, -std::sqrt(Dot(travel, travel)));
    }
    return result;
}

} // namespace

// For example, 0x80FF0000 gives red 1, green and blue 0, and alpha 128 / 255, about 0.5.
ColorValue UnpackColor(uint32_t color)
{
    const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

TransformUniforms TransformUniforms::From(const DeviceState& state)
{
    const Matrix4& world = state.Matrix(Transform::World);
    TransformUniforms uniforms{};
    uniforms.toEye = Chain(world, state.Matrix(Transform::View));
    uniforms.normalToEye = NormalMatrix(uniforms.toEye);
    uniforms.projection = Chain(state.Matrix(Transform::Projection), ToOpenGlClipSpace(state.viewport.GetSize()));
    for (int i = 0; i < kTextureStageCount; ++i)
        uniforms.textureMatrices[i] = state.stages[i].matrix;
    // Dotting a vertex with this plane equals dotting its world position with the original. If the
    // world matrix lifts by 3 in y, plane (0,1,0,0) becomes (0,1,0,3), and a vertex at y = -2
    // gives 1, its world height.
    for (int row = 0; row < 4; ++row)
        uniforms.clipPlane[row] = Dot(Row(world, row), state.clipPlane);
    return uniforms;
}

LightingUniforms LightingUniforms::From(const DeviceState& state)
{
    const Material& material = state.material;
    // Filled by position, so the order must match the members' declaration. Lights that the loop
    // below does not reach stay zero.
    LightingUniforms uniforms{material.diffuse, material.ambient, material.specular, material.emissive,
                              UnpackColor(state.render.Get<uint32_t>(RenderState::Ambient))};
    uniforms.specularPower = material.power;

    const ActiveLights active = state.GetActiveLights();
    for (int i = 0; i < active.count; ++i)
        uniforms.lights[i] = ToEyeSpace(*active.lights[i], state.Matrix(Transform::View));
    return uniforms;
}

PixelUniforms PixelUniforms::From(const DeviceState& state)
{
    const StateTable<RenderState>& states = state.render;
    const float fogEnd = states.Get<float>(RenderState::FogEnd);
    // A start of 10 and an end of 50 give a depth of 40 and a scale of 0.025. An end before the
    // start gives a negative scale.
    const float fogDepth = fogEnd - states.Get<float>(RenderState::FogStart);
    // The alpha reference stays in the range 0 to 255, unlike the colours, which are scaled to 0
    // to 1.
    return {
        .fogColor = UnpackColor(states.Get<uint32_t>(RenderState::FogColor)),
        .textureFactor = UnpackColor(states.Get<uint32_t>(RenderState::TextureFactor)),
        .fogEnd = fogEnd,
        .fogScale = fogDepth == 0.0f ? kSteepestFog : 1.0f / fogDepth,
        .alphaReference = static_cast<float>(states.Get<uint8_t>(RenderState::AlphaReference)),
    };
}

} // namespace platform
