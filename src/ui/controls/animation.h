// SAnimation, a window that steps through its images while it is being drawn. Unless it loops, it shows
// nothing after the last.
#pragma once

#include "ui/windows/window.h"

class SAnimation : public SWindow {
    DECLARE_CLASS_RECORD;

    static constexpr int kNoFrame = -1;

    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;

    virtual bool CreateAnimation(uint32_t style, const SRect& rect, SWindow* parent, int id);

    // Back to the first frame.
    void Reset();
    int GetCurrentFrame() const { return m_iFrame; }
    void SetLoop(bool loop) { m_bLoop = loop; }
    // Not stored.
    void SetFrameTime(uint32_t milliseconds) { m_uFrameTime = milliseconds; }

protected:
    void OnResourcesLoaded() override;

private:
    void Advance();

    uint32_t m_uLastFrameTick = 0;
    int m_iFrame = kNoFrame;
    bool m_bLoop = false;
    uint32_t m_uFrameTime = 100;
};
