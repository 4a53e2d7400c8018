// SStatsScreen shows the current hunter's statistics on two pages: those of all his hunts, which he can
// clear and print, and those of his virtual season.
#pragma once

#include "ui/screen_bases/app_screen.h"

class SHunterInfo;

class SStatsScreen : public SAppScreen {
public:
    static constexpr std::string_view kScreenGroup = "StatsMenu";

    enum Control : int {
        kHuntPage = 13000,
        kOk = 13001,
        kClearHuntStats = 13002,
        kClearRangeStats = 13003,
        kPrint = 13004,
        kSeasonPage = 13010,
    };

    using SAppScreen::CreateScreen;
    bool CreateScreen(uint32_t style, const SRect& rect, int screenNumber) override;
    int Draw(SDC* target) override;
    int OnNotify(int id, int code) override;
    void OnEnter() override;
    std::string_view GetTitle() const override { return "Stats Menu"; }
    std::string_view GetScreenGroup() const override { return kScreenGroup; }
    std::string_view GetToolTipGroup() const override { return "StatsScreen"; }

    // These two ask first.
    void ClearHuntStats();
    void ClearRangeStats();
    // The hunt page.
    void PrintStats() const;

private:
    enum class Page { Hunt, Season };

    // The current hunter, marked as changed, when the player says yes.
    SHunterInfo* AskToClear(std::string_view question);

    Page m_ePage = Page::Hunt;
};
