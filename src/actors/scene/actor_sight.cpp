// Where an actor's eye is, where it may look, and what it sees.
#include "actors/scene/actor.h"

#include "actors/scene/actor_world.h"

namespace {

// Works out an actor's eye and view angles, and tests from there whether a point or another actor
// can be seen. The tests run from cheap to costly: the range, then the yaw, and only then a trace
// through the world. A child's placement needs its parent's matrix, so it is cached under a stamp
// that changes when something moves. The rest keeps angles within their allowed arc and measures
// how the camera lies to the actor.
constexpr float kHalfFieldOfSight = 30.0f;
// A point on the ground is looked at this far above it.
constexpr float kPointLift = 1.0f;

bool IsInRange(const SVector& offset, int range)
{
    // Compared as squares and in floats, so a large range does not overflow an int. A range of 0
    // reaches nothing.
    return offset.LengthSquared() < IntToFloat(range) * IntToFloat(range);
}

// Good for one turn too many or too few: -10 becomes 350 and 370 becomes 10.
float WrapOnce(float degrees)
{
    if (degrees < 0.0f)
        return degrees + 360.0f;
    return degrees >= 360.0f ? degrees - 360.0f : degrees;
}

SVector GetHeading(float yaw)
{
    return SVector{0.0f, yaw, 0.0f}.AnglesToDirection();
}

} // namespace

void SActor::GetEyePosition(SVector& eye) const
{
    eye = m_vPosition + m_vOffsetPosition + SVector{0.0f, m_fEyeHeight, 0.0f};
}

void SActor::GetViewAngles(SVector& angles) const
{
    angles = m_vOrientation + m_vOffsetAngles;
}

void SActor::GetPlacement(SVector& eye, SVector& angles)
{
    if (m_iCachedStamp != m_iPlacementStamp) {
        // Stamped first: the matrix prepares the whole family, and one that is pulled to the camera asks again.
        m_iCachedStamp = m_iPlacementStamp;
        GetEyePosition(m_vCachedEye);
        GetViewAngles(m_vCachedViewAngles);
        // A child's own position is only relative, so its seat on the parent is added. A nested
        // call during the matrix work gets the eye without the seat.
        if (m_pWorld && m_pParent) {
            SMatrix matrix;
            SVector seat;
            m_pWorld->GetActorMatrix(this, matrix);
            m_pWorld->PlaceActorModel(this, seat, &matrix);
            m_pWorld->PlaceActorModelByName(this, m_vCachedViewAngles, &matrix);
            m_vCachedEye += seat;
        }
    }
    eye = m_vCachedEye;
    angles = m_vCachedViewAngles;
}

bool SActor::CanSee(const SVector& point, int range, int32_t traceFlags)
{
    SVector eye, angles;
    GetPlacement(eye, angles);
    return TraceTo(eye, angles, point, range, traceFlags);
}

bool SActor::CanSee2(const SActor* target, int range, int32_t traceFlags)
{
    SVector eye, angles;
    GetPlacement(eye, angles);
    return TestTarget(eye, angles, target, range, traceFlags);
}

bool SActor::TestTarget(const SVector& eye, const SVector& viewAngles, const SActor* target, int range,
                        int32_t traceFlags)
{
    if (!target)
        return false;
    // The range ignores height: a target 3 units away on the level and 100 below is within a range
    // of 5. The trace aims at the target's eye height.
    const SVector& position = target->m_vPosition;
    return IsInRange(SVector{position.x, eye.y, position.z} - eye, range) &&
           IsInSight(eye, viewAngles, position, target->m_fEyeHeight, traceFlags);
}

bool SActor::TraceTo(const SVector& eye, const SVector& viewAngles, const SVector& point, int range, int32_t traceFlags)
{
    return IsInRange(point - eye, range) && IsInSight(eye, viewAngles, point, kPointLift, traceFlags);
}

bool SActor::IsInSight(const SVector& eye, const SVector& viewAngles, const SVector& point, float lift,
                       int32_t traceFlags)
{
    // A copy that RelativeYaw may overwrite. The point keeps its place for the trace.
    SVector direction = point - eye;
    return m_pWorld && std::abs(RelativeYaw(direction, &viewAngles)) < kHalfFieldOfSight &&
           m_pWorld->Trace(this, point + SVector{0.0f, lift, 0.0f}, eye, 0.0f, 0.0f, traceFlags);
}

float SActor::RelativeYaw(SVector& direction, const SVector* viewAngles) const
{
    const float yaw = viewAngles ? viewAngles->y : m_vOrientation.y;
    direction.Normalize();
    direction.Rotate({0.0f, -yaw, 0.0f});
    direction = direction.GetAngles();
    // Facing 10, a direction of 350 turns into 340 and is returned as -20. The vector itself keeps
    // 340.
    return direction.y > 180.0f ? direction.y - 360.0f : direction.y;
}

bool SActor::StepAngle(float centre, float give, float& angle) const
{
    const float low = WrapOnce(centre - give);
    const float high = WrapOnce(centre + give);
    // The arc may cross zero: centre 10 with give 30 runs from 340 to 40, so 200 is outside and
    // goes to 340, the nearer end. Without give both ends are equal and nothing is outside.
    const bool outside = low < high ? angle < low || angle > high : high < angle && angle < low;
    if (outside) {
        const SVector heading = GetHeading(angle);
        angle = heading.DistanceSquared(GetHeading(low)) < heading.DistanceSquared(GetHeading(high)) ? low : high;
    }
    return outside;
}

void SActor::UpdateLockedAngles()
{
    StepLockedAngles(m_vOrientation.x, m_vOrientation.y);
}

void SActor::StepLockedAngles(float& pitch, float& yaw) const
{
    StepAngle(m_vLockedAngles.x, m_vLockedGive.x, pitch);
    StepAngle(m_vLockedAngles.y, m_vLockedGive.y, yaw);
}

SActor* SActor::GetCameraActor() const
{
    return m_pWorld ? m_pWorld->GetCamera() : nullptr;
}

void SActor::UpdateCameraDistance()
{
    // Without a camera the last distance stays.
    if (const SActor* camera = GetCameraActor())
        m_fCameraDistance = m_vPosition.Distance(camera->m_vPosition);
}

void SActor::UpdateCameraAngle()
{
    if (const SActor* camera = GetCameraActor())
        m_fCameraBearing = (camera->m_vPosition - m_vPosition).GetAngles().y;
}
