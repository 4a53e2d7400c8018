// How an actor describes itself to the renderer.
#include "actors/scene/actor.h"

#include "actors/scene/actor_world.h"

#include <algorithm>
#include <mutex>

namespace {

// Recursive, as an actor prepares its children while it holds it.
std::recursive_mutex s_actorLock;

constexpr int32_t kMarkedDescFlag = 0x80;
constexpr float kCameraPull = 0.03f;
constexpr float kRightAngle = 90.0f;
// Squared lengths.
constexpr float kLeastSpeedForPitch = 0.001f;
constexpr float kLeastCameraOffset = 0.001f;

// Where one end is ashore and the other afloat, the floating end dips by the height of the bank.
float GetFloatingRise(const SHeightPair& front, const SHeightPair& back)
{
    // With ground 5 and water 3 in front, and ground 0 and water 3 behind, the heights are 5 and
    // 3. The back then drops by 5 - 3 to 1, and the rise is 4.
    double frontHeight = std::max(front.ground, front.water);
    double backHeight = std::max(back.ground, back.water);
    const bool frontDry = front.ground > front.water;
    const bool backDry = back.ground > back.water;
    if (frontDry && !backDry)
        backHeight -= front.ground - front.water;
    else if (backDry && !frontDry)
        frontHeight -= back.ground - back.water;
    return static_cast<float>(frontHeight - backHeight);
}

} // namespace

ActorDesc* SActor::PrepareRender()
{
    const std::lock_guard lock(s_actorLock);

    m_oDesc.position = GetDrawnPosition() * kRendererUnitsPerZoneUnit;
    // Angles come before the sprite branch, which may replace them.
    if (!Has(SMovementFlag::FreeLook))
        m_oDesc.angles = GetDrawnAngles() * kRadiansPerDegree;

    // A model takes precedence over a sprite texture. With neither, the actor is described as a
    // model that is not drawn.
    if (!m_pModel && m_iSpriteTexture != kNoTextureIndex) {
        DescribeAsSprite();
    } else {
        DescribeAsModel();
        m_oDesc.scale = m_fScale;
        SetDescFlag(ActorDesc::Draw, IsModelDrawn());
        SetDescFlag(ActorDesc::DecalsOnly, Has(SMovementFlag::DecalsOnly));
        SetDescFlag(kMarkedDescFlag, Has(SMovementFlag::Marked));
    }
    SetDescFlag(ActorDesc::FixedScale, Has(SMovementFlag::FixedScale));
    DescribeChildren();
    return &m_oDesc;
}

SVector SActor::GetDrawnPosition()
{
    SVector position = m_vPosition;
    // The camera is not pulled towards its own eye. Another actor moves 3 percent of the way, so
    // one 10 units off is drawn 0.3 units nearer; its offset is added after that. GetPlacement may
    // refresh the camera's cached answer.
    if (SActor* camera = GetCameraActor(); Has(SActorFlag::PullToCamera) && camera && camera != this) {
        SVector eye, angles;
        camera->GetPlacement(eye, angles);
        position = Lerp(position, eye, kCameraPull);
    }
    return Has(SActorFlag::DescribeOffsets) ? position + m_vOffsetPosition : position;
}

SVector SActor::GetDrawnAngles() const
{
    const SVector offset = Has(SActorFlag::DescribeOffsets) ? m_vOffsetAngles : SVector{};
    const bool rollsToSlope = Has(SMovementFlag::OnGround) && Has(SActorFlag::RollToSlope);
    const float roll = rollsToSlope ? GetSlopeAngle(kRightAngle) : m_vOrientation.z;
    return {GetDrawnPitch(offset.x), offset.y + m_vOrientation.y, offset.z + roll};
}

float SActor::GetDrawnPitch(float offset) const
{
    // The first case that applies wins: no pitch, the slope, the velocity, then the orientation.
    // The view's offset counts only for the slope and the orientation.
    if (Has(SActorFlag::NoPitch))
        return 0.0f;
    if (Has(SMovementFlag::OnGround) && Has(SActorFlag::PitchToSlope))
        return GetSlopeAngle(0.0f) + offset;
    // Only the level part of the speed is tested, so an actor that falls straight down keeps the
    // pitch of its orientation.
    const SVector levelVelocity{m_vVelocity.x, 0.0f, m_vVelocity.z};
    if (Has(SActorFlag::PitchToVelocity) && levelVelocity.LengthSquared() > kLeastSpeedForPitch)
        return m_vVelocity.GetAngles().x;
    return m_vOrientation.x + offset;
}

bool SActor::IsModelDrawn() const
{
    if (!m_pModel)
        return false;
    // A camera equal to this actor implies a world, so m_pWorld can be read here. The limit is a
    // squared length: an offset shorter than about 0.03 units counts as looking from inside, and
    // hides the model unless it is AlwaysDrawn.
    const bool cameraInside =
        GetCameraActor() == this && m_pWorld->m_vCameraOffset.LengthSquared() < kLeastCameraOffset;
    return Has(SMovementFlag::AlwaysDrawn) || (Has(SActorFlag::Visible) && !cameraInside);
}

void SActor::DescribeAsModel()
{
    m_oDesc.model = m_pModel.get();
    m_oDesc.kind = ActorDesc::Kind::Model;
    m_oDesc.subKind = ActorDesc::Actor;
}

void SActor::DescribeAsSprite()
{
    m_oSprite.size = m_fScale;
    m_oDesc.model = nullptr;
    m_oDesc.kind = ActorDesc::Kind::Particles;
    // The description points at a member, so it is valid only as long as the actor.
    m_oDesc.particleData = &m_oSprite;
    m_oDesc.particleCount = 1;
    m_oDesc.textureIndex = static_cast<int16_t>(m_iSpriteTexture);
    if (Has(SActorFlag::PitchToSlope))
        m_oDesc.angles = {kHalfPi, 0.0f, 0.0f};
    SetDescFlag(ActorDesc::Draw, true);
}

void SActor::DescribeChildren()
{
    PrepareChildren();
    PublishChildren();
}

void SActor::PrepareChildren()
{
    // Both lists have the same length, so each result goes into an existing slot and nothing is
    // allocated.
    for (std::size_t i = 0; i < m_apChildren.size(); ++i)
        m_apChildDescs[i] = m_apChildren[i]->PrepareRender();
}

float SActor::GetSlopeAngle(float yawOffset) const
{
    // An actor exactly at the origin counts as level, as does a child, whose position is not one
    // in the world.
    if (!m_vPosition.IsNonZero() || m_pParent || !m_pWorld)
        return 0.0f;
    const SVector reach = SVector{0.0f, yawOffset + m_vOrientation.y, 0.0f}.AnglesToDirection() * (m_fLength * 0.5f);
    const SVector front = m_vPosition + reach;
    // The pitch is measured from the centre to the front, any other direction from side to side.
    // With a length of 2 that is 1 unit ahead for the pitch, but 2 units across for the roll.
    const SVector back = yawOffset != 0.0f ? m_vPosition - reach : m_vPosition;

    SHeightPair atFront, atBack;
    m_pWorld->HeightRangeAt(front, atFront);
    m_pWorld->HeightRangeAt(back, atBack);
    SVector slope = front - back;
    slope.y = Has(SActorFlag::ClipToWater) ? GetFloatingRise(atFront, atBack)
                                           : static_cast<float>(atFront.ground - atBack.ground);
    return slope.GetAngles().x;
}
