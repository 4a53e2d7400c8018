// Pointing the renderer's camera from a world's camera actor.
#include "actors/scene/actor_world.h"

#include "world/renderer/parser.h"

#include <utility>

namespace {

// Compared with a squared length, so 0.0001 stands for an offset 0.01 long. Anything at or below
// that counts as first person.
constexpr float kLeastOffsetSquared = 0.0001f;
// Keeps a camera that was clipped to the ground from lying in it.
constexpr float kCameraClearance = 0.2f;

// The sentinel is matched exactly, so it must arrive here without any arithmetic done on it.
float KeepOrReplace(float current, float wanted)
{
    return wanted == SActorWorld::kUnchanged ? current : wanted;
}

} // namespace

bool SActorWorld::IsThirdPerson() const
{
    return m_vCameraOffset.LengthSquared() > kLeastOffsetSquared;
}

SActor* SActorWorld::SetCamera(SActor* actor)
{
    // The former camera loses its flag before the new one gains it. Setting the same actor twice
    // therefore ends with the flag on; the other order would leave it off.
    SActor* former = std::exchange(m_pCamera, actor);
    if (former)
        former->SetDescFlag(ActorDesc::Camera, false);
    if (actor) {
        actor->m_iCachedStamp = SActor::kNoStamp;
        actor->SetDescFlag(ActorDesc::Camera, true);
    }
    // Keeps the projection. With a null actor there is no placement, and the renderer stays where
    // it last looked.
    UpdateCamera(kUnchanged);
    return former;
}

bool SActorWorld::GetCameraPlacement(SVector& eye, SVector& angles)
{
    if (!m_pCamera)
        return false;
    m_pCamera->GetPlacement(eye, angles);
    // In first person the eye is the actor's own, and the offset angles count only with free look.
    if (!IsThirdPerson()) {
        if (m_pCamera->Has(SMovementFlag::FreeLook))
            angles += m_vCameraOffsetAngles;
        return true;
    }

    // From behind, the view does not rock with a vehicle.
    if (const SActor* parent = m_pCamera->GetParent(); parent && parent->Has(SActorFlag::PitchToSlope)) {
        // Pitch and roll come from the actor's own orientation here, while the yaw from
        // GetPlacement stays.
        angles.x = m_pCamera->m_vOrientation.x;
        angles.z = m_pCamera->m_vOrientation.z;
    }
    angles += m_vCameraOffsetAngles;
    SVector offset = m_vCameraOffset;
    // Pitch is negated for turning the offset only; the caller gets the angles with their sign
    // unchanged.
    offset.RotateLocal({-angles.x, angles.y, angles.z});
    eye += offset;
    ClipToGround(eye, true, true, true);
    eye.y += kCameraClearance;
    return true;
}

void SActorWorld::UpdateCamera(float fieldOfView)
{
    SVector eye, angles;
    if (!GetCameraPlacement(eye, angles))
        return;
    // Adding the offset to kUnchanged would make it a different number, which SetView would then
    // apply as a field of view.
    if (fieldOfView != kUnchanged)
        fieldOfView += m_fFieldOfViewOffset;
    // Roll is sent as zero, so angles.z only affects where the offset puts the eye.
    SetView(eye * kRendererUnitsPerZoneUnit, {DegreesToRadians(angles.x), DegreesToRadians(angles.y), 0.0f},
            fieldOfView, kUnchanged, kUnchanged);
}

void SActorWorld::GetCameraAngles(float& pitch, float& yaw, float& roll) const
{
    pitch = yaw = roll = 0.0f;
    if (m_pRenderer)
        m_pRenderer->GetCameraAngles(pitch, yaw, roll);
}

void SActorWorld::SetView(const SVector& position, const SVector& angles, float fieldOfView, float nearPlane,
                          float farPlane)
{
    if (!m_pRenderer)
        return;
    // The renderer takes the projection as a whole, so the current values are read first and the
    // kept ones written back, the second field among them.
    if (fieldOfView != kUnchanged || nearPlane != kUnchanged || farPlane != kUnchanged) {
        float currentField = 0.0f, secondField = 0.0f, currentNear = 0.0f, currentFar = 0.0f;
        m_pRenderer->GetProjection(currentField, secondField, currentNear, currentFar);
        m_pRenderer->SetProjection(KeepOrReplace(currentField, fieldOfView), secondField,
                                   KeepOrReplace(currentNear, nearPlane), KeepOrReplace(currentFar, farPlane));
    }
    m_pRenderer->SetCameraPosition(position.x, position.y, position.z);
    m_pRenderer->SetCameraAngles(angles.x, angles.y, angles.z);
    m_pRenderer->UpdateTransforms();
}
