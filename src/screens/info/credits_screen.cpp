/*
 * Runs the credits page: it captions the buttons and sets their fonts on creation, refreshes the
 * version text at each entry and turns clicks into a change of screen. The About button leads
 * nowhere; OnEnter and OnNotify both show it checked.
 */
#include "screens/info/credits_screen.h"

#include "app/hub/game_objects.h"
#include "display/drawing/drawing_context.h"
#include "screens/common/control_values.h"
#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/font_selection.h"
#include "ui/windows/notifications.h"

bool SCreditsScreen::CreateScreen(uint32_t style, const SRect& rect, int screenNumber)
{
    const bool created = SAppScreen::CreateScreen(style, rect, screenNumber);
    SetControlCaption(*this, kAbout, "About", kCaptionCenter);
    SetControlCaption(*this, kOk, "OK", kCaptionCenter);
    SetControlCaption(*this, kSponsor, kSponsorName, kCaptionCenter);
    GiveControlsMenuFonts(*this);
    if (SWindow* version = FindControl(kVersion)) {
        version->SetFont(LoadGlobalFonts(*version));
        version->SetStyle(kTextCtrlCenter);
    }
    return created;
}

void SCreditsScreen::OnEnter()
{
    SAppScreen::OnEnter();
    // Several controls can bear the id kTitles, so the loop goes through the children instead of
    // asking FindControl for one.
    if (const SWindow* content = GetContentWindow())
        for (SWindow* control : content->GetChildren())
            if (control->GetId() == kTitles)
                control->SetFont(LoadGlobalFonts(*control));

    char version[1024];
    Hub().GetVersionString(version, sizeof version);
    SetControlText(*this, kVersion, std::string("Version: ") + version);
    ShowCheck(*this, kAbout, true);
}

int SCreditsScreen::OnNotify(int id, int code)
{
    // Codes other than a click become id 0, which matches no case.
    switch (code == kNotifyClick ? id : 0) {
    case kAbout: ShowCheck(*this, kAbout, true); break;
    case kOk: SwitchToScreen(SScreenId::MainMenu); break;
    case kSponsor: SwitchToScreen(SScreenId::Sponsors1a); break;
    default: break;
    }
    return 0;
}

int SCreditsScreen::Update(SDC* target)
{
    const SWindow* version = FindControl(kVersion);
    if (!target || !version)
        return SAppScreen::Update(target);
    // A named object, so that it lives until the base's Update has returned.
    const SFontSelection font(*target, version->GetFont());
    return SAppScreen::Update(target);
}
