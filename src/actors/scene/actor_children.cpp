// Actors that carry other actors.
#include "actors/scene/actor.h"

#include "actors/scene/actor_world.h"

#include <algorithm>
#include <utility>

// Keeps the tree of carried actors in two parallel lists, the children and their descriptions; the
// renderer's description points into the second. Attaching takes a child from its old parent,
// which sets it down in the grid, and only then unlinks it from there. Each change ends by
// publishing the list again, since a vector that grows may move its array. Attachments whose
// actors do not exist yet wait as entries until they can be resolved.
void SActor::AttachChild(SActor* child)
{
    if (!child)
        return;
    if (child->m_pParent != this && !IsRelated(child, true, false)) {
        if (child->m_pParent)
            child->m_pParent->DetachChild(child);
        m_apChildren.push_back(child);
        m_apChildDescs.push_back(&child->m_oDesc);
        child->SetParent(this);
        for (const SActorFlag flag :
             {SActorFlag::Collide, SActorFlag::ClipToGround, SActorFlag::ClipToWorld, SActorFlag::PitchToSlope})
            child->SetFlag(flag, false);
        child->SetFlag(SMovementFlag::Flying, true);
        if (child->m_bLinked && child->m_pWorld)
            child->m_pWorld->UnlinkActor(child);
    }
    PrepareRender();
}

void SActor::DetachChild(SActor* child)
{
    if (RemoveChild(child))
        child->SetDown();
    PrepareRender();
}

void SActor::DetachAllChildren()
{
    SetChildrenDown();
    PrepareRender();
}

void SActor::SetChildrenDown()
{
    // The list is emptied and published first, so InsertActor runs when this actor no longer shows
    // the children; the loop walks the copy.
    const SActorList children = std::exchange(m_apChildren, {});
    m_apChildDescs.clear();
    PublishChildren();
    for (SActor* child : children)
        child->SetDown();
}

void SActor::SetDown()
{
    SetParent(nullptr);
    if (m_pWorld)
        m_pWorld->InsertActor(this, nullptr);
}

void SActor::SetParent(SActor* parent)
{
    m_pParent = parent;
    SetFlag(SActorFlag::IsChild, parent != nullptr);
}

bool SActor::RemoveChild(const SActor* child)
{
    const auto found = std::ranges::find(m_apChildren, child);
    if (found == m_apChildren.end())
        return false;
    // The position in one list serves for both, so it is used before the erase below invalidates
    // it.
    m_apChildDescs.erase(m_apChildDescs.begin() + (found - m_apChildren.begin()));
    (*found)->SetParent(nullptr);
    m_apChildren.erase(found);
    PublishChildren();
    return true;
}

void SActor::PublishChildren()
{
    m_oDesc.childCount = static_cast<int16_t>(m_apChildDescs.size());
    m_oDesc.children = m_apChildDescs.empty() ? nullptr : m_apChildDescs.data();
}

const SActorList* SActor::GetChildren() const
{
    return m_apChildren.empty() ? nullptr : &m_apChildren;
}

int SActor::QueryParent(int value)
{
    return m_pParent ? m_pParent->QueryParent(value) : 0;
}

void SActor::ForgetActor(const SActor* actor)
{
    // RemoveChild, unlike DetachChild, puts nobody in the grid. It writes to the actor it removes,
    // so the one going away must still be alive here.
    if (m_pParent && m_pParent == actor)
        m_pParent->RemoveChild(this);
    if (m_pTarget == actor)
        m_pTarget = nullptr;
    RemoveChild(actor);
}

// Climbing never turns to descend, so two riders on one vehicle are not related, even with both
// directions set.
bool SActor::IsRelated(const SActor* actor, bool up, bool down) const
{
    if (actor == this || (up && m_pParent && m_pParent->IsRelated(actor, true, false)))
        return true;
    const auto isOrCarries = [actor](const SActor* child) { return child->IsRelated(actor, false, true); };
    return down && std::ranges::any_of(m_apChildren, isOrCarries);
}

void SActor::SetAttachmentFace(int face, float weightA, float weightB)
{
    m_oDesc.faceIndex = static_cast<int16_t>(face);
    m_oDesc.faceWeightA = weightA;
    m_oDesc.faceWeightB = weightB;
}

void SActor::ResolveAttachments()
{
    if (!m_pWorld)
        return;
    // Backwards, as erasing an entry moves only those already visited. 0x8003 detaches actor 3 and
    // 0x0003 attaches it; the last entry goes first.
    for (std::size_t i = m_aAttachments.size(); i-- > 0;) {
        const uint16_t entry = m_aAttachments[i];
        SActor* actor = m_pWorld->GetActor(entry & ~kDetachEntry);
        if (!actor)
            continue;
        m_aAttachments.erase(m_aAttachments.begin() + i);
        if (entry & kDetachEntry)
            DetachChild(actor);
        else
            AttachChild(actor);
    }
    if (m_iTargetIndex >= 0 || m_pTarget)
        ResolveTarget();
}

void SActor::ResolveTarget()
{
    // A waiting index replaces the pointer and is kept until its actor exists.
    if (m_iTargetIndex >= 0) {
        m_pTarget = m_pWorld->GetActor(m_iTargetIndex);
        if (m_pTarget)
            m_iTargetIndex = kNoActor;
    } else if (m_pWorld->FindActorIndex(m_pTarget) == kNoActor) {
        m_pTarget = nullptr;
    }
    PrepareRender();
}
