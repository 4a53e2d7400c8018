// SVSBagLimits, where the player says how many of each species the new season allows. Leaving it, in
// whatever way, settles the limits.
#pragma once

#include "screens/season/season_screen.h"

class SVSBagLimits : public SSeasonScreen {
public:
    static constexpr std::string_view kScreenName = "VSBagLimits";
    static constexpr int kMaxLimit = 4;

    enum Control : int {
        kDone = 2010,
        kFirstSlider = 5000,
    };

    int OnNotify(int id, int code) override;
    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetTitle() const override { return "Virtual Season Bag Limits"; }
    std::string_view GetScreenName() const override { return kScreenName; }
    std::string_view GetToolTipGroup() const override { return kScreenName; }

private:
    void ShowLimit(int row, int limit);
};
