// What a texture and the renderer's lock of it both know apart from pixels: name, file, size, tags
// and regions. The regions are owned.
#pragma once

#include "display/textures/tex_region.h"

#include <memory>

class STexInfo : public STexTagList {
public:
    const std::string& GetName() const { return m_sName; }
    void SetName(std::string_view name) { m_sName = name; }
    const std::string& GetPath() const { return m_sPath; }
    void SetPath(std::string_view path) { m_sPath = path; }

    // A count for owners that share the object: reaching 0 deletes nothing.
    int AddRef() { return ++m_iRefCount; }
    int Release() { return --m_iRefCount; }
    int GetRefCount() const { return m_iRefCount; }

    // The size of level 0, -1 while there is no picture.
    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    int GetMIPDepth() const { return m_iMIPDepth; }

    int GetRegionCount() const { return int(m_apRegions.size()); }
    // The first region of that name without regard to case, or -1.
    int FindRegion(std::string_view name) const;
    STexRegion* GetRegion(int index);
    const STexRegion* GetRegion(int index) const;
    // Returns the region count.
    int AddRegion(std::unique_ptr<STexRegion> region);
    bool RemoveRegion(int index);
    // Marks every region as hit or not; true when any holds the point.
    bool HitTestRegions(float x, float y);

protected:
    void ClearTagsAndRegions();
    void CopyTagsAndRegions(const STexInfo& other);
    void SetShape(int width, int height, int mipDepth);

private:
    bool CheckRegionIndex(int index) const;

    std::string m_sName;
    std::string m_sPath;
    int m_iRefCount = 0;
    std::vector<std::unique_ptr<STexRegion>> m_apRegions;
    int m_iWidth = -1;
    int m_iHeight = -1;
    int m_iMIPDepth = 0;
};
