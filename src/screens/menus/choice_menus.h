// The list menus of one choice each. The main menu leads to the first two; the hunt settings have the
// others on pages, so no screen leads to those.
#pragma once

#include "screens/menus/hunter_view_screen.h"
#include "screens/menus/location_menu.h"

// `Base` is an SListMenuScreen. `next` follows both "OK" and "Cancel".
template <class Base>
class SChoiceMenu : public Base {
public:
    // The choice is kept by reference, so it must outlive the menu. The menus below pass
    // namespace-level choices such as kTimeChoice.
    SChoiceMenu(const SMenuChoice& choice, SScreenId next) : m_rChoice(choice), m_eFollowingScreen(next) {}

    void OnEnter() override
    {
        Base::OnEnter();
        // The entry is read anew at each visit, so the list opens on what is set now, even if
        // another screen has changed it since.
        OpenListMenu(*this, m_rChoice.title, m_rChoice.entries, m_rChoice.getEntry());
        this->NoteVisit();
        this->SlideIn(SSlideMode::ListMenu);
    }
    std::string_view GetToolTipGroup() const override { return m_rChoice.toolTipGroup; }

protected:
    // The one place where this template writes the choice. Merely picking a row goes through
    // OnEntryPicked instead.
    void OnAccept(int entry) override { m_rChoice.setEntry(entry); }
    SScreenId ChooseNextScreen(bool) const override { return m_eFollowingScreen; }

private:
    const SMenuChoice& m_rChoice;
    SScreenId m_eFollowingScreen;
};

// One that shares the creation screen's content, and so hides that screen's controls.
template <class Base>
class SEditPlayerChoiceMenu : public SChoiceMenu<SListMenuScreen<Base>> {
public:
    using SChoiceMenu<SListMenuScreen<Base>>::SChoiceMenu;

    void OnEnter() override
    {
        SChoiceMenu<SListMenuScreen<Base>>::OnEnter();
        // Comes after the inner OnEnter, which has opened the list menu by then. Without a content
        // window there are no panels to switch.
        if (SScreen* content = this->GetContentWindow())
            ShowListMenuPanels(*content, static_cast<int>(SScreenId::None));
    }
    std::string_view GetTitle() const override { return "HunterEdit"; }
    std::string_view GetScreenGroup() const override { return kEditPlayerGroup; }
};

// Beside the hunter's figure and summary --------------------------------------------------------

class SHunterChoiceMenu : public SEditPlayerChoiceMenu<SHunterViewScreen> {
public:
    static constexpr int kSummaryPanel = 103;
    static constexpr int kSummary = 105;

    void OnEnter() override;
    void OnLeave() override;

protected:
    // Both ways out of these menus lead to the main menu. The area and plain menus below go to the
    // hunt settings instead.
    explicit SHunterChoiceMenu(const SMenuChoice& choice) : SEditPlayerChoiceMenu(choice, SScreenId::MainMenu) {}
};

class SMenuHuntType : public SHunterChoiceMenu {
public:
    SMenuHuntType() : SHunterChoiceMenu(kHuntTypeChoice) {}
    void OnLeave() override;
};

class SMenuSkill : public SHunterChoiceMenu {
public:
    SMenuSkill();

private:
    void OnEntryPicked(int skill) override;
};

// Beside the current area's model ---------------------------------------------------------------

class SAreaChoiceMenu : public SChoiceMenu<SMenuLocation2> {
public:
    void OnEnter() override;
    VoiceList GetVoiceList() const override { return {}; }

protected:
    explicit SAreaChoiceMenu(const SMenuChoice& choice) : SChoiceMenu(choice, SScreenId::HuntSettings) {}
    // By default a pick previews nothing. The weather menu keeps this, while the season menu
    // overrides it.
    void OnEntryPicked(int) override {}
};

class SMenuSeason : public SAreaChoiceMenu {
public:
    SMenuSeason() : SAreaChoiceMenu(kSeasonChoice) {}

private:
    // Previews the pick on the area at once, before it is accepted. Only winter or not is passed
    // on, so going from one entry that is not winter to another sends the same value again.
    void OnEntryPicked(int season) override { SetAreaSeason(IsWinterSeason(season)); }
};

class SMenuWeather : public SAreaChoiceMenu {
public:
    SMenuWeather() : SAreaChoiceMenu(kWeatherChoice) {}
};

// By themselves ---------------------------------------------------------------------------------

class SPlainChoiceMenu : public SEditPlayerChoiceMenu<SMenuScreen<SAppScreen>> {
public:
    // Overridden as empty, so that a press of the left button does not reach the base screen's
    // handler.
    void OnLButtonDown(uint32_t, SPoint) override {}

protected:
    // The choice is handed through two inherited constructors down to SChoiceMenu, which alone
    // stores it.
    explicit SPlainChoiceMenu(const SMenuChoice& choice) : SEditPlayerChoiceMenu(choice, SScreenId::HuntSettings) {}
};

class SMenuTime : public SPlainChoiceMenu {
public:
    SMenuTime() : SPlainChoiceMenu(kTimeChoice) {}
};

class SMenuVehicle : public SPlainChoiceMenu {
public:
    SMenuVehicle() : SPlainChoiceMenu(kVehicleChoice) {}
};
