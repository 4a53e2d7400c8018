// The screens that only show a page of the catalog: the help, and the sponsor's two.
#pragma once

#include "screens/common/menu_screen.h"

// The base of a page that has the other music.
class STwoButtonScreen : public SAppScreen {
public:
    std::string_view GetMusic() const override { return "Background:bs-Otherloop"; }
};

// A click on Back does not switch screens itself; OnSlideDone does so once HasSlidOut holds.
class SHelpScreen : public STwoButtonScreen {
public:
    static constexpr int kBack = 1;

    std::string_view GetTitle() const override { return "Help"; }
    std::string_view GetScreenName() const override { return "Help"; }
    std::string_view GetScreenGroup() const override { return "MiscScreens"; }

    void OnEnter() override { CancelSlide(true); }
    int OnNotify(int id, int code) override;
    void OnSlideDone() override;
};

// A page driven by data: the derived classes give just a name and links, and need no handlers of
// their own.
class SSponsorsScreen : public SMenuScreen<SAppScreen> {
public:
    enum Control : int { kBack = 2000, kNext = 2010 };

    // One button: its control, its caption and the screen a click opens. A link whose control is
    // not on the page gets no caption or fonts, and the others still do.
    struct Link {
        int id;
        std::string_view caption;
        SScreenId screen;
    };

    std::string_view GetTitle() const override { return m_sName; }
    std::string_view GetScreenName() const override { return m_sName; }
    std::string_view GetToolTipGroup() const override { return m_sName; }
    std::string_view GetScreenGroup() const override { return "MiscScreens"; }

    void OnEnter() override;
    int OnNotify(int id, int code) override;

protected:
    SSponsorsScreen(std::string_view name, std::vector<Link> links) : m_sName(name), m_aLinks(std::move(links)) {}

private:
    void SetupButtons();
    void ApplyButton(const Link& link);

    // A view, so the text must outlive the screen; the derived classes here pass literals. The one
    // name serves as title, screen name and tooltip group.
    std::string_view m_sName;
    std::vector<Link> m_aLinks;
};

class SSponsorsScreen1a : public SSponsorsScreen {
public:
    SSponsorsScreen1a()
        : SSponsorsScreen("Sponsors1a", {{kBack, "Back", SScreenId::Credits}, {kNext, "Next", SScreenId::Sponsors1b}})
    {
    }
};

// Has no Next, and Back returns to the first sponsor page, not to the credits.
class SSponsorsScreen1b : public SSponsorsScreen {
public:
    SSponsorsScreen1b() : SSponsorsScreen("Sponsors1b", {{kBack, "Back", SScreenId::Sponsors1a}}) {}
};
