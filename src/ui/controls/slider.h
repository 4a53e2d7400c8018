// SSlider, a horizontal value slider. Its resources are the track and the knob. The knob follows the
// mouse from the press to the release, and every position goes to the change callback. The window's
// width stands for the positions from 0 to maximum - minimum, so the scale is exact for a minimum of 0.
#pragma once

#include "ui/windows/window.h"

class SSlider : public SWindow {
    DECLARE_CLASS_RECORD;

    static constexpr uint32_t kStatePressed = 4;

    using ChangeCallback = std::function<void(int position)>;

    // The range and the setting are stored, the position is not.
    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    void OnMouseMove(uint32_t flags, SPoint point) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;

    virtual bool CreateSlider(std::string_view text, uint32_t style, const SRect& rect, SWindow* parent, int id);
    virtual void Reserved62(int, int, int, int) {}
    // Returns the new state word.
    virtual uint32_t SetPressed(bool pressed) { return m_uState = pressed ? kStatePressed : 0; }

    bool IsPressed() const { return m_uState == kStatePressed; }
    // All three clamp the position and call back.
    void SetPos(int position);
    void SetMin(int minimum);
    void SetMax(int maximum);
    int GetPos() const { return m_iPosition; }
    int GetMin() const { return m_iMinimum; }
    int GetMax() const { return m_iMaximum; }
    // A number kept for the owner.
    int32_t GetSetting() const { return m_iSetting; }
    void SetSetting(int32_t setting) { m_iSetting = setting; }
    void SetChangeCallback(ChangeCallback callback) { m_ChangeCallback = std::move(callback); }

    SRect GetKnobRect() const;

private:
    int64_t GetSpan() const { return int64_t{m_iMaximum} - m_iMinimum; }

    uint32_t m_uState = 0;
    int32_t m_iSetting = 30;
    int32_t m_iMinimum = 0;
    int32_t m_iMaximum = 255;
    int32_t m_iPosition = 0;
    ChangeCallback m_ChangeCallback;
};
