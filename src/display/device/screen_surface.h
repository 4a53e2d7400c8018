// The pixels behind the primary surface: the picture in the window. Frames go from the back surface
// to the window without passing through here; they are fetched only when somebody looks.
#pragma once

#include "platform/surface/surface.h"

class SScreenSurface final : public platform::Surface {
public:
    explicit SScreenSurface(platform::Size size);

    // Makes another surface the picture in the window.
    void Show(const platform::Surface& picture);
    // Shows what was drawn here since the last time, if anything was.
    void ShowChanges();

private:
    void BeforeAccess(const platform::Rect& area, platform::Access access) override;

    bool m_bChanged = false;
};
