// SDXDraw, the display device: the driver in use, how the program shares the screen, and the display
// mode. Surfaces, clippers and palettes are made through it. The display manager derives from it.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "display/device/draw_results.h"
#include "platform/guid.h"

#include <memory>
#include <vector>

namespace platform {
class Surface;
class Window;
} // namespace platform

enum class CooperativeMode : int32_t {
    Normal = 0,
    Exclusive = 1, // full screen
};

class SDXDraw : public SObject, public SDeviceWrapper {
    DECLARE_CLASS_RECORD;

    SDXDraw() = default;
    ~SDXDraw() override;
    SDXDraw(const SDXDraw&) = delete;
    SDXDraw& operator=(const SDXDraw&) = delete;

    // The all-zero identifier is the primary display. It needs neither a window nor a graphics card.
    bool Create(const platform::Guid& driver = {});
    void Release();
    void Reset();
    bool IsCreated() const { return m_bCreated; }
    const platform::Guid& GetDriverGUID() const { return m_DriverGuid; }

    // Exclusive puts the window over the whole screen. Normal leaves its style to its owner, so that
    // restarting the display at full screen does not flash the desktop.
    bool SetMode(CooperativeMode mode, platform::Window* window);
    CooperativeMode GetMode() const { return m_eMode; }

    // One of the host's modes becomes the size of the picture. The desktop's own mode never changes,
    // so the rate and the flags have nothing to choose.
    bool SetDisplayMode(int width, int height, int bitsPerPixel, int refreshRate = 0, int flags = 0);
    // The size that a primary surface gets.
    SSize GetPictureSize() const;

    // kResultOk while frames can be drawn; else kDrawExclusiveModeAlreadySet, kDrawNoExclusiveMode or
    // kDrawWrongMode. The host never takes the display away: see display_loss.h.
    SResultCode TestCooperativeLevel() const;
    // Makes lost surfaces usable again. Their owners redraw them.
    bool RestoreAllSurfaces();

private:
    friend class SDXSurface;
    friend class SDisplayLoss;

    std::string DescribeError() const override;
    void Track(const std::shared_ptr<platform::Surface>& surface);

    bool m_bCreated = false;
    platform::Guid m_DriverGuid;
    CooperativeMode m_eMode = CooperativeMode::Exclusive;
    platform::Window* m_pWindow = nullptr;
    SSize m_DisplaySize; // of the mode that was set, if any
    SResultCode m_uCooperativeStatus = kResultOk;
    uint32_t m_uModeSerial = 0; // changes with the mode, so that a surface can tell that it is of an older one
    std::vector<std::weak_ptr<platform::Surface>> m_aSurfaces;
};
