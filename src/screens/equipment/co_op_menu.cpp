/*
 * Lets the player set the three tournament options with sliders, each with a text that follows it.
 * Entering copies the current hunter's values into the sliders, and leaving copies the sliders
 * back and hands two of the limits to the game library. A table ties each hunter field to its
 * slider, text and range, so one loop serves them all.
 */
#include "screens/equipment/co_op_menu.h"

#include "app/hub/game_objects.h"
#include "app/library/game_dll.h"
#include "core/text/text.h"
#include "hunter/records/hunter_info.h"
#include "ui/controls/scroll_bar.h"

namespace {

// One row per option. The member pointer says which hunter field the slider edits, and the format
// must take exactly one int.
struct Option {
    int32_t SHunterInfo::*value;
    int slider;
    int text;
    const char* format;
    int minimum;
    int maximum;
};

constexpr Option kOptions[] = {
    {&SHunterInfo::m_iNumberOfBots, SCoOpMenu::kBotsSlider, SCoOpMenu::kBotsText, "%d", 1, 8},
    {&SHunterInfo::m_iCoOpBagLimit, SCoOpMenu::kBagLimitSlider, SCoOpMenu::kBagLimitText, "%d", 1, 8},
    {&SHunterInfo::m_iCoOpTimeLimit, SCoOpMenu::kTimeLimitSlider, SCoOpMenu::kTimeLimitText, "%3d minutes", 5, 60},
};

void ShowValue(const SAppScreen& screen, const Option& option, int value)
{
    OfferControls(screen, {option.text}, true);
    SetControlText(screen, option.text, FormatText(option.format, value));
}

} // namespace

void SCoOpMenu::OnEnter()
{
    SMenuScreen::OnEnter();
    SetButtonCaption(*this, kNext, "Next");
    SetButtonCaption(*this, kBack, "Back");

    const SHunterInfo* hunter = Hub().GetCurrentHunter();
    if (!hunter)
        return;
    for (const Option& option : kOptions) {
        // The text is filled in even where the slider is missing.
        ShowValue(*this, option, hunter->*option.value);
        if (auto* slider = FindControl<SScrollBar>(option.slider)) {
            // Capturing the option by reference is sound because the table has static storage and
            // outlives the callback.
            slider->SetChangeCallback([this, &option](int position) { ShowValue(*this, option, position); });
            // The range goes in before the position, so that the position is set against this
            // option's limits.
            slider->SetRange(option.minimum, option.maximum);
            slider->SetPos(hunter->*option.value);
        }
    }
}

void SCoOpMenu::OnLeave()
{
    if (SHunterInfo* hunter = Hub().GetCurrentHunter()) {
        // A missing slider leaves the hunter's value as it was.
        for (const Option& option : kOptions)
            if (const auto* slider = FindControl<SScrollBar>(option.slider))
                hunter->*option.value = slider->GetPos();
        // Sent after the loop, so that the library gets the values just read from the sliders.
        Hub().GetGameLibrary().SetProperty("iCoOpTimeLimit", hunter->m_iCoOpTimeLimit);
        Hub().GetGameLibrary().SetProperty("iCoOpBagLimit", hunter->m_iCoOpBagLimit);
    }
    SMenuScreen::OnLeave();
}

int SCoOpMenu::OnNotify(int id, int code)
{
    if ((code == kNotifyClick || code == kNotifyRightClick) && (id == kBack || id == kNext))
        SwitchToScreen(id == kBack ? SScreenId::MainMenu : SScreenId::Equipment);
    return 0;
}
