// SLayoutItemSprite shows one frame of a sprite: the one that the time, or an angle, picks.
#pragma once

#include "ui/layout/layout_item.h"

#include <optional>

class SLayoutItemSprite : public SLayoutItem {
public:
    enum class Kind { Animation, Dial };

    // The argument slots of "anim" and of "dial".
    struct AnimationSlot {
        enum : int { Sprite, X, Y, FramesPerSecond, Loop, Key };
    };
    struct DialSlot {
        enum : int { Sprite, X, Y, Degrees, FrameOffset, Key };
    };

    explicit SLayoutItemSprite(Kind kind) : m_eKind(kind) {}

    void Prepare(SDC& target) override;

protected:
    void Paint(SDC& target) override;
    int32_t* GetTimeCounter() const override;

private:
    // Negative for none.
    int ChooseAnimationFrame(int frameCount) const;
    int ChooseDialFrame(int32_t degrees, int frameCount) const;

    Kind m_eKind;
    std::string m_sName;
    SPoint m_ptPosition;
    platform::ColorRef m_uKey = platform::kMagenta;
    int32_t m_iFrameOffset = 0;
    float m_fFramesPerSecond = 0.0f;
    bool m_bLoop = true;
    std::optional<uint32_t> m_oStartTick; // of the first Prepare
};
