/*
 * Passes the renderer's camera calls on to the one camera in m_pParts, packing loose floats into
 * vectors and a projection on the way in and unpacking them into the caller's references on the
 * way out. Nothing is kept here, so a getter reports what the camera holds at that moment.
 * SetViewportRect is the one call that joins two steps.
 */
#include "world/renderer/d3d6_parser.h"
#include "world/renderer/renderer_parts.h"

namespace {

void Unpack(const SVector& vector, float& x, float& y, float& z)
{
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

} // namespace

void SD3D6Parser::SetCameraPosition(float x, float y, float z)
{
    m_pParts->camera.SetPosition({x, y, z});
}

void SD3D6Parser::SetCameraAngles(float pitch, float yaw, float roll)
{
    m_pParts->camera.SetAngles({pitch, yaw, roll});
}

void SD3D6Parser::SetProjection(float fov, float secondFov, float nearPlane, float farPlane)
{
    m_pParts->camera.SetProjection({fov, secondFov, nearPlane, farPlane});
}

void SD3D6Parser::SetEyePosition(float x, float y, float z)
{
    m_pParts->camera.SetEyePosition({x, y, z});
}

bool SD3D6Parser::SetViewport(SRect view, SRect clip)
{
    return m_pParts->camera.SetViewport(view, clip);
}

void SD3D6Parser::GetCameraPosition(float& x, float& y, float& z) const
{
    Unpack(m_pParts->camera.GetPosition(), x, y, z);
}

void SD3D6Parser::GetCameraAngles(float& pitch, float& yaw, float& roll) const
{
    Unpack(m_pParts->camera.GetAngles(), pitch, yaw, roll);
}

void SD3D6Parser::GetProjection(float& fov, float& secondFov, float& nearPlane, float& farPlane) const
{
    const SProjection& projection = m_pParts->camera.GetProjection();
    fov = projection.fov;
    secondFov = projection.secondFov;
    nearPlane = projection.nearPlane;
    farPlane = projection.farPlane;
}

void SD3D6Parser::GetEyePosition(float& x, float& y, float& z) const
{
    Unpack(m_pParts->camera.GetEyePosition(), x, y, z);
}

void SD3D6Parser::GetViewport(SRect& view, SRect& clip) const
{
    view = m_pParts->camera.GetViewRect();
    clip = m_pParts->camera.GetClipRect();
}

// The present clip rectangle is read back and passed in again, so that only the view is replaced.
// The transforms are updated second, with the new rectangle already handed over, and whatever
// SetViewport returns.
void SD3D6Parser::SetViewportRect(SRect view)
{
    SetViewport(view, m_pParts->camera.GetClipRect());
    UpdateTransforms();
}

void SD3D6Parser::UpdateTransforms()
{
    m_pParts->camera.UpdateTransforms();
}
