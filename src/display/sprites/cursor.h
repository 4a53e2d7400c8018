// SCursor, the program's own mouse pointer: a sprite that follows the host's pointer and steps through
// its frames. On a surface that is not redrawn it saves the pixels that it covers and puts them back.
// The display manager owns it and updates it once for each presented frame.
#pragma once

#include "display/sprites/cursor_input.h"
#include "display/sprites/sprite.h"

class SCursor : public SSprite {
public:
    // Both are borrowed. Without an input its owner sets the position.
    explicit SCursor(const SCursorInput* input = nullptr, SDXDraw* display = nullptr);

    bool RestoreSurface(SDXDraw* display) override;
    void Init() override;
    void Clear() override;

    virtual bool CreateSaveSurface();
    // The offset is where the client area's corner lies on the target. That is 0, 0 on the back surface
    // and on the primary one.
    virtual void Update(SDXSurface* target, SPoint offset = {});
    // Returns the former setting.
    virtual bool SetSaveBackground(bool save);
    virtual SDXSurface* GetSaveSurface() const { return m_pSaveSurface.get(); }
    virtual void ReleaseSurfaces();
    virtual bool Build(SDXDraw* display);
    virtual void RestoreCurrentBackground(SDXSurface* target, SPoint offset);
    // Puts back what was saved last, whichever frame is named.
    virtual void RestoreBackground(SDXSurface* target, const SFrame* frame, SPoint offset);
    virtual void SaveBackground(SDXSurface* target, const SFrame* frame, SPoint offset);
    virtual void DrawCursor(SDXSurface* target, const SFrame* frame, SPoint offset);
    virtual void Animate();

    void CopyFrom(const SSprite& other);

    uint32_t GetLastUpdateTicks() const { return m_uLastUpdate; }

private:
    const SCursorInput* m_pInput;
    SDXDraw* m_pDisplay;
    std::unique_ptr<SDXSurface> m_pSaveSurface;
    const SFrame* m_pSavedFrame = nullptr; // only compared: the frames may have changed since
    SRect m_rcSavedFrame;                  // that frame's rectangle around its hot spot
    bool m_bSaveBackground = true;
    SPoint m_ptSaved;
    uint32_t m_uLastUpdate = 0;
    uint32_t m_uLastStep = 0;
};
