// SVideoScreen2, the second graphics screen: the gamma, which acts at once and is not stored, and two
// choices that wait for Apply. A marker window shows each choice by where it stands.
#pragma once

#include "screens/settings/advanced/settings_screen.h"

class SVideoScreen2 : public SSettingsScreen {
public:
    // A slider's step buttons have the ids just below and above its own.
    enum Control : int {
        kBack = 999,
        kShallowDepthBuffer = 2900,
        kDeepDepthBuffer = 2901,
        kLowAnimation = 2950,
        kHighAnimation = 2951,
        kAnimationMarker = 2970,
        kDepthBufferMarker = 2971,
        kRedSlider = 3300,
        kGreenSlider = 3310,
        kBlueSlider = 3320,
        kApply = 3500,
        kReset = 3510,
    };

    struct Choice {
        int button;
        int marker;
        SPoint markerPlace;
    };
    static constexpr Choice kShallowChoice{kShallowDepthBuffer, kDepthBufferMarker, {215, 205}};
    static constexpr Choice kDeepChoice{kDeepDepthBuffer, kDepthBufferMarker, {300, 205}};
    static constexpr Choice kLowChoice{kLowAnimation, kAnimationMarker, {215, 146}};
    static constexpr Choice kHighChoice{kHighAnimation, kAnimationMarker, {300, 146}};

    ~SVideoScreen2() override;

    std::string_view GetTitle() const override { return "Settings - 2nd Video"; }
    std::string_view GetScreenName() const override { return "Video2"; }

    // The renderer keeps its session.
    void OnEnter() override;
    void ApplySettings() override;

protected:
    void OnClick(int id) override;

private:
    void Mark(const Choice& choice);
    // None without its marker.
    std::optional<bool> IsMarked(const Choice& choice) const;
    void ShowEntryGamma();
    void ApplyGamma();

    std::array<float, 3> m_fEntryGamma{1.0f, 1.0f, 1.0f}; // red, green, blue
};
