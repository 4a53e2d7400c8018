/*
 * Keeps a texture's regions behind range checks and copies tags and regions from one object to
 * another. Access by index goes through CheckRegionIndex, so a bad index ends in null or false,
 * with a message kept only while error reporting is on. Copies are deep, so each object owns and
 * frees its own regions.
 */
#include "display/textures/tex_info.h"

#include "core/text/text.h"

bool STexInfo::CheckRegionIndex(int index) const
{
    return CheckIndex(index, m_apRegions.size(), {"Region Index < 0", "Region Index >= m_iNumRegions"});
}

int STexInfo::FindRegion(std::string_view name) const
{
    for (int i = 0; i < GetRegionCount(); ++i) {
        if (EqualsNoCase(m_apRegions[i]->GetName(), name))
            return i;
    }
    return -1;
}

STexRegion* STexInfo::GetRegion(int index)
{
    return CheckRegionIndex(index) ? m_apRegions[index].get() : nullptr;
}

const STexRegion* STexInfo::GetRegion(int index) const
{
    return CheckRegionIndex(index) ? m_apRegions[index].get() : nullptr;
}

int STexInfo::AddRegion(std::unique_ptr<STexRegion> region)
{
    // A null region adds nothing, and the unchanged count comes back.
    if (region)
        m_apRegions.push_back(std::move(region));
    else
        Fail("Reg is NULL");
    return GetRegionCount();
}

bool STexInfo::RemoveRegion(int index)
{
    if (!CheckRegionIndex(index))
        return false;
    m_apRegions.erase(m_apRegions.begin() + index);
    return true;
}

bool STexInfo::HitTestRegions(float x, float y)
{
    bool any = false;
    for (const auto& region : m_apRegions) {
        region->SetHit(region->HitTest(x, y));
        // The |= does not stop at the first hit, so overlapping regions are all marked afresh.
        any |= region->WasHit();
    }
    return any;
}

void STexInfo::ClearTagsAndRegions()
{
    ClearTags();
    m_apRegions.clear();
}

void STexInfo::CopyTagsAndRegions(const STexInfo& other)
{
    // Clearing comes first, so other must be a different object.
    ClearTagsAndRegions();
    for (const STexTag& tag : other.GetTags())
        AppendTag(tag.key, tag.value);
    for (const auto& region : other.m_apRegions)
        AddRegion(std::make_unique<STexRegion>(*region));
}

void STexInfo::SetShape(int width, int height, int mipDepth)
{
    m_iWidth = width;
    m_iHeight = height;
    m_iMIPDepth = mipDepth;
}
