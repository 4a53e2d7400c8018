// Making an actor's recorded decals again, each in the pose in which it was first made.
#include "actors/scene/actor.h"

#include "actors/scene/actor_world.h"
#include "models/instance/model_handle.h"
#include "world/renderer/parser.h"

#include <algorithm>

namespace {

// Holds a model still on one frame, and then lets it go on where it was.
class HeldFrame {
public:
    // The members are initialised in the order of their declaration, all before the body stops the
    // animation. The position depends on m_iAnimation, which is -1 for a model that is not
    // animated.
    HeldFrame(QFMHandle& model, int frame)
        : m_rModel(model), m_iAnimation(model.IsAnimated() ? model.GetCurrentAnimation() : -1),
          m_iPosition(m_iAnimation >= 0 ? model.GetFramePosition(m_iAnimation) : model.GetFrame()),
          m_bLooping(model.IsLooping(m_iAnimation)), m_fSpeed(model.GetAnimationSpeed(m_iAnimation))
    {
        model.SetAnimated(false);
        model.SetFrame(frame);
    }

    ~HeldFrame()
    {
        if (m_iAnimation < 0) {
            m_rModel.SetFrame(m_iPosition);
            return;
        }
        m_rModel.SetAnimated(true);
        m_rModel.PlayAnimationAtFrame(m_iAnimation, m_iPosition);
        m_rModel.SetLoop(m_iAnimation, m_bLooping);
        m_rModel.SetAnimationSpeed(m_iAnimation, m_fSpeed);
    }

    // A copy would put the model back a second time when it is destroyed.
    HeldFrame(const HeldFrame&) = delete;
    HeldFrame& operator=(const HeldFrame&) = delete;

private:
    QFMHandle& m_rModel;
    int m_iAnimation;
    int m_iPosition; // in the animation, or else the static frame
    bool m_bLooping;
    float m_fSpeed;
};

// 13107 steps give 2.0, and the largest int16_t gives just under 5.
float ToSize(int16_t steps)
{
    return steps / SActorDecal::kStepsPerSizeUnit;
}

// Overwrites the live description, so the actor has to be prepared again afterwards. An angle of
// 16384 steps is about 90 degrees and -16384 about -90.
void TakeRecordedPose(ActorDesc& desc, const SActorDecal& decal)
{
    const auto toRadians = [](int16_t steps) { return DegreesToRadians(steps * SActorDecal::kDegreesPerAngleStep); };
    const auto [pitch, yaw, roll] = decal.actorAngles;
    desc.position = decal.actorPosition * kRendererUnitsPerZoneUnit;
    desc.angles = {toRadians(pitch), toRadians(yaw), toRadians(roll)};
    desc.scale = ToSize(decal.actorScale);
}

} // namespace

void SActor::ApplyDecals()
{
    if (!m_pModel || !m_pWorld || !m_pWorld->GetRenderer())
        return;
    for (SActorDecal& decal : m_lDecals) {
        if (decal.applied)
            continue;
        ApplyDecal(decal, *m_pWorld->GetRenderer());
        PrepareRender();
        decal.applied = true;
    }
}

void SActor::ApplyDecal(const SActorDecal& decal, SParser& renderer)
{
    // A negative result from LoadTexture becomes texture 0.
    const int16_t texture = std::max<int16_t>(renderer.LoadTexture(decal.texture), 0);
    const HeldFrame held(*m_pModel, decal.frame);
    SActor* parent = m_pParent;
    // The recorded position is the actor's own, not one relative to a parent. The parent was
    // copied first because detaching clears m_pParent.
    if (parent)
        parent->DetachChild(this);

    TakeRecordedPose(m_oDesc, decal);
    renderer.AddModelDecal(&m_oDesc, texture, decal.point * kRendererUnitsPerZoneUnit,
                           decal.direction * kRendererUnitsPerZoneUnit, ToSize(decal.size),
                           DegreesToRadians(decal.rotation * SActorDecal::kDegreesPerRotationStep));
    // Checked after each addition, so a seventeenth decal pushes out the first.
    if (m_pModel->GetDecalCount() > SActorDecal::kMaxOnModel)
        m_pModel->RemoveDecal(0);

    // Only after AddModelDecal, because attaching prepares the parent and its children, which
    // replaces the recorded pose. The actor returns at the end of the parent's list.
    if (parent)
        parent->AttachChild(this);
}
