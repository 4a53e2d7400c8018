// SMenuLocation1, "Hunt Settings": the last stop before a hunt. Beside the area's model it has a main page
// of buttons, each of which opens a list page; the pages slide out and in as screens do.
#pragma once

#include "screens/menus/area_view_screen.h"

#include <vector>

class SMenuLocation1 : public SAreaViewScreen {
public:
    enum class Page { Main = 0, Location = 1, Season = 2, Weather = 3, TimeOfDay = 4, Vehicle = 5 };
    enum class ControlGroup { Buttons = 0, ListMenu = 6 };

    // Beside those of the list menu.
    enum Control : int {
        kBack = 2000,
        kHunt = 2010,
        kChooseLocation = 6000,
        kChooseSeason = 6010,
        kChooseWeather = 6020,
        kTimeOfDay = 6030,
        kChooseVehicle = 6040,
        kDangerousAnimals = 8070,
        kDangerousAnimalsLabel = 8080,
        kDangerousAnimalsPanel = 8090,
    };

    SMenuLocation1();

    bool LoadScreen() override;
    void OnEnter() override;
    int OnNotify(int id, int code) override;
    void OnSlideDone() override;
    void OnLButtonUp(uint32_t flags, SPoint point) override;
    void OnLButtonDblClk(uint32_t flags, SPoint point) override;
    void OnMouseWheel(uint32_t flags, int delta, SPoint point) override;
    void ResetZoom() override;
    void AutoRotate() override { SpinArea(); }
    std::string_view GetTitle() const override { return "Hunt Settings"; }
    std::string_view GetScreenGroup() const override { return "HuntChoices"; }
    std::string_view GetToolTipGroup() const override { return "HuntSettings"; }

    // For a season that has no area yet: the next entry asks only for that, and leads to the calendar.
    void SetCameFromMainMenu() { m_bCameFromMainMenu = true; }
    Page GetPage() const { return m_ePage; }

    void ShowControlGroup(ControlGroup group, bool show);
    // With its description. Nothing when it is shown already.
    void ShowAreaModel(int index);
    void ScrollTo(int first);

private:
    static constexpr int kNoArea = -1;

    void DressControls();
    void OpenPage();
    void OpenMainPage();
    void OpenLocationPage();
    void OpenChoicePage();
    void OnMainPageClick(int id);
    void OnListPageClick(int id);
    void PreviewEntry(int entry);
    void AcceptLocation(int area);
    void CloseListPage(bool accepted);
    void StartHunt();
    void ResumeTurning();

    Page m_ePage = Page::Main;
    int m_iShownArea = kNoArea;
    bool m_bCameFromMainMenu = false;
    bool m_bAskedWhere = false; // each of the two voices is heard once in a run
    bool m_bPraisedArea = false;
    bool m_bResetBlocked = false;
};
