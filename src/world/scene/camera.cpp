/*
 * Keeps the camera values that callers set and passes them on to the raster when the device has
 * one. Without a raster the setters only store, so a raster made later does not learn the values
 * from them.
 */
#include "world/scene/camera.h"

#include "world/device/render_device.h"

void SCamera::SetPosition(const SVector& position)
{
    // With a shot height of 2, a y of 10 is kept as 12 while the raster gets 10. A later
    // SetShotHeight shows only after the next call here.
    m_vPosition = {position.x, position.y + IntToFloat(m_iShotHeight), position.z};
    if (SD3D6Raster* raster = m_rDevice.GetRaster())
        raster->SetCameraPosition(position.x, position.y, position.z);
}

void SCamera::SetAngles(const SVector& angles)
{
    m_vAngles = angles;
    if (SD3D6Raster* raster = m_rDevice.GetRaster())
        raster->SetCameraAngles(angles.x, angles.y, angles.z);
}

void SCamera::SetProjection(const SProjection& projection)
{
    m_Projection = projection;
    if (SD3D6Raster* raster = m_rDevice.GetRaster())
        raster->SetProjection(projection.fov, projection.nearPlane, projection.farPlane);
}

void SCamera::SetEyePosition(const SVector& position)
{
    m_vEyePosition = position;
    // Writes the same raster position as SetPosition, so the later of the two calls wins there.
    if (SD3D6Raster* raster = m_rDevice.GetRaster())
        raster->SetCameraPosition(position.x, position.y, position.z);
}

bool SCamera::SetViewport(SRect view, SRect clip)
{
    m_rView = view;
    m_rClip = clip;
    SD3D6Raster* raster = m_rDevice.GetRaster();
    // Having no raster counts as success.
    return !raster || raster->SetViewport(view, clip);
}

void SCamera::UpdateTransforms()
{
    if (SD3D6Raster* raster = m_rDevice.GetRaster())
        raster->UpdateTransforms();
}

void SCamera::PlaceDeviceCamera(const SVector& position, const SVector& angles)
{
    if (SD3D6Raster* raster = m_rDevice.GetRaster()) {
        raster->SetCameraPosition(position.x, position.y, position.z);
        raster->SetCameraAngles(angles.x, angles.y, angles.z);
        raster->UpdateTransforms();
    }
}
