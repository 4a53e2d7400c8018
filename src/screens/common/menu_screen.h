// What the front end's screens have in common: its music, and leaving by a slide for another screen.
#pragma once

#include "app/screens/screen_id.h"
#include "ui/screen_bases/app_screen.h"

#include <initializer_list>
#include <utility>

class SDIB;

inline constexpr std::string_view kMenuMusic = "Background:bs-mainloop";
inline constexpr std::string_view kMenuAmbient = "Ambient:as-wildlifeloop01";

// At once, without a slide.
void SwitchToScreen(SScreenId screen);

// These pass over a control that the content lacks.
void ShowControls(const SAppScreen& screen, std::initializer_list<int> ids, bool show);
void SetControlText(const SAppScreen& screen, int id, std::string_view text);
// Shown and enabled, or hidden and disabled.
void OfferControls(const SAppScreen& screen, std::initializer_list<int> ids, bool offer);
// In the menus' three fonts.
void SetButtonCaption(const SAppScreen& screen, int id, std::string_view caption);

// Null when the catalog lacks it.
SResourceRef<SDIB> AcquireImage(std::string_view group, std::string_view name);

// The lines of which PlayVoice(name, true) says one.
void AddGenderedVoices(SAppScreen& screen, std::string_view name, SAppScreen::VoiceList male,
                       SAppScreen::VoiceList female);

// `Base` is SAppScreen, or a class derived from it.
template <class Base>
class SMenuScreen : public Base {
public:
    std::string_view GetAmbientSound() const override { return kMenuAmbient; }
    std::string_view GetMusic() const override { return kMenuMusic; }
    void OnSlideDone() override
    {
        if (this->HasSlidOut())
            SwitchToScreen(m_eNextScreen);
    }

protected:
    void LeaveFor(SScreenId next, SSlideMode mode)
    {
        m_eNextScreen = next;
        this->SlideOut(mode);
    }
    // After the base's OnEnter: the entry voice is for the first visit only.
    void NoteVisit() { this->SetShownBefore(std::exchange(m_bVisited, true)); }
    bool WasVisited() const { return m_bVisited; }

    SScreenId m_eNextScreen = SScreenId::MainMenu;

private:
    bool m_bVisited = false;
};
