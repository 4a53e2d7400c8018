// A frame on the 3D device as a hunt makes one: lit and fogged ground, blended sprites with a change
// of texture for each, a heads-up display drawn in 2D, and the present.
#include "bench/ratio.h"
#include "platform/gpu/back_surface.h"
#include "platform/gpu/device.h"
#include "platform/gpu/diagnostics.h"
#include "platform/gpu/present.h"
#include "platform/gpu/texture.h"
#include "platform/window/pacing.h"
#include "world/device/vertices.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace platform;

constexpr int kGroundRows = 60;
constexpr int kGroundColumns = 100;
constexpr int kSpriteCount = 500;
constexpr int kTextureCount = 4;

// Geometry, textures and lasting states are made once, so that DrawFrame costs only the drawing. A
// frame changes just the blending switch and the texture, and sets both itself before it relies on
// them.
class Scene {
public:
    Scene()
    {
        // With pacing on, a frame would also wait for the display, and the wait would hide its
        // cost.
        SetPacing(false);
        m_target.AttachDepthBuffer({32, 8});
        m_pDevice = Device::Create(m_target);
        for (int i = 0; i < kTextureCount; ++i) {
            m_aTextures.push_back(Texture::Create(128, 128, PixelFormat::Argb8888, 8));
            for (int level = 0; level < 8; ++level)
                m_aTextures.back()->Level(level).Fill(0xC0408020 + i * 16 + level);
        }
        // The ground is 400 wide and 240 deep, so it ends just where the fog set in SetStates
        // becomes full.
        for (int row = 0; row < kGroundRows; ++row) {
            for (int column = 0; column < kGroundColumns; ++column)
                AddQuad(m_aGround, {(column - kGroundColumns / 2) * 4.0f, -2, row * 4.0f}, {4, 0, 0}, {0, 0, 4});
        }
        // From the farthest sprite at 220 to the nearest at 20.4, since blending needs what lies
        // behind to be drawn already.
        for (int i = kSpriteCount; i > 0; --i) {
            const float distance = 20 + i * 0.4f;
            AddQuad(m_aSprites, {distance * (i * 37 % 100 - 50) / 90, -2, distance}, {3, 0, 0}, {0, 6, 0});
        }
        SetStates();
    }

    void DrawFrame(int overlayItems)
    {
        m_pDevice->Clear({.color = 0x6497DA, .depth = 1.0f, .stencil = 0});
        // The frame before left blending on. The ground is drawn first and without it, so that the
        // sprites have something to blend over.
        m_pDevice->SetRenderState(RenderState::AlphaBlendEnable, false);
        m_pDevice->SetTexture(0, m_aTextures[0].get());
        m_pDevice->DrawPrimitive(Primitive::TriangleList, m_aGround);

        m_pDevice->SetRenderState(RenderState::AlphaBlendEnable, true);
        for (int i = 0; i < kSpriteCount; ++i) {
            // Neighbouring sprites never share a texture, so each draw comes with a change. Sprite
            // 2 takes texture 2 and vertices 12 to 17.
            m_pDevice->SetTexture(0, m_aTextures[i % kTextureCount].get());
            m_pDevice->DrawPrimitive(Primitive::TriangleList, std::span(m_aSprites).subspan(i * 6, 6));
        }
        // These fills go straight into the surface that the device has just drawn on. Items stand
        // 3 pixels apart, so the 200th ends at 597 + 8 = 605, still within the width of 640.
        for (int i = 0; i < overlayItems; ++i)
            m_target.Fill(Rect::At({i * 3, 400}, {8, 12}), 0xFFFFFF);
        Present(m_target);
    }

private:
    static void AddQuad(std::vector<SD3D6LitVertex>& vertices, SVector corner, SVector across, SVector along)
    {
        // Two triangles of the same winding, which share the edge between (1, 0) and (0, 1). The
        // factors serve as texture coordinates too.
        for (const auto& [u, v] : {std::pair{0.0f, 0.0f}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}})
            vertices.push_back({corner + across * u + along * v, {0, 1, 0}, 0xFFFFFFFF, u, v});
    }

    void SetStates()
    {
        m_pDevice->SetTransform(Transform::Projection, {1.7f, 0, 0, 0, 0, 2.4f, 0, 0, 0, 0, 1, 1, 0, 0, -1, 1});
        m_pDevice->SetLight(0, {.direction = {1, -2, 1}});
        m_pDevice->EnableLight(0, true);
        m_pDevice->SetRenderState(RenderState::SourceBlend, Blend::SourceAlpha);
        m_pDevice->SetRenderState(RenderState::DestinationBlend, Blend::InvSourceAlpha);
        m_pDevice->SetRenderState(RenderState::FogEnable, true);
        m_pDevice->SetRenderState(RenderState::FogVertexMode, FogMode::Linear);
        m_pDevice->SetRenderState(RenderState::FogEnd, 240.0f);
        m_pDevice->SetStageState(0, StageState::MagFilter, MagFilter::Linear);
        m_pDevice->SetStageState(0, StageState::MinFilter, MinFilter::Linear);
        m_pDevice->SetStageState(0, StageState::MipFilter, MipFilter::Point);
    }

    // Declared before the device that draws on it, and so destroyed after it.
    BackSurface m_target{{640, 480}};
    std::unique_ptr<Device> m_pDevice;
    std::vector<std::shared_ptr<Texture>> m_aTextures;
    std::vector<SD3D6LitVertex> m_aGround;
    std::vector<SD3D6LitVertex> m_aSprites;
};

// The argument is the number of 2D items drawn over the scene.
void DeviceFrame(benchmark::State& state)
{
    Scene scene;
    const auto items = static_cast<int>(state.range(0));
    // A first frame outside the timing takes the one-time work of shaders and textures. The
    // counters are reset only after it, or that work would count against the limit of 0 on
    // "rebuilt".
    scene.DrawFrame(items);
    ResetGpuCounters();
    for (auto _ : state)
        scene.DrawFrame(items);

    const GpuCounters& counters = GetGpuCounters();
    state.counters["transfers"] = benchmark::Counter(static_cast<double>(counters.readBacks + counters.surfaceUploads),
                                                     benchmark::Counter::kAvgIterations);
    // A total and not an average, unlike the transfers: a single rebuild in a thousand frames
    // shows as 1 and misses the limit.
    state.counters["rebuilt"] = static_cast<double>(counters.shadersBuilt + counters.textureUploads);
}
BENCHMARK(DeviceFrame)->Arg(0)->Arg(200)->UseRealTime()->Repetitions(5)->Unit(benchmark::kMillisecond);

constexpr const char* kBare = "DeviceFrame/0";
constexpr const char* kOverlaid = "DeviceFrame/200";
const bool kOverlayCost = bench::Ratio("a 3D frame with 200 2D items against none", kOverlaid, kBare, 1.3);
// All 200 fills have to share one transfer a frame to stay within this.
const bool kTransfers = bench::Bound("back-surface transfers in a frame", kOverlaid, "transfers", 1);
const bool kSteady = bench::Bound("shaders and textures sent again in steady frames", kOverlaid, "rebuilt", 0);

} // namespace
