// The real 3D device on a small back surface. All transforms are the identity, so x and y run from
// -1 to 1 over the target and z is the depth; lighting and culling are off.
#pragma once

#include "platform/gpu/back_surface.h"
#include "platform/gpu/device.h"
#include "platform/gpu/diagnostics.h"
#include "platform/gpu/texture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <initializer_list>

namespace platform {

struct TestVertex {
    static constexpr auto kFormat = VertexFormat::NormalColorTex2;

    Float3 position;
    Float3 normal;
    uint32_t color = 0;
    float u = 0, v = 0, u2 = 0, v2 = 0;
};

using Quad = std::array<TestVertex, 4>;

// A clockwise strip over the whole target that faces the viewer, with the whole texture on it.
inline Quad FullQuad(uint32_t color, float z = 0.5f)
{
    constexpr Float3 kNormal{0, 0, -1};
    return {{{{-1, 1, z}, kNormal, color, 0, 0},
             {{1, 1, z}, kNormal, color, 1, 0},
             {{-1, -1, z}, kNormal, color, 0, 1},
             {{1, -1, z}, kNormal, color, 1, 1}}};
}

// A texture of one row. The texels are in its own format.
inline std::shared_ptr<Texture> RowTexture(std::initializer_list<uint32_t> texels,
                                           PixelFormat format = PixelFormat::Argb8888)
{
    auto texture = Texture::Create(static_cast<int>(texels.size()), 1, format, 1);
    for (int x = 0; const uint32_t texel : texels)
        texture->Level(0).Fill(Rect::At({x++, 0}, {1, 1}), texel);
    return texture;
}

// Red, green and blue may each be off by the rounding of a driver.
inline testing::AssertionResult IsColor(uint32_t actual, uint32_t expected)
{
    for (const int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>(actual >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 1)
            return testing::AssertionFailure() << (testing::Message() << std::hex << actual << " is not " << expected);
    }
    return testing::AssertionSuccess();
}

class DeviceFixture : public testing::Test {
protected:
    static constexpr int kSide = 16;

    void SetUp() override
    {
        ASSERT_TRUE(target.AttachDepthBuffer({32, 8}));
        device = Device::Create(target);
        ASSERT_TRUE(device);
        Set(RenderState::Lighting, false);
        Set(RenderState::CullMode, CullMode::None);
        ResetGpuCounters();
    }

    void Set(RenderState state, StateValue value) { device->SetRenderState(state, value); }
    void Set(int stage, StageState state, StateValue value) { device->SetStageState(stage, state, value); }
    void Draw(const Quad& quad) { EXPECT_TRUE(device->DrawPrimitive(Primitive::TriangleStrip, quad)); }
    uint32_t At(int x, int y) const { return target.ColorAt({x, y}) & kColorBits; }
    // The pixel at x = 0, y = 0.
    uint32_t Centre() const { return At(kSide / 2, kSide / 2); }

    // The centre after drawing the quad alone on a background.
    uint32_t Drawn(const Quad& quad, uint32_t background = 0)
    {
        device->Clear({.color = background, .depth = 1.0f});
        Draw(quad);
        return Centre();
    }

    BackSurface target{{kSide, kSide}};
    std::unique_ptr<Device> device;
};

} // namespace platform
