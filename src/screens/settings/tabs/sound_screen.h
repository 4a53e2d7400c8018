// SSoundScreen, the Sound tab. The 3D settings take effect at Ok; the driver, and sound as a whole,
// when the sound manager next starts.
#pragma once

#include "core/text/string.h"
#include "screens/settings/tabs/tabbed_screen.h"

class SSoundScreen : public STabbedScreen {
public:
    enum Control : int {
        kEnableSound = 6002,
        kEnableMusic = 6003,
        kDriver = 6004,
        kSoundType = 6005,
        kHitMissVoice = 14000,
    };

    SSoundScreen() : STabbedScreen(SSettingsTab::Sound) {}

    std::string_view GetTitle() const override { return "Sound Settings"; }
    std::string_view GetScreenGroup() const override { return "SoundMenu"; }
    std::string_view GetToolTipGroup() const override { return "SoundSet"; }

    void ShowSettings() override;
    void ApplySettings() override;

protected:
    void CreateControls() override;
    bool IsChange(int id, int code) const override;

private:
    void ListDrivers(std::string_view chosenModule);

    SStringArray m_aDriverModules; // in the order of the button's descriptions
};
