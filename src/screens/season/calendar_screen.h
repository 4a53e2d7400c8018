// SVSeasonScreen, the calendar of the current hunter's virtual season: its twenty hunting days, and what
// he has taken against his limits. Entering it starts the season, once the bag limits have been set.
#pragma once

#include "screens/common/screen_roles_for_screens.h"

#include "app/screens/screen_id.h"
#include "screens/season/day_button.h"
#include "screens/season/season_screen.h"
#include "ui/screen_bases/multi_font_text_box.h"

#include <optional>

class SVSeasonScreen : public SSeasonScreen, public SSeasonHuntRole {
public:
    static constexpr std::string_view kScreenName = "VirtualSeason";

    enum Control : int {
        kDetails = 200,
        kScoutingTrip = 800,
        kEndSeason = 1060,
        kEndYear = 1070,
        kBack = 2000,
        kNext = 2010,
        kTitleLine = 4000,
        kSeasonLine = 5000,
        kHeading = 0xFFFF,
    };

    // The hunting periods count from 1, their days from 0.
    struct Day {
        int period = 1;
        int day = 0;
    };

    static constexpr int ButtonForDay(Day day) { return kFirstDayButton + kPeriodIdStep * (day.period - 1) + day.day; }
    // The first day, for an id that is no day's.
    static Day DayForButton(int id);

    SVSeasonScreen();
    ~SVSeasonScreen() override;

    int Draw(SDC* target) override;
    int OnNotify(int id, int code) override;
    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetTitle() const override { return "Virtual Season"; }
    std::string_view GetScreenName() const override { return kScreenName; }

    void SetHuntStarted() override { m_bHuntStarted = true; }
    bool HasHuntStarted() const { return m_bHuntStarted; }

    // Its id; none once every day is used.
    std::optional<int> GetChosenButton() const { return m_oChosenButton; }
    const GMultiFontTextBox& GetDetails() const { return m_Details; }

private:
    static constexpr int kFirstDayButton = 3000;
    static constexpr int kPeriodIdStep = 10;

    void LoadFonts();
    void ShowHarvestCounts(const SHunterInfo& hunter);
    void ShowTitles(const SHunterInfo& hunter);
    void SetButtonCaptions();
    void OfferButtons(const SHunterInfo& hunter);
    void MakeHighlight();
    void RefreshDays(SHunterInfo& hunter);
    void SelectDayButton(int id);
    void ShowDayDetails(int id);
    bool IsChosenDayFree();
    void GoHunting(Day day);
    void EndAfterAsking(std::string_view question, void (SHunterInfo::*end)(), SScreenId next);

    std::vector<SVSDayButton> m_aDayButtons; // while the screen is the current one
    std::optional<int> m_oChosenButton;
    std::unique_ptr<SDXSurface> m_pHighlight;
    SResourceRef<SFont> m_pDetailsFont;
    GMultiFontTextBox m_Details;
    bool m_bHuntStarted = false;
};
