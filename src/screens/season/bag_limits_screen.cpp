/*
 * Shows the hunter's bag limits on one slider per species and stores the slider positions when the
 * screen is left. The row number links everything: it is added to the first control ids, and it
 * indexes m_aSpecies, whose slot finds the limit in the season's stats. ShowSpecies must therefore
 * run before any other step of OnEnter that uses m_aSpecies.
 */
#include "screens/season/bag_limits_screen.h"

#include "app/hub/game_objects.h"
#include "core/text/text.h"
#include "hunter/records/hunter_info.h"
#include "screens/common/menu_screen.h"
#include "ui/controls/scroll_bar.h"

void SVSBagLimits::OnEnter()
{
    SSeasonScreen::OnEnter();
    SetButtonCaption(*this, kDone, "Done");
    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return;

    ShowSpecies(*hunter);
    for (int row = 0; row < kSpeciesRowCount; ++row)
        OfferControls(*this, {kFirstSlider + row}, row < std::ssize(m_aSpecies));
    for (int row = 0; row < std::ssize(m_aSpecies); ++row) {
        const int limit = hunter->m_Season.m_SeasonStats.m_aiBagLimits[m_aSpecies[row].slot];
        ShowLimit(row, limit);
        if (auto* slider = FindControl<SScrollBar>(kFirstSlider + row)) {
            slider->SetRange(0, kMaxLimit);
            slider->SetChangeCallback([this, row](int position) { ShowLimit(row, position); });
            slider->SetPos(limit);
        }
    }
}

void SVSBagLimits::ShowLimit(int row, int limit)
{
    SetControlText(*this, kFirstSpeciesValue + row, FormatText("%2d", limit));
}

void SVSBagLimits::OnLeave()
{
    if (SHunterInfo* hunter = Hub().GetCurrentHunter()) {
        SVSStats::PerSpecies& limits = hunter->m_Season.m_SeasonStats.m_aiBagLimits;
        // All slots are cleared first, so a species without a row in this area ends with a limit
        // of 0 and not an older one.
        limits.fill(0);
        for (int row = 0; row < std::ssize(m_aSpecies); ++row) {
            const auto* slider = FindControl<SScrollBar>(kFirstSlider + row);
            limits[m_aSpecies[row].slot] = slider ? slider->GetPos() : 0;
        }
        // The calendar sends the player here while this is false and no season runs, so limits
        // that are all 0 count as set too.
        hunter->m_bLimitsSet = true;
        hunter->SetDirty();
    }
    SSeasonScreen::OnLeave();
}

int SVSBagLimits::OnNotify(int id, int code)
{
    if (id == kDone && (code == kNotifyClick || code == kNotifyRightClick))
        SwitchToScreen(SScreenId::SeasonCalendar);
    return 0;
}
