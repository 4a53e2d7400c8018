// The screens that are one list menu: the player picks a row, and leaves by "OK" or "Cancel".
#pragma once

#include "screens/common/menu_screen.h"
#include "screens/menus/menu_choices.h"
#include "ui/screen_bases/list_menu_windows.h"

// The content of the list menus that have no area to show, and of the creation screen.
inline constexpr std::string_view kEditPlayerGroup = "EditPlayer";

// These pass over a screen without a list menu.
// Lays it out below the bottom edge, ready to slide in, with "Cancel" and "OK".
void OpenListMenu(const SAppScreen& screen, std::string_view title, const std::vector<std::string>& entries,
                  int selected);
// The same with a row for each area.
void OpenAreaListMenu(const SAppScreen& screen, int selected);
// -1 for none.
int GetSelectedEntry(const SAppScreen& screen);
// Selects a clicked row's entry, and then answers true; or scrolls.
bool ClickListMenu(const SAppScreen& screen, int id);
// By one entry for a turn of the wheel.
void ScrollListMenu(const SAppScreen& screen, int wheelDelta);
void ScrollListMenuTo(const SAppScreen& screen, int first);

// `Base` is an SMenuScreen.
template <class Base>
class SListMenuScreen : public Base {
public:
    using Base::Base;

    int OnNotify(int id, int code) override
    {
        if (code != kNotifyClick)
            return 0;
        if (ClickListMenu(*this, id))
            OnEntryPicked(GetSelectedEntry(*this));
        else if (id == kListMenuOk || id == kListMenuButton3)
            Close(id == kListMenuOk);
        return 0;
    }

    // A screen can also be pushed off to the left. That is due after 100 ticks, until it is out of sight.
    void OnTimer(int) override { m_bShiftDue |= ++m_iTicks > kTicksBeforeShift && m_iShift < kScreenSize.width; }
    bool IsShiftDue() const { return m_bShiftDue; }
    void ShiftLeft(int pixels)
    {
        this->SetRect(this->GetRect().Moved({-pixels, 0}));
        m_iShift += pixels;
    }

protected:
    virtual void OnEntryPicked(int /*entry*/) {}
    // Only with a selected entry.
    virtual void OnAccept(int entry) = 0;
    virtual SScreenId ChooseNextScreen(bool /*accepted*/) const { return SScreenId::MainMenu; }

private:
    static constexpr int kTicksBeforeShift = 100;

    void Close(bool accepted)
    {
        if (const int entry = GetSelectedEntry(*this); accepted && entry >= 0)
            OnAccept(entry);
        this->LeaveFor(ChooseNextScreen(accepted), SSlideMode::ListMenu);
    }

    int m_iTicks = 0;
    int m_iShift = 0;
    bool m_bShiftDue = false;
};
