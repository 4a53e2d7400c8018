/*
 * Runs what the settings tabs share: the strip, the entry, and the sorting of notifications.
 * OnNotify first asks the derived tab whether a setting was touched, then gives a click to the
 * strip, and to the tab itself if the strip does not take it. Ok and Cancel reach across all five
 * screens through GetTab, using each one's m_bChanged to tell what is pending.
 */
#include "screens/settings/tabs/tabbed_screen.h"

#include "app/hub/game_objects.h"
#include "app/screens/screen_manager.h"
#include "display/fonts/font.h"
#include "screens/common/control_values.h"
#include "ui/host.h"
#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/notifications.h"

namespace {

constexpr SSettingsTab kTabs[] = {SSettingsTab::Preset, SSettingsTab::Graphics, SSettingsTab::Sound,
                                  SSettingsTab::Control, SSettingsTab::Misc};

// Within a list button.
constexpr SPoint kListCaptionOffset{10, 2};
constexpr SPoint kListExtraValues{93, 15};
constexpr SRect kListTextRect{90, 15, 185, 32};

} // namespace

STabbedScreen::STabbedScreen(SSettingsTab tab) : m_rStrip(GetTabStrip(tab)) {}

STabbedScreen::~STabbedScreen()
{
    // Done here because members are destroyed after this body, so the font is still held while the
    // host is told.
    if (m_pTitleFont)
        UiHost().UnregisterWindow(m_pTitleFont.get());
}

bool STabbedScreen::IsClick(int code)
{
    return code == kNotifyClick || code == kNotifyRightClick;
}

STabbedScreen& STabbedScreen::GetTab(SSettingsTab tab)
{
    // The cast to a reference throws if the screen registered under this id is no tabbed screen.
    return dynamic_cast<STabbedScreen&>(*Hub().GetScreenManager().GetScreen(GetTabStrip(tab).screen));
}

bool STabbedScreen::CreateScreen(uint32_t style, const SRect& rect, int screenNumber)
{
    const bool created = SAppScreen::CreateScreen(style, rect, screenNumber);
    CaptionStrip();
    CreateControls();
    // Follows CreateControls so that the list buttons added there get their fonts too.
    GiveControlsMenuFonts(*this);
    return created;
}

void STabbedScreen::CaptionStrip()
{
    // The id comes from this screen's strip and the name from the other tab's: on the sound
    // screen, 6007 becomes "Graphics".
    for (const SSettingsTab tab : kTabs)
        SetControlCaption(*this, m_rStrip.GetTabId(tab), GetTabStrip(tab).name);
    SetControlCaption(*this, m_rStrip.ok, "Ok", kCaptionCenter);
    SetControlCaption(*this, m_rStrip.cancel, "Cancel");
    SetControlCaption(*this, m_rStrip.caption, "Settings", kCaptionCenter);
}

void STabbedScreen::AddListButton(int id, SPoint at, std::string_view caption, std::span<const std::string_view> texts)
{
    SButtonTextList* button = CreateListButton(id, at.x, at.y, kListCaptionOffset.x, kListCaptionOffset.y,
                                               kListExtraValues.x, kListExtraValues.y);
    if (!button)
        return;
    button->SetCaption(caption);
    button->SetTextRect(kListTextRect.left, kListTextRect.right, kListTextRect.top, kListTextRect.bottom);
    for (const std::string_view text : texts)
        button->AddString(text);
}

void STabbedScreen::OnEnter()
{
    SAppScreen::OnEnter();
    ShowTitle();
    // A changed tab keeps what the player left in its controls; reading the config here would wipe
    // it.
    if (!m_bChanged)
        ShowSettings();
    // Taken last, so that the time spent filling the controls does not use up the dead time.
    RecordEnterTime();
}

void STabbedScreen::ShowTitle()
{
    if (!m_pTitleFont)
        m_pTitleFont = AcquireScreenFont("Master");
    if (SWindow* title = FindControl(m_rStrip.title)) {
        title->SetFont(m_pTitleFont.get());
        title->SetText(m_rStrip.name);
    }
}

int STabbedScreen::OnNotify(int id, int code)
{
    if (GetMillisecondsSinceEnter() < kDeadTime)
        return 0;
    // Set before OnClick, because a click on a preset switches to the graphics tab, which looks
    // for a pending preset through this flag. The |= keeps an earlier change when a later
    // notification is none.
    m_bChanged |= IsChange(id, code);
    if (IsClick(code) && !HandleStripClick(id))
        OnClick(id, code);
    return 0;
}

bool STabbedScreen::HandleStripClick(int id)
{
    if (id == m_rStrip.ok || id == m_rStrip.cancel) {
        id == m_rStrip.ok ? ApplyAllTabs() : DropAllTabs();
        SwitchToScreen(SScreenId::MainMenu);
        return true;
    }
    for (const SSettingsTab tab : kTabs) {
        if (const SScreenId screen = GetTabStrip(tab).screen; id == m_rStrip.GetTabId(tab)) {
            // A click on the tab already shown is used up without a switch.
            if (screen != m_rStrip.screen)
                SwitchToScreen(screen);
            return true;
        }
    }
    return false;
}

void STabbedScreen::ApplyAllTabs()
{
    for (const SSettingsTab tab : m_rStrip.applyOrder) {
        // The flag is cleared before the tab is applied, and read when its turn comes. So the
        // preset can mark the graphics tab during the loop and have it applied further on.
        if (STabbedScreen& screen = GetTab(tab); std::exchange(screen.m_bChanged, false))
            screen.ApplySettings();
    }
}

void STabbedScreen::DropAllTabs()
{
    for (const SSettingsTab tab : kTabs) {
        STabbedScreen& screen = GetTab(tab);
        // Called for unchanged tabs as well, so an override has to look at m_bChanged itself.
        screen.DropChanges();
        screen.m_bChanged = false;
    }
}
