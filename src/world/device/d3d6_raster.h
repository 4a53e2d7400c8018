// The renderer's device back-end: the 3D device with its depth buffer and state cache, the camera
// as the device sees it, and the two light tables. The renderer owns it while the display runs.
#pragma once

#include "core/math/matrix.h"
#include "platform/gpu/capabilities.h"
#include "world/device/light_table.h"
#include "world/device/parser_device.h"
#include "world/device/raster.h"
#include "world/device/state_cache.h"
#include "world/device/vertices.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {
class BackSurface;
}

struct SRasterCamera {
    SVector position;
    SVector angles; // pitch, yaw, roll in radians
    float fieldOfView = 0.0f;
    float nearPlane = 1.0f;
    float farPlane = 3000.0f;
    SVector scale{1.0f, 1.0f, 1.0f};
};

class SD3D6Raster final : public SRaster {
public:
    enum class DeviceKind {
        None = -1,
        Hardware = 0,
        HardwareWithFallbackDepth = 1, // only a 16-bit depth buffer without stencil would do
        TransformAndLighting = 2,
    };

    static constexpr int kVertexBufferCount = 2;
    static constexpr int kVertexBufferSize = 1861;

    SD3D6Raster();
    ~SD3D6Raster() override;

    bool CreateZBuffer(int depthBits, int stencilBits) override;
    bool ClearZBuffer() override;
    bool ReleaseZBuffer() override;
    bool ClearTarget(uint32_t color) override;
    void SetOptions(int first, int second) override { m_aOptions = {first, second}; }
    bool Reserved6(int) override { return true; }
    bool DrawTriangles(const SPrelitVertex* vertices, int triangleCount) override;
    bool Reserved8(int) override { return true; }
    bool Reserved9(int) override { return true; }
    void SetCameraPosition(float x, float y, float z) override { m_camera.position = {x, y, z}; }
    void SetCameraAngles(float pitch, float yaw, float roll) override { m_camera.angles = {pitch, yaw, roll}; }
    void SetProjection(float fieldOfView, float nearPlane, float farPlane) override;
    void SetScale(float x, float y, float z) override { m_camera.scale = {x, y, z}; }
    int32_t UpdateTransforms() override;
    platform::Device* GetDevice() override { return m_pDevice.get(); }
    bool SetViewport(SRect view, SRect clip) override;
    bool SetViewportRect(SRect view) override;
    platform::Surface* SetRenderTarget(platform::Surface* surface) override;
    bool Create(const SParserDevice* record) override;
    bool Release() override;

    // For a pass that changes the camera and puts it back.
    const SRasterCamera& GetCamera() const { return m_camera; }
    void SetCamera(const SRasterCamera& camera) { m_camera = camera; }
    // While set, UpdateTransforms leaves the world transform, which holds the mirror, alone.
    void SetReflectionPass(bool running) { m_bReflectionPass = running; }
    SRect GetViewRect() const { return m_rView; }
    SRect GetClipRect() const { return m_rClip; }

    // On the device the renderer's own lights come first, and those of the celestial tracks follow.
    SLightTable& GetLights() { return m_lights; }
    SLightTable& GetTrackLights() { return m_trackLights; }
    // Sends every light of both tables and switches it on.
    void SendLights();

    // The rest is valid between Create and Release.
    DeviceKind GetDeviceKind() const { return m_eDeviceKind; }
    platform::DepthFormat GetDepthFormat() const { return m_depthFormat; }
    platform::Surface* GetRenderTarget() const;
    SRenderStateCache& GetStateCache() { return *m_stateCache; }
    // Fill it, and draw the filled part with the device.
    std::span<SD3D6LitVertex> GetVertexBuffer(int index) { return m_aVertexBuffers[index]; }

private:
    struct ProjectionInputs {
        SSize view;
        float fieldOfView, nearPlane, farPlane;

        bool operator==(const ProjectionInputs&) const = default;
    };

    bool CreateDevice();
    bool TryDevice();
    bool ChangeViewport(SRect view, SRect clip);
    const SMatrix& GetProjectionMatrix();

    SRasterCamera m_camera;
    std::unique_ptr<platform::Device> m_pDevice;
    std::optional<SRenderStateCache> m_stateCache;
    platform::BackSurface* m_pTarget = nullptr;
    platform::DepthFormat m_depthFormat;
    platform::BackSurface* m_pDepthOwner = nullptr; // the target that our depth buffer is attached to
    SRect m_rView;
    SRect m_rClip;
    std::array<std::vector<SD3D6LitVertex>, kVertexBufferCount> m_aVertexBuffers;
    std::array<int, 2> m_aOptions = {};
    SParserDevice m_record;
    SLightTable m_lights;
    SLightTable m_trackLights;
    SMatrix m_projection;
    std::optional<ProjectionInputs> m_projectionInputs;
    bool m_bReflectionPass = false;
    DeviceKind m_eDeviceKind = DeviceKind::None;
};

// The format asked for; failing that, the deepest of 32, 24 and 16 bits with the most stencil bits
// that are not more than were asked for.
std::optional<platform::DepthFormat> ChooseDepthFormat(std::span<const platform::DepthFormat> offered,
                                                       platform::DepthFormat request);
