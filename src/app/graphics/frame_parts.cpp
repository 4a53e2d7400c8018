#include "app/graphics/frame_parts.h"

SFrameChange ChangeBetween(const SFrameParts& before, const SFrameParts& now, const SRect& passArea, bool drawnOver,
                           const SRect& bounds)
{
    if (before.windows != now.windows)
        return {bounds, true};
    SRect area;
    if (before.cursor != now.cursor || before.cursorArea != now.cursorArea)
        area = before.cursorArea.Union(now.cursorArea);
    // The pass draws over what the windows drew; where it is drawn again, that must be there whole.
    const SRect under = drawnOver ? before.reach.Union(now.reach) : passArea;
    const bool newScene = before.scene != now.scene || before.reach != now.reach;
    const bool worldPass = newScene || !area.Intersection(under).IsEmpty();
    if (worldPass)
        area = area.Union(under);
    return {area.Intersection(bounds), worldPass};
}
