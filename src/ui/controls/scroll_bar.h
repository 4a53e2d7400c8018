// SScrollBar, horizontal or vertical. A press moves it once and is reported with the number of the part;
// every new position, also during a drag of the thumb, goes to the change callback.
//
// Its resources are the track, the thumb and two arrows. The track shows the arrows at rest. The third
// entry gives the decrease arrow its length but is the held look of the increase arrow, and the fourth
// the other way round. Only the range is stored.
#pragma once

#include "ui/windows/window.h"

class SScrollBar : public SWindow {
    DECLARE_CLASS_RECORD;

    enum class Part { None = -1, IncreaseArrow, DecreaseArrow, PageIncrease, PageDecrease, Thumb };
    using ChangeCallback = std::function<void(int position)>;

    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    void OnMouseMove(uint32_t flags, SPoint point) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    void OnLButtonDblClk(uint32_t flags, SPoint point) override { OnLButtonDown(flags, point); }
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    void DrawBackground(SDC& target) override;

    void SetRange(int minimum, int maximum);
    void GetRange(int& minimum, int& maximum) const;
    int GetMin() const { return m_iMinimum; }
    int GetMax() const { return m_iMaximum; }
    // Neither clamps nor calls back.
    void SetPos(int position) { m_iPosition = position; }
    int GetPos() const { return m_iPosition; }
    void SetChangeCallback(ChangeCallback callback) { m_ChangeCallback = std::move(callback); }

    Part HitPart(SPoint point) const;
    SRect GetPartRect(Part part) const;

private:
    bool IsVertical() const { return HasStyle(kScrollBarVertical); }
    int GetEntryLength(int entry) const;
    int64_t GetSpan() const { return int64_t{m_iMaximum} - m_iMinimum; }
    int64_t GetStep(Part part) const;
    void MoveTo(int64_t position);

    int32_t m_iPosition = 0;
    int32_t m_iMinimum = 0;
    int32_t m_iMaximum = 0;
    Part m_ePressedPart = Part::None;
    ChangeCallback m_ChangeCallback;
};
