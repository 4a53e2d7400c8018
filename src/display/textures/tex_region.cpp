/*
 * Edits a polygon's points and tests whether a point lies inside; fewer than three points hold
 * nothing.
 */
#include "display/textures/tex_region.h"

int STexRegion::AddPoint(float x, float y)
{
    m_aPoints.push_back({x, y});
    return GetPointCount();
}

int STexRegion::RemoveLastPoint()
{
    if (!m_aPoints.empty())
        m_aPoints.pop_back();
    return GetPointCount();
}

bool STexRegion::GetPoint(int index, float& x, float& y) const
{
    if (index < 0 || index >= GetPointCount())
        return false;
    x = m_aPoints[index].x;
    y = m_aPoints[index].y;
    return true;
}

bool STexRegion::SetPoint(int index, float x, float y)
{
    if (index < 0 || index >= GetPointCount())
        return false;
    m_aPoints[index] = {x, y};
    return true;
}

bool STexRegion::HitTest(float x, float y) const
{
    if (m_aPoints.size() < 3)
        return false;
    bool inside = false;
    // Starting from the last point adds the edge that closes the polygon.
    Point previous = m_aPoints.back();
    for (const Point& current : m_aPoints) {
        const Point& left = previous.x < current.x ? previous : current;
        const Point& right = previous.x < current.x ? current : previous;
        // Counts the edges that pass the point on the side of greater y. The range leaves out
        // left.x but takes in right.x, so a corner between two edges that run on in x counts once,
        // and a vertical edge never counts. In the square from (0,0) to (4,4), the point (2,1)
        // passes only the edge at y 4: 0 > -12 turns inside to true.
        if (x > left.x && x <= right.x && (right.y - left.y) * (x - left.x) > (right.x - left.x) * (y - left.y))
            inside = !inside;
        previous = current;
    }
    return inside;
}
