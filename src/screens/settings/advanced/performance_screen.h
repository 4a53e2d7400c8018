// SPerformanceScreen, for the settings that cost the most frame time. It does not restart the display.
#pragma once

#include "core/text/string.h"
#include "screens/settings/advanced/settings_screen.h"

class SPerformanceScreen : public SSettingsScreen {
public:
    // A slider's step buttons have the ids just below and above its own.
    enum Control : int {
        kWeatherOn = 3070,
        kWeatherOff = 3090,
        kSparseTrees = 3420,
        kDenseTrees = 3430,
        kSpritePerspective = 3440,
        kViewDistance = 3460,
        kModeSlider = 3470,
        kModeText = 3480,
        kApply = 3500,
    };

    std::string_view GetTitle() const override { return "Settings - Performance"; }
    std::string_view GetScreenName() const override { return "Performance"; }

    void OnEnter() override;
    void ApplySettings() override;
    // The nearest one for an index out of range; an error box when there is none.
    void ShowMode(int index);

    // What the resolution slider steps through, like "800 x 600". Every entry empties it.
    SStringArray m_aModes;

protected:
    void OnClick(int id) override;

private:
    void StepSlider(int id, int direction);
};

void SetPerformanceScreenMode(int index);
