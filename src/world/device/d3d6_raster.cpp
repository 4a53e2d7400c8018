/*
 * Runs a 3D device on a back surface and feeds it the viewport, the camera transforms and the
 * lights. Create copies the record, attaches a depth buffer, makes the device and takes over its
 * viewport; Release undoes this, and also cleans up after a Create that fails. The camera setters
 * only store values, which UpdateTransforms turns into matrices. A changed viewport sends lights
 * and transforms again, because the projection depends on the view's shape. Clearing and drawing
 * report failure while there is no device.
 */
#include "world/device/d3d6_raster.h"

#include "display/device/draw_device.h"
#include "platform/gpu/back_surface.h"
#include "platform/gpu/device.h"
#include "world/device/device_matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

using platform::DepthFormat;
using platform::Transform;

namespace {

constexpr DepthFormat kFallbackDepthFormat{16, 0};
constexpr uint32_t kFullAmbient = 0xFFFFFFFF;
constexpr int32_t kTransformsSent = 0;
constexpr int32_t kTransformsNotSent = -1;

SMatrix ViewMatrix(const SRasterCamera& camera)
{
    // The position is negated because a view transform moves the world against the camera.
    return SMatrix::ViewRotation(-camera.angles.x, camera.angles.y, -camera.angles.z) * SMatrix::Scaling(camera.scale) *
           SMatrix::Translation(-camera.position);
}

// The vertical angle is the horizontal one times the view's shape. Element (3, 3) stays 1: that
// keeps the skybox, which stands exactly at the far distance, inside the far plane.
SMatrix ProjectionMatrix(SSize view, float fieldOfView, float nearPlane, float farPlane)
{
    // For a 640 by 480 view at 90 degrees the half angles are 45 and 33.75 degrees, which gives
    // scales of 1 and about 1.5. With planes at 1 and 3000, a point at depth 1 maps to 0. One at
    // 3000 maps to 3000 / 3001, just under 1, because element (3, 3) adds 1 to the divisor.
    const float halfAngle = DegreesToRadians(fieldOfView) / 2.0f;
    const float shape = IntToFloat(view.height) / IntToFloat(view.width);
    const float depthScale = farPlane / (farPlane - nearPlane);

    SMatrix projection;
    projection.m[0][0] = Reciprocal(std::tan(halfAngle));
    projection.m[1][1] = Reciprocal(std::tan(halfAngle * shape));
    projection.m[2][2] = depthScale;
    projection.m[2][3] = 1.0f;
    projection.m[3][2] = -depthScale * nearPlane;
    return projection;
}

} // namespace

std::optional<DepthFormat> ChooseDepthFormat(std::span<const DepthFormat> offered, DepthFormat request)
{
    if (std::ranges::count(offered, request) > 0)
        return request;
    // Starts at 32 bits whatever was asked, so the result can be deeper than the request. Asking
    // for 16 bits without stencil, when only 24/8 and 24/0 are offered, gives 24/0; with 24/8
    // alone there is no result.
    for (const int depthBits : {32, 24, 16}) {
        std::optional<DepthFormat> best;
        for (const DepthFormat& format : offered) {
            if (format.depthBits == depthBits && format.stencilBits <= request.stencilBits &&
                (!best || format.stencilBits > best->stencilBits))
                best = format;
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

SD3D6Raster::SD3D6Raster() = default;

SD3D6Raster::~SD3D6Raster()
{
    Release();
}

// Life -------------------------------------------------------------------------------------------

bool SD3D6Raster::Create(const SParserDevice* record)
{
    // Lets Create be called again on a running back-end.
    Release();
    if (!record || !record->display || !record->display->IsCreated() || !record->frontSurface || !record->deviceGuid)
        return false;
    m_record = *record;
    m_pTarget = dynamic_cast<platform::BackSurface*>(record->renderTarget);
    if (!m_pTarget || !CreateDevice()) {
        Release();
        return false;
    }

    // Taken from the device, so that the comparisons in SetViewport start from what it really
    // uses.
    m_rView = m_rClip = m_pDevice->Viewport();
    m_pDevice->SetRenderState(platform::RenderState::Ambient, kFullAmbient);
    m_stateCache.emplace(*m_pDevice);
    for (auto& buffer : m_aVertexBuffers)
        buffer.resize(kVertexBufferSize);
    return true;
}

// Tries the depth format of the record first, then the fallback. The fallback is written into our
// copy of the record, and the caller's stays as it was. The kind is set before the second try; if
// that fails, the Release in Create puts it back to None.
bool SD3D6Raster::CreateDevice()
{
    if (TryDevice()) {
        const bool transforms = m_record.tryTransformAndLighting && m_pDevice->Capabilities().transformAndLighting;
        m_eDeviceKind = transforms ? DeviceKind::TransformAndLighting : DeviceKind::Hardware;
        return true;
    }
    m_record.depthBits = kFallbackDepthFormat.depthBits;
    m_record.stencilBits = kFallbackDepthFormat.stencilBits;
    m_eDeviceKind = DeviceKind::HardwareWithFallbackDepth;
    return TryDevice();
}

// The depth buffer must be attached before the device is made, as the device takes up the surface
// with what is attached to it. If no device comes of it, the buffer is detached again.
bool SD3D6Raster::TryDevice()
{
    if (CreateZBuffer(m_record.depthBits, m_record.stencilBits))
        m_pDevice = platform::Device::Create(*m_pTarget);
    if (!m_pDevice)
        ReleaseZBuffer();
    return m_pDevice != nullptr;
}

// May be called repeatedly. Emptying the light tables ends the life of any entry pointer obtained
// from them.
bool SD3D6Raster::Release()
{
    m_lights.Reset(0);
    m_trackLights.Reset(0);
    m_aVertexBuffers = {};
    ReleaseZBuffer();
    m_stateCache.reset();
    m_pDevice.reset();
    m_pTarget = nullptr;
    m_eDeviceKind = DeviceKind::None;
    return true;
}

// Target -----------------------------------------------------------------------------------------

bool SD3D6Raster::CreateZBuffer(int depthBits, int stencilBits)
{
    // Chosen before the old buffer goes, so a request that no format can meet leaves the present
    // buffer attached.
    const auto format = ChooseDepthFormat(platform::DepthFormats(), {depthBits, stencilBits});
    if (!m_pTarget || !format)
        return false;
    ReleaseZBuffer();
    if (!m_pTarget->AttachDepthBuffer(*format, "3D ZBuffer"))
        return false;
    // Remembered apart from m_pTarget, which SetRenderTarget can change: the buffer has to be
    // detached from the surface that it was attached to.
    m_pDepthOwner = m_pTarget;
    m_depthFormat = *format;
    return true;
}

bool SD3D6Raster::ReleaseZBuffer()
{
    if (m_pDepthOwner)
        std::exchange(m_pDepthOwner, nullptr)->DetachDepthBuffer();
    m_depthFormat = {};
    return true;
}

platform::Surface* SD3D6Raster::GetRenderTarget() const
{
    return m_pTarget;
}

platform::Surface* SD3D6Raster::SetRenderTarget(platform::Surface* surface)
{
    auto* target = dynamic_cast<platform::BackSurface*>(surface);
    if (!target || !m_pDevice)
        return nullptr;
    m_pDevice->SetRenderTarget(*target);
    // The device may take on another viewport with the new target, so the stored rectangles are
    // read again.
    m_rView = m_rClip = m_pDevice->Viewport();
    return std::exchange(m_pTarget, target);
}

bool SD3D6Raster::ClearZBuffer()
{
    // Asks the current target, which need not be the one that our depth buffer is attached to.
    if (!m_pDevice || !m_pTarget->GetDepthFormat())
        return false;
    m_pDevice->Clear({.depth = 1.0f});
    return true;
}

bool SD3D6Raster::ClearTarget(uint32_t color)
{
    if (!m_pDevice)
        return false;
    m_pDevice->Clear({.color = color});
    return true;
}

bool SD3D6Raster::DrawTriangles(const SPrelitVertex* vertices, int triangleCount)
{
    // The size_t keeps the product from overflowing an int: a billion triangles have three billion
    // vertices. A count of 0 passes an empty span.
    return m_pDevice && vertices && triangleCount >= 0 &&
           m_pDevice->DrawPrimitive(platform::Primitive::TriangleList, std::span(vertices, triangleCount * size_t{3}));
}

// Viewport and camera ----------------------------------------------------------------------------

bool SD3D6Raster::SetViewport(SRect view, SRect clip)
{
    if (view.IsEmpty() || !clip.Contains(view))
        return false;
    if (view == clip)
        return SetViewportRect(view);
    return (view == m_rView && clip == m_rClip) || ChangeViewport(view, clip);
}

bool SD3D6Raster::SetViewportRect(SRect view)
{
    return m_pDevice && (view == m_rView || ChangeViewport(view, view));
}

// A rectangle that the device refuses is not kept, or asking for it again would seem to succeed.
bool SD3D6Raster::ChangeViewport(SRect view, SRect clip)
{
    if (!m_pDevice || !m_pDevice->SetViewport(view))
        return false;
    // Stored before UpdateTransforms, because GetProjectionMatrix takes the view's size from
    // m_rView.
    m_rView = view;
    m_rClip = clip;
    SendLights();
    UpdateTransforms();
    return true;
}

void SD3D6Raster::SendLights()
{
    if (!m_pDevice)
        return;
    // One index runs through both tables: with two lights of our own and three track lights, ours
    // are 0 and 1 and the track lights 2 to 4.
    int index = 0;
    for (SLightTable* table : {&m_lights, &m_trackLights}) {
        for (const SLightDesc& entry : *table) {
            m_pDevice->SetLight(index, *entry.deviceLight);
            m_pDevice->EnableLight(index++, true);
        }
    }
}

void SD3D6Raster::SetProjection(float fieldOfView, float nearPlane, float farPlane)
{
    m_camera.fieldOfView = fieldOfView;
    m_camera.nearPlane = nearPlane;
    m_camera.farPlane = farPlane;
}

// Computes the matrix again only when the view size, angle or planes differ from the last call.
// The first call always computes, since the empty optional equals no inputs.
const SMatrix& SD3D6Raster::GetProjectionMatrix()
{
    const ProjectionInputs inputs{m_rView.GetSize(), m_camera.fieldOfView, m_camera.nearPlane, m_camera.farPlane};
    if (m_projectionInputs != inputs) {
        m_projectionInputs = inputs;
        m_projection = ProjectionMatrix(inputs.view, inputs.fieldOfView, inputs.nearPlane, inputs.farPlane);
    }
    return m_projection;
}

int32_t SD3D6Raster::UpdateTransforms()
{
    if (!m_pDevice)
        return kTransformsNotSent;
    if (!m_bReflectionPass)
        m_pDevice->SetTransform(Transform::World, platform::kIdentityMatrix);
    m_pDevice->SetTransform(Transform::View, ToDeviceMatrix(ViewMatrix(m_camera)));
    m_pDevice->SetTransform(Transform::Projection, ToDeviceMatrix(GetProjectionMatrix()));
    return kTransformsSent;
}
