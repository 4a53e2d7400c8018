// SScreen, a window that fills the display: it has a background, plays the click and hover sounds of its
// controls, and moves the focus among its tab stops. Its first resource is the background; when there
// are three or more, the second and third are the two sounds.
#pragma once

#include "ui/windows/window.h"

class SScreen : public SWindow {
    DECLARE_CLASS_RECORD;

    void Unload() override;
    int Accept(SResourceVisitor& visitor) override;
    // Starts a fresh atlas with the children's images. The background stays out of it.
    bool PackImages(SDC* packer, int maxWidth, int maxHeight, SPoint& position) override;
    int OnNotify(int id, int code) override;
    // Among the direct children: to `target`, or else from the focus window to the next tab stop.
    void NextFocus(bool forward, SWindow* target) override;
    void DrawBackground(SDC& target) override;
    bool DescribeDrawing(SDrawnState& state) const override;
    void PlayHoverSound() override;

    virtual bool CreateScreen(uint32_t style, const SRect& rect, int screenNumber);
    // From the screen manager: at a switch, and once in every pass of the main loop.
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnUpdate() {}

    int GetScreenNumber() const { return m_iScreenNumber; }
    // Borrowed. Anything but a sound buffer is silent.
    void SetSounds(SResource* click, SResource* hover);
    void PlayClickSound();
    SResource* GetBackground() const { return GetResource(m_iBackgroundIndex); }
    // The first one also gives the screen its size.
    void SetBackground(SHeldResource image);
    static void SetBackgroundDC(SDC* surface);

protected:
    void OnResourcesLoaded() override;

private:
    static constexpr int kNoEntry = -1;

    int m_iBackgroundIndex = kNoEntry;
    int m_iClickSoundIndex = kNoEntry;
    int m_iHoverSoundIndex = kNoEntry;
    int m_iScreenNumber = 0;
};
