// The camera as the renderer's callers set it. The back-end has a copy of its own, which a pass may
// change for a while; this one stays, also from one session to the next.
#pragma once

#include "core/math/geometry.h"
#include "core/math/vector.h"

class SRenderDevice;

struct SProjection {
    float fov = 0.0f;       // horizontal, in degrees
    float secondFov = 0.0f; // of the view models
    float nearPlane = 1.0f;
    float farPlane = 3000.0f;
};

class SCamera {
public:
    explicit SCamera(SRenderDevice& device) : m_rDevice(device) {}

    // The position that is kept includes the shot height; the back-end's does not.
    void SetPosition(const SVector& position);
    void SetAngles(const SVector& angles);
    void SetProjection(const SProjection& projection);
    void SetEyePosition(const SVector& position);
    bool SetViewport(SRect view, SRect clip);
    void UpdateTransforms();
    // For a pass that looks from elsewhere: both move the back-end's camera only, and at once.
    void PlaceDeviceCamera(const SVector& position, const SVector& angles);
    void RestoreDeviceCamera() { PlaceDeviceCamera(m_vPosition, m_vAngles); }
    void SetShotHeight(int height) { m_iShotHeight = height; }

    const SVector& GetPosition() const { return m_vPosition; }
    // Pitch, yaw and roll in radians.
    const SVector& GetAngles() const { return m_vAngles; }
    const SProjection& GetProjection() const { return m_Projection; }
    const SVector& GetEyePosition() const { return m_vEyePosition; }
    SRect GetViewRect() const { return m_rView; }
    SRect GetClipRect() const { return m_rClip; }

private:
    SRenderDevice& m_rDevice;
    SVector m_vPosition;
    SVector m_vAngles;
    SVector m_vEyePosition{1.0f, 1.0f, 1.0f};
    SProjection m_Projection;
    SRect m_rView;
    SRect m_rClip;
    int m_iShotHeight = 0;
};
