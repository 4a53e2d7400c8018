// STabbedScreen, the base of the five settings tabs. A tab that the player has changed keeps its
// controls as they are, also while another is shown, until Ok on any tab applies them all or Cancel
// drops them all. The settings reach default.cfg when the program ends.
#pragma once

#include "screens/common/menu_screen.h"
#include "screens/settings/tabs/tab_strip.h"

class STabbedScreen : public SMenuScreen<SAppScreen> {
public:
    // After an entry, so that a hasty second click does not land on the new screen.
    static constexpr uint32_t kDeadTime = 500;

    ~STabbedScreen() override;

    using SAppScreen::CreateScreen;
    bool CreateScreen(uint32_t style, const SRect& rect, int screenNumber) override;
    void OnEnter() override;
    int OnNotify(int id, int code) override;

    // From the settings to the controls, and back.
    virtual void ShowSettings() = 0;
    virtual void ApplySettings() = 0;

protected:
    explicit STabbedScreen(SSettingsTab tab);

    static bool IsClick(int code);
    // Made if need be.
    static STabbedScreen& GetTab(SSettingsTab tab);

    // Captions, and the controls that the catalog does not hold.
    virtual void CreateControls() = 0;
    // Whether the notification means that the player has touched a setting.
    virtual bool IsChange(int id, int code) const = 0;
    // Of either button, on any control but the strip's.
    virtual void OnClick(int /*id*/, int /*code*/) {}
    // At Cancel, while m_bChanged still tells: undoes whatever has taken effect already.
    virtual void DropChanges() {}

    void AddListButton(int id, SPoint at, std::string_view caption, std::span<const std::string_view> texts = {});

private:
    void CaptionStrip();
    void ShowTitle();
    bool HandleStripClick(int id);
    void ApplyAllTabs();
    static void DropAllTabs();

    const STabStrip& m_rStrip;
    SResourceRef<SFont> m_pTitleFont;
};
