// SMenuLocation2, the areas as a list menu of their own, beside the selected one's model. The hunt settings
// have the same choice on a page, so no screen leads here.
#pragma once

#include "screens/menus/area_view_screen.h"
#include "screens/menus/list_menu_screen.h"

class SMenuLocation2 : public SListMenuScreen<SAreaViewScreen> {
public:
    SMenuLocation2();

    void OnEnter() override;
    void OnSlideDone() override;
    void OnMouseWheel(uint32_t, int delta, SPoint) override { ScrollListMenu(*this, delta); }
    // Also sets the model turning, until the next press.
    void ResetZoom() override;
    void ApplyRotation() override { SpinArea(); }
    std::string_view GetTitle() const override { return "List Menu"; }
    std::string_view GetScreenGroup() const override { return "ListMenu"; }
    std::string_view GetToolTipGroup() const override { return kLocationToolTipGroup; }
    VoiceList GetVoiceList() const override { return GetLocationVoices(s_bMaleHunter); }

    virtual void ShowAreaModel() { LoadArea(m_iShownArea); }
    // The shown area's flat picture, in the view's control.
    void ShowAreaPicture();
    void ScrollTo(int first) { ScrollListMenuTo(*this, first); }

protected:
    void OnEntryPicked(int area) override;
    void OnAccept(int area) override;
    SScreenId ChooseNextScreen(bool accepted) const override;

    int m_iShownArea = 0;

private:
    bool m_bPraisedArea = false; // in this visit
};

// Makes it the area of the current hunter's virtual season.
void SetSeasonArea(int area);
