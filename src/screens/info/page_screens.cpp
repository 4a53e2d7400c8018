/*
 * Handles the buttons of the help and sponsor pages. The help leaves by a slide, with the change
 * of screen at its end, while a sponsor page looks up the clicked button in its table of links and
 * switches at once.
 */
#include "screens/info/page_screens.h"

#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/notifications.h"

int SHelpScreen::OnNotify(int id, int code)
{
    if (code == kNotifyClick && id == kBack)
        CancelSlide(false);
    return 0;
}

void SHelpScreen::OnSlideDone()
{
    if (HasSlidOut())
        SwitchToScreen(SScreenId::MainMenu);
}

void SSponsorsScreen::OnEnter()
{
    SAppScreen::OnEnter();
    SetupButtons();
}

void SSponsorsScreen::SetupButtons()
{
    if (!GetContentWindow())
        return;
    // The content's fonts must be loaded first, since ApplyButton copies them to each button.
    LoadListMenuFonts(*GetContentWindow());
    for (const Link& link : m_aLinks)
        ApplyButton(link);
}

void SSponsorsScreen::ApplyButton(const Link& link)
{
    if (SWindow* button = FindControl(link.id)) {
        button->SetCaption(link.caption);
        CopyCaptionFonts(*GetContentWindow(), *button);
        button->SetCaptionOffset({0, button->GetCaptionOffset().y});
    }
}

int SSponsorsScreen::OnNotify(int id, int code)
{
    for (const Link& link : m_aLinks)
        if (code == kNotifyClick && id == link.id)
            SwitchToScreen(link.screen);
    return 0;
}
