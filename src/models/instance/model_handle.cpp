// An instance's life, groups, skins, tags, frames and decals, and the model's list of its instances.
// Animation is in model_animation.cpp.
#include "models/instance/model_handle.h"

#include "models/model/indexing.h"
#include "models/model/model.h"

#include <utility>

namespace {

// When the index is out of range, out keeps what it held.
bool CopyTag(const std::vector<QFMTag>& tags, int index, QFMTag& out)
{
    const QFMTag* tag = ElementAt(tags, index);
    if (tag)
        out = *tag;
    return tag != nullptr;
}

} // namespace

std::unique_ptr<QFMHandle> QFMObject::CreateHandle()
{
    // The constructor is private, which rules out make_unique. The caller owns the instance; the
    // model's list holds a bare pointer, which ReleaseHandle must remove before the instance is
    // gone.
    std::unique_ptr<QFMHandle> handle(new QFMHandle(*this));
    m_aHandles.push_back(handle.get());
    return handle;
}

std::unique_ptr<QFMHandle> QFMObject::CloneHandle(const QFMHandle& source)
{
    // The states are indexed by the model's own groups and animations, so those of another model
    // would not fit.
    if (source.m_pModel != this)
        return nullptr;
    std::unique_ptr<QFMHandle> handle = CreateHandle();
    // Only these four are copied. Decals, static frame, active group, unit scale, render state and
    // the animation switch begin as in a new instance.
    handle->m_aGroups = source.m_aGroups;
    handle->m_aAnimations = source.m_aAnimations;
    handle->m_iCurrentAnimation = source.m_iCurrentAnimation;
    handle->m_aResourceTextures = source.m_aResourceTextures;
    return handle;
}

void QFMObject::ReleaseHandle(QFMHandle& handle)
{
    // An instance that is not in the list, such as one of another model, is left untouched.
    if (std::erase(m_aHandles, &handle) != 0)
        handle.LeaveModel();
}

// Clearing the pointer keeps the destructor from calling a model that may be gone by then.
void QFMHandle::LeaveModel()
{
    FreeState();
    m_pModel = nullptr;
}

QFMHandle::QFMHandle(QFMObject& model) : m_pModel(&model), m_iCurrentAnimation(model.GetAnimations().empty() ? -1 : 0)
{
    // These must be filled first, because the groups below look up their starting texture here.
    for (const QFMResource& resource : model.GetResources())
        m_aResourceTextures.push_back(resource.texture);
    for (const QFMGroup& group : model.GetGroups()) {
        // A group starts with its first skin, or with texture -1 when it has none.
        const int texture = group.skins.empty() ? -1 : m_aResourceTextures[group.skins[0].resource];
        m_aGroups.push_back({.flags = group.flags, .secondWord = group.secondWord, .texture = texture});
    }
    // One state for each animation, in the model's order: the shared index is what AnimationAt
    // depends on.
    for (const QFMAnim& animation : model.GetAnimations())
        m_aAnimations.push_back({.stateFlags = animation.startFlags, .secondWord = animation.secondWord});
}

QFMHandle::~QFMHandle()
{
    if (m_pModel)
        m_pModel->ReleaseHandle(*this);
}

// Leaves m_pModel as it is. With the lists empty, the range checks turn away every group and
// animation index.
void QFMHandle::FreeState()
{
    m_aGroups.clear();
    m_aAnimations.clear();
    m_aDecals.clear();
    m_aResourceTextures.clear();
    m_iCurrentAnimation = -1;
    m_iStaticFrame = -1;
    m_iActiveGroup = -1;
    // These point into the model's frames and must not outlast them.
    m_oRenderState.frame = nullptr;
    m_oRenderState.nextFrame = nullptr;
    m_oRenderState.detailLevels.clear();
}

// An instance that has states has a model, with a record for each state.
const QFMGroup* QFMHandle::GroupAt(int group) const
{
    return IsIndexOf(m_aGroups, group) ? &m_pModel->GetGroups()[group] : nullptr;
}

int QFMHandle::FindGroup(std::string_view name) const
{
    return m_aGroups.empty() ? -1 : IndexOfName(m_pModel->GetGroups(), name);
}

void QFMHandle::SetActiveGroup(int group)
{
    if (IsIndexOf(m_aGroups, group))
        m_iActiveGroup = group;
}

// An unknown name changes neither the active group nor the unit scale.
bool QFMHandle::SelectGroup(std::string_view name, float unitScale)
{
    const int group = FindGroup(name);
    if (group < 0)
        return false;
    m_iActiveGroup = group;
    m_fUnitScale = unitScale;
    return true;
}

bool QFMHandle::IsMarkerQuad(int group) const
{
    // The flags of a group that does not exist are 0, so GroupAt is not reached with a bad index.
    return (GetGroupFlags(group) & kGroupMarker) && GroupAt(group)->faces.size() == 2;
}

const QFMGroupPose* QFMHandle::GetGroupPose(int group, int frame) const
{
    if (!GroupAt(group))
        return nullptr;
    // A frame's poses are in the order of the groups, so the group checked above also serves as
    // their index.
    const QFMFrame* found = frame == kFrameOnShow ? GetFrameOnShow() : ElementAt(m_pModel->GetFrames(), frame);
    return found ? &found->poses[group] : nullptr;
}

void QFMHandle::SetGroupFlag(int group, uint32_t flag, bool on)
{
    SetGroupFlags(group, on ? GetGroupFlags(group) | flag : GetGroupFlags(group) & ~flag);
}

void QFMHandle::ClearDrawnMarks()
{
    for (QFMGroupHandle& state : m_aGroups)
        state.flags &= ~kGroupDrawn;
}

uint32_t QFMHandle::GetGroupFlags(int group) const
{
    return IsIndexOf(m_aGroups, group) ? m_aGroups[group].flags : 0;
}

void QFMHandle::SetGroupFlags(int group, uint32_t flags)
{
    if (IsIndexOf(m_aGroups, group))
        m_aGroups[group].flags = flags;
}

uint32_t QFMHandle::GetGroupWord(int group) const
{
    return IsIndexOf(m_aGroups, group) ? m_aGroups[group].secondWord : 0;
}

void QFMHandle::SetGroupWord(int group, uint32_t word)
{
    if (IsIndexOf(m_aGroups, group))
        m_aGroups[group].secondWord = word;
}

int QFMHandle::FindSkin(int group, std::string_view name) const
{
    const QFMGroup* found = GroupAt(group);
    return found ? IndexOfName(found->skins, name) : -1;
}

void QFMHandle::SetGroupSkin(int group, int skin)
{
    const QFMGroup* found = GroupAt(group);
    if (!found || !IsIndexOf(found->skins, skin))
        return;
    // Skin, texture and override flag change together, here and in SetGroupTexture, because the
    // queries below use the flag to decide which of the two values to answer.
    QFMGroupHandle& state = m_aGroups[group];
    state.skin = skin;
    state.texture = m_aResourceTextures[found->skins[skin].resource];
    state.flags &= ~kGroupTextureOverridden;
}

void QFMHandle::SetGroupTexture(int group, int texture)
{
    if (QFMGroupHandle* state = ElementAt(m_aGroups, group)) {
        state->skin = -1;
        state->texture = texture;
        state->flags |= kGroupTextureOverridden;
    }
}

int QFMHandle::GetGroupSkin(int group) const
{
    // This check is needed: a bad index counts as not overridden and would otherwise go on to
    // index m_aGroups.
    if (!GroupAt(group))
        return -1;
    return IsTextureOverridden(group) ? m_aGroups[group].texture : m_aGroups[group].skin;
}

int QFMHandle::GetSkinTexture(int group, int skin) const
{
    // The override wins whatever skin is asked for, even one that does not exist.
    if (IsTextureOverridden(group))
        return m_aGroups[group].texture;
    const QFMGroup* found = GroupAt(group);
    return found && IsIndexOf(found->skins, skin) ? m_aResourceTextures[found->skins[skin].resource] : -1;
}

int QFMHandle::FindGroupTag(int group, std::string_view name) const
{
    const QFMGroup* found = GroupAt(group);
    return found ? IndexOfName(found->tags, name) : -1;
}

bool QFMHandle::GetGroupTag(int group, int tag, QFMTag& out) const
{
    const QFMGroup* found = GroupAt(group);
    return found && CopyTag(found->tags, tag, out);
}

int QFMHandle::FindTag(std::string_view name) const
{
    return m_pModel ? IndexOfName(m_pModel->GetTags(), name) : -1;
}

bool QFMHandle::GetTag(int tag, QFMTag& out) const
{
    return m_pModel && CopyTag(m_pModel->GetTags(), tag, out);
}

void QFMHandle::SetFrame(int frame)
{
    // Without a model the count is -1, so no frame is accepted.
    if (frame >= 0 && frame < GetFrameCount())
        m_iStaticFrame = frame;
}

int QFMHandle::GetFrameCount() const
{
    return m_pModel ? m_pModel->GetFrameCount() : -1;
}

const QFMFrame* QFMHandle::GetFrameOnShow() const
{
    if (!m_pModel)
        return nullptr;
    // If the animation has no frame at its position the index is -1, and the lookup below gives
    // null.
    const int frame =
        IsAnimated() ? GetAnimationFrame(kCurrentAnimation, GetFramePosition(kCurrentAnimation)) : m_iStaticFrame;
    return ElementAt(m_pModel->GetFrames(), frame);
}

void QFMHandle::AddDecal(std::unique_ptr<QFMDecal> decal)
{
    // A null decal is dropped here, so users of the list need not test for one.
    if (decal)
        m_aDecals.push_back(std::move(decal));
}

void QFMHandle::RemoveDecal(int index)
{
    // Later decals move down by one: after removing 1, the former 2 is 1. Removing several by
    // index should therefore go from the highest down.
    if (IsIndexOf(m_aDecals, index))
        m_aDecals.erase(m_aDecals.begin() + index);
}
