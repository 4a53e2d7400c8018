// An actor's life, its stored form, its model and its sounds.
#include "actors/scene/actor.h"

#include "actors/scene/actor_world.h"
#include "core/archive/archive.h"
#include "core/values/data_collection.h"
#include "models/instance/model_handle.h"
#include "models/model/model.h"

#include <algorithm>

DEFINE_CLASS_RECORD(SActor, SObject, 1);

namespace {

constexpr int32_t kVersion = 2;
constexpr int kMaxSoundsOfOneName = 2;

// A name without any of these is a texture's.
constexpr std::string_view kModelNameMarks = ":.\\/";

// The debug text names the square of the map, counting rows from the top.
constexpr int kQuadSize = 16;
constexpr int kQuadRows = 128;

// The first group found wins, "Normal" before "Camera". A model with neither keeps its active
// group.
void ActivateOriginMarker(QFMHandle& model)
{
    for (const char* name : {"Normal", "Camera"}) {
        if (const int group = model.FindGroup(name); group >= 0)
            return model.SetActiveGroup(group);
    }
}

// The test holds only a view of the name, so the text must outlive its use.
auto IsNamed(std::string_view name)
{
    return [name](const std::unique_ptr<SActorSound>& sound) { return sound->GetName() == name; };
}

} // namespace

SActor::SActor()
{
    m_oDesc.owner = this;
    m_oDesc.flags = ActorDesc::Traceable;
}

SActor::~SActor()
{
    // Children go first, while the world can still be reached; the parent comes last, after the
    // world pointer is cleared.
    SetChildrenDown();
    // An actor that is neither listed nor linked may have outlived its world.
    if (m_pWorld && (m_bInTable || m_bLinked))
        m_pWorld->Drop(*this);
    // Without a world, being detached does not link it again.
    m_pWorld = nullptr;
    if (m_pParent)
        m_pParent->DetachChild(this);
}

int SActor::Release()
{
    // The count is kept in a local because the member is gone after the delete.
    const int left = --m_iRefCount;
    if (left <= 0)
        delete this;
    return left;
}

void SActor::Serialize(SArchive& archive)
{
    // Of the model only the name is stored; sounds and named values are not stored at all. The
    // target index is read only from version 2 on.
    int32_t version = kVersion;
    archive.Transfer(version, m_sName, m_sModelName);
    archive.Transfer(m_fLength, m_fWidth, m_fEyeHeight, m_fEnergy, m_fWadingDepth, m_fMass, m_fScale);
    archive.Transfer(m_uFlags, m_uMovementFlags, m_fLifeTime, m_fTurnRate);
    archive.Transfer(m_vPosition, m_vPreviousPosition, m_vGridPosition, m_vOrientation, m_vVelocity, m_vAcceleration);
    archive.Transfer(m_vBoundsMinimum, m_vBoundsMaximum, m_vAngularVelocity, m_vOffsetAngles, m_vOffsetPosition);
    archive.Transfer(m_vLockedAngles, m_vLockedGive, m_avStoredUser);
    if (version >= 2)
        archive.Transfer(m_iTargetIndex);
}

void SActor::GetDebugText(SStringList& lines) const
{
    lines.push_back(FormatText("Actor: %s", m_sName.c_str()));
    // Position x 100, z 40 reads as Quad 6, 126: 100 / 16 is 6, and 128 less 40 / 16 is 126.
    lines.push_back(FormatText("Position [M]:\t%s (Quad %d, %d)", m_vPosition.Format().c_str(),
                               FloatToInt(m_vPosition.x) / kQuadSize,
                               kQuadRows - FloatToInt(m_vPosition.z) / kQuadSize));
    const auto addVector = [&](const char* format, const SVector& vector) {
        lines.push_back(FormatText(format, vector.Format().c_str()));
    };
    addVector("Offset Position [M]: %s", m_vOffsetPosition);
    addVector("Velocity [M/s]: %s", m_vVelocity);
    addVector("Acceleration [M/s]: %s", m_vAcceleration);
    addVector("Orientation [A]: %s", m_vOrientation);
    addVector("Offset Angles [A]: %s", m_vOffsetAngles);
    addVector("Locked Angles [A]: %s", m_vLockedAngles);
    addVector("Locked Give [A]: %s", m_vLockedGive);
    lines.push_back(FormatText("Speed %%: %f (Energy %f)", m_fSpeedPercentage, m_fEnergy));
    lines.push_back(FormatText("Grounded: %s", Has(SMovementFlag::OnGround) ? "Yes" : "No"));
    lines.emplace_back();
}

void SActor::SetModelHandle(std::unique_ptr<QFMHandle> model)
{
    // Null leaves the present model in place.
    if (!model)
        return;
    m_pModel = std::move(model);
    DescribeAsModel();

    ActivateOriginMarker(*m_pModel);
    m_pModel->SetUnitScale(kRendererUnitsPerZoneUnit);
    const bool animated = m_pModel->HasModel() && m_pModel->GetModel()->GetAnimationCount() > 0;
    m_pModel->SetAnimated(animated);
    // A model without animations is held at its first frame.
    if (!animated)
        m_pModel->SetFrame(0);
}

void SActor::SetModelName(std::string_view name, bool force)
{
    // A name set while there was no world is kept but not resolved. Setting the same name again
    // later returns here unless forced.
    if (!force && EqualsNoCase(name, m_sModelName))
        return;
    m_sModelName = name;
    // The old model and sprite go before the lookup, so a name that resolves to nothing does not
    // leave the former look behind.
    m_pModel.reset();
    m_iSpriteTexture = kNoTextureIndex;
    DescribeAsModel();
    if (!m_pWorld || m_sModelName.IsEmpty())
        return;

    if (m_sModelName.FindOneOf(kModelNameMarks) >= 0)
        SetModelHandle(m_pWorld->ResolveResource(m_sModelName));
    // This also catches a name marked as a model's for which no model came back: it is tried as a
    // texture.
    if (!m_pModel)
        m_iSpriteTexture = m_pWorld->GetTextureIndex(m_sModelName);
}

bool SActor::ReloadModel(SParser*, bool force)
{
    // Without force this changes nothing, as the name equals itself.
    SetModelName(m_sModelName, force);
    return true;
}

SActorSound* SActor::AddSound(std::unique_ptr<SActorSound> sound)
{
    // A third sound of one name is refused and destroyed, since the actor took ownership with the
    // call.
    if (!sound || std::ranges::count_if(m_aSounds, IsNamed(sound->GetName())) >= kMaxSoundsOfOneName)
        return nullptr;
    return m_aSounds.emplace_back(std::move(sound)).get();
}

void SActor::RemoveSound(std::string_view name)
{
    // The name may be that of a sound that goes.
    const SString wanted = name;
    std::erase_if(m_aSounds, IsNamed(wanted));
}

void SActor::UpdateSounds(SActor* listener, float seconds)
{
    for (const auto& sound : m_aSounds)
        sound->Update(listener, seconds);
    // Finished sounds go in a second pass, so the list does not change while it is walked. A
    // pointer got from AddSound ends here with its sound.
    std::erase_if(m_aSounds, [](const auto& sound) { return sound->m_bFinished; });
}

SDataCollection* SActor::GetValues()
{
    // Made on first request, so callers never get null, and actors that need no values carry none.
    if (!m_pValues)
        m_pValues = std::make_unique<SDataCollection>(0, 1);
    return m_pValues.get();
}

float SActor::GetWorldValue() const
{
    return m_pWorld ? m_pWorld->m_afTuning[2] : 0.0f;
}
