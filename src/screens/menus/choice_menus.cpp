/*
 * Fills the space beside the choice lists and plays the matching voices. SHunterChoiceMenu shows
 * the current hunter's figure and a summary on entry and clears the summary on leaving, and the
 * skill menu builds on it; the area menu shows the model of the current area instead.
 */
#include "screens/menus/choice_menus.h"

#include "app/hub/game_objects.h"
#include "hunter/records/hunter_info.h"
#include "screens/menus/main_menu_screen.h"

namespace {

struct SkillVoices {
    std::string_view name;
    std::array<std::string_view, 2> male;
    std::array<std::string_view, 2> female;
};

// In the order of the menu's entries, because OnEntryPicked uses the skill number as the index.
constexpr std::array<SkillVoices, SHunterInfo::kSkillCount> kSkillVoices{{
    {"skilleasy",
     {"VoiceMale:vo-m-skill-level03", "VoiceMale:vo-m-skill-level12"},
     {"VoiceFemale:vo-fm-skill-level06", "VoiceFemale:vo-fm-skill-level05"}},
    {"skillmedium",
     {"VoiceMale:vo-m-skill-level10", "VoiceMale:vo-m-skill-level08"},
     {"VoiceFemale:vo-fm-skill-level04", "VoiceFemale:vo-fm-skill-level03"}},
    {"skillhard",
     {"VoiceMale:vo-m-skill-level18", "VoiceMale:vo-m-skill-level17"},
     {"VoiceFemale:vo-fm-skill-level02", "VoiceFemale:vo-fm-skill-level01"}},
}};

} // namespace

void SHunterChoiceMenu::OnEnter()
{
    SEditPlayerChoiceMenu::OnEnter();
    ShowControls(*this, {kSummaryPanel}, true);
    // Without a current hunter the figure is left as it is, but the summary is still shown.
    if (const SHunterInfo* hunter = Hub().GetCurrentHunter())
        DressFigure(hunter->m_Body, &hunter->m_Skin);
    ShowSummary(kSummary);
}

void SHunterChoiceMenu::OnLeave()
{
    ShowControls(*this, {kSummaryPanel, kSummary}, false);
    SetControlText(*this, kSummary, {});
    SEditPlayerChoiceMenu::OnLeave();
}

void SMenuHuntType::OnLeave()
{
    SHunterChoiceMenu::OnLeave();
    // Leaving with any game type but Season puts the hunter back to the normal set.
    if (SHunterInfo* hunter = Hub().GetCurrentHunter(); hunter && Hub().GetGameType() != SGameType::Season)
        hunter->SelectInventorySet(SHunterInfo::kNormalSet);
}

SMenuSkill::SMenuSkill() : SHunterChoiceMenu(kSkillChoice)
{
    for (const SkillVoices& voices : kSkillVoices)
        AddGenderedVoices(*this, voices.name, voices.male, voices.female);
}

void SMenuSkill::OnEntryPicked(int skill)
{
    // A number beyond the table makes at throw instead of reading past the end.
    PlayVoice(kSkillVoices.at(skill).name, true);
}

void SAreaChoiceMenu::OnEnter()
{
    SChoiceMenu::OnEnter();
    m_iShownArea = MainMenu().GetCurrentMapIndex();
    ShowAreaModel();
}
