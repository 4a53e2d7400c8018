/*
 * Fits the shared rows to the current area on each call: with 3 species, rows 0 to 2 are offered
 * and rows 3 to 31 are not.
 */
#include "screens/season/season_screen.h"

#include "hunter/records/hunter_info.h"
#include "screens/common/menu_screen.h"

void SSeasonScreen::ShowSpecies(const SHunterInfo& hunter)
{
    m_aSpecies = LoadMapSpecies(LoadSpeciesList(), hunter.m_Season.m_strMapFile);
    for (int row = 0; row < kSpeciesRowCount; ++row) {
        const bool used = row < std::ssize(m_aSpecies);
        OfferControls(*this, {kFirstSpeciesName + row, kFirstSpeciesValue + row}, used);
        if (used)
            SetControlText(*this, kFirstSpeciesName + row, m_aSpecies[row].displayText);
    }
}
