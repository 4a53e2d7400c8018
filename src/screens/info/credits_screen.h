// SCreditsScreen: the credits, which are the catalog's, with the program's version and the way to the
// sponsor's pages.
#pragma once

#include "screens/common/menu_screen.h"

class SCreditsScreen : public SMenuScreen<SAppScreen> {
public:
    enum Control : int { kAbout = 12000, kOk = 12001, kVersion = 12003, kSponsor = 12005, kTitles = 0xFFFF };
    static constexpr std::string_view kSponsorName = "Marrowick Gear";

    std::string_view GetTitle() const override { return "Credits Screen"; }
    std::string_view GetScreenGroup() const override { return "CreditsMenu"; }
    std::string_view GetToolTipGroup() const override { return "Credits"; }
    std::string_view GetMusic() const override { return "Background:bs-otherloop"; }

    using SAppScreen::CreateScreen;
    bool CreateScreen(uint32_t style, const SRect& rect, int screenNumber) override;
    void OnEnter() override;
    int OnNotify(int id, int code) override;
    int Update(SDC* target) override;
};
