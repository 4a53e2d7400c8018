// SSeasonScreen, what the calendar and the bag limits screen share: a row for each species of the area.
#pragma once

#include "screens/season/map_species.h"
#include "ui/screen_bases/app_screen.h"

class SHunterInfo;

class SSeasonScreen : public SAppScreen {
public:
    static constexpr std::string_view kScreenGroup = "Season";

    std::string_view GetScreenGroup() const override { return kScreenGroup; }

protected:
    // Reads the species of his season's area, shows their names, and hides the other rows.
    void ShowSpecies(const SHunterInfo& hunter);

    SSpeciesList m_aSpecies;
};
