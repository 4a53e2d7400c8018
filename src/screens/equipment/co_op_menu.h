// SCoOpMenu, the options of a tournament: the number of rivals, the bag limit and the time limit. They
// are the current hunter's, and are stored however the screen is left.
#pragma once

#include "screens/common/menu_screen.h"

class SCoOpMenu : public SMenuScreen<SAppScreen> {
public:
    static constexpr std::string_view kScreenGroup = "Co-Op";
    static constexpr std::string_view kScreenName = "options";

    enum Control : int {
        kBotsSlider = 16001,
        kBagLimitSlider = 16002,
        kTimeLimitSlider = 16003,
        kBack = 16010,
        kNext = 16020,
        kBotsText = 16101,
        kBagLimitText = 16102,
        kTimeLimitText = 16103,
    };

    int OnNotify(int id, int code) override;
    void OnEnter() override;
    void OnLeave() override;
    std::string_view GetTitle() const override { return "Single Player Competitive Mode Options"; }
    std::string_view GetScreenGroup() const override { return kScreenGroup; }
    std::string_view GetScreenName() const override { return kScreenName; }
    std::string_view GetToolTipGroup() const override { return "options"; }
};
