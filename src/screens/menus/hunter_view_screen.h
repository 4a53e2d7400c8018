// SHunterViewScreen, the base of the screens that show a hunter as an animated figure.
#pragma once

#include "screens/common/menu_screen.h"
#include "ui/screen_bases/view_screen.h"

class SHunterInfo;

// The game library's "HunterDisplay", which says how the figure is shown; null without it.
const SObjectDef* FindHunterDisplay();
// His name, and for a deer his score.
std::string GetHunterTitle(const SHunterInfo& hunter);

class SHunterViewScreen : public SMenuScreen<S3DViewScreen> {
public:
    static constexpr int kViewControl = 5; // only its rectangle counts

    // Lights the view. The figure of an earlier entry is gone.
    void OnEnter() override;
    void OnUpdate() override;
    S3DViewSettings& GetViewSettings() override { return m_ViewSettings; }
    // Puts the figure back into its first place and angle.
    void ResetZoom() override;

    // Null while the screen is not the current one.
    SActor* GetFigure() const { return m_ViewSettings.model; }

protected:
    // A root with that many children, none of which has a model yet.
    SActor* CreateFigure(int childCount);
    // The current hunter's figure, which the first call of a visit makes. The skin may be null.
    void DressFigure(const SObjectDef& body, const SObjectDef* skin);
    // His name, notes and skill, and the kind of hunt.
    void ShowSummary(int controlId);
    virtual bool ShowsDeer() const;

    S3DViewSettings m_ViewSettings;
};
