/*
 * Changes screens and fetches images through the objects that Hub() hands out, and sets the
 * visibility, text and captions of a screen's controls by id. The helpers that take ids look each
 * one up anew and skip those not found, so one list of ids can serve contents that differ.
 */
#include "screens/common/menu_screen.h"

#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "display/images/image_resource.h"
#include "ui/screen_bases/screen_fonts.h"

void SwitchToScreen(SScreenId screen)
{
    Hub().GetScreenManager().SetScreen(screen);
}

void ShowControls(const SAppScreen& screen, std::initializer_list<int> ids, bool show)
{
    for (const int id : ids)
        if (SWindow* control = screen.FindControl(id))
            control->SetVisible(show);
}

void SetControlText(const SAppScreen& screen, int id, std::string_view text)
{
    if (SWindow* control = screen.FindControl(id))
        control->SetText(text);
}

void OfferControls(const SAppScreen& screen, std::initializer_list<int> ids, bool offer)
{
    ShowControls(screen, ids, offer);
    for (const int id : ids)
        if (SWindow* control = screen.FindControl(id))
            control->Enable(offer);
}

void SetButtonCaption(const SAppScreen& screen, int id, std::string_view caption)
{
    if (SWindow* button = screen.FindControl(id)) {
        button->SetCaption(caption);
        button->SetStateFontSwitching(true);
        LoadListMenuFonts(*button);
    }
}

SResourceRef<SDIB> AcquireImage(std::string_view group, std::string_view name)
{
    SCatalog* catalog = Hub().GetCatalog();
    // Without a catalog the result is null too, so the caller has a single case to test.
    return catalog ? catalog->Acquire<SDIB>(SResourceKind::Image, group, name) : nullptr;
}

void AddGenderedVoices(SAppScreen& screen, std::string_view name, SAppScreen::VoiceList male,
                       SAppScreen::VoiceList female)
{
    // Lines are filed under the name plus a suffix: "Hello" becomes "Hello_male" here and
    // "Hello_female" below. Pass the name without a suffix; an empty list adds nothing.
    for (const std::string_view line : male)
        screen.AddVoice(std::string(name) + "_male", line);
    for (const std::string_view line : female)
        screen.AddVoice(std::string(name) + "_female", line);
}
