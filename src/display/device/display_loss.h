// What this host never does to the display, and what the program still answers. On a host that shares
// its screen, another program can take the display away: the device then reports that another holds the
// full screen (kDrawExclusiveModeAlreadySet), that the program's own full screen is gone
// (kDrawNoExclusiveMode) or that the mode has changed (kDrawWrongMode), and the pixels of every surface are
// lost with it (kDrawSurfaceLost). The answers stay where they belong:
//
// - SDXDraw::TestCooperativeLevel reports the status. The display manager skips frames while the display
//   is elsewhere, starts it again after a change of mode, and back at full screen restores every surface.
// - A blit onto or from a lost surface restores both and tries again; a lost surface of an older mode is
//   made anew first.
// - A surface made from a resource draws it again at each restore; other owners redraw their own.
//
// The host's window only ever covers the screen, and keeps its surfaces, so none of this happens by
// itself. SDisplayLoss is the one way to bring it about, for the tests that show those answers.
#pragma once

#include "display/device/device_wrapper.h"

class SDXDraw;

class SDisplayLoss {
public:
    explicit SDisplayLoss(SDXDraw& display) : m_rDisplay(display) {}

    // Wipes the pixels of every surface of the device; each stays lost until it is restored.
    void LoseAllSurfaces();
    // What TestCooperativeLevel reports from now until the next status or the next Create.
    void SetCooperativeStatus(SResultCode status);

private:
    SDXDraw& m_rDisplay;
};
