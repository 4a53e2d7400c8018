// SVideoScreen, the Graphics tab: the display's driver and mode, and the main quality settings.
// Applying it restarts the display.
#pragma once

#include "core/text/string.h"
#include "screens/settings/tabs/tabbed_screen.h"

class CGraphicsData;

class SVideoScreen : public STabbedScreen {
public:
    enum Control : int {
        kHardware = 5010,
        kFiltering = 5011,
        kTextureQuality = 5012,
        kViewDistance = 5014,
        kDisplay = 5015,
        kResolution = 5016,
        kColourDepth = 5017,
        kTreeDensity = 5018,
        kFogMode = 5019,
        kSkySprites = 5020,
        kFastScopes = 5022,
        kCloudLayers = 5024,
        kTreeLod = 5029,
        kBumpMode = 5032,
        kLights = 5033,
        kSpecular = 5034,
        kReflections = 5035,
    };

    SVideoScreen() : STabbedScreen(SSettingsTab::Graphics) {}

    std::string_view GetTitle() const override { return "Graphics Settings"; }
    std::string_view GetScreenGroup() const override { return "GraphicsMenu"; }
    std::string_view GetToolTipGroup() const override { return "GraphicsSet"; }

    void ShowSettings() override;
    void ApplySettings() override;

protected:
    void CreateControls() override;
    bool IsChange(int id, int code) const override;
    void OnClick(int id, int code) override;

private:
    void ListDrivers(const CGraphicsData& graphics);
    // For the shown driver. What is chosen stays, if the driver has it.
    void RefreshModeLists();
    void SetChoices(int id, const std::vector<std::string>& texts);
    void ShowMode(const CGraphicsData& graphics);
    void ShowPreset(int preset);
    void ShowQuality(const CGraphicsData& graphics);

    void ApplyQuality(CGraphicsData& graphics) const;
    void ApplyMode(CGraphicsData& graphics) const;
    void ApplyDriver(CGraphicsData& graphics) const;

    // The player sees a driver's description, and the driver list knows it by its name.
    SStringArray m_aDriverNames;
    SStringArray m_aDriverDescriptions;
    int m_iShownDriver = 0;
};
