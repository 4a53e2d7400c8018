// A named polygon on a texture's picture, with tags of its own. The actor worlds find the ground
// material under a point through the regions of the ground's texture.
#pragma once

#include "display/textures/tex_tags.h"

class STexRegion : public STexTagList {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    const std::string& GetName() const { return m_sName; }
    void SetName(std::string_view name) { m_sName = name; }

    int GetPointCount() const { return int(m_aPoints.size()); }
    std::span<const Point> GetPoints() const { return m_aPoints; }
    // Both return the new count.
    int AddPoint(float x, float y);
    int RemoveLastPoint();
    void ClearPoints() { m_aPoints.clear(); }
    bool GetPoint(int index, float& x, float& y) const;
    bool SetPoint(int index, float x, float y);

    // Whether the point lies inside, by the even-odd rule.
    bool HitTest(float x, float y) const;
    // The outcome of the owner's last HitTestRegions.
    bool WasHit() const { return m_bHit; }
    void SetHit(bool hit) { m_bHit = hit; }

private:
    std::string m_sName;
    std::vector<Point> m_aPoints;
    bool m_bHit = false;
};
