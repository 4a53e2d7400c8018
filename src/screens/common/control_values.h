// Moves values between the settings and a screen's controls. Each passes over a control that the
// content lacks: reading from one leaves the value as it was.
#pragma once

#include "ui/controls/button_text_list.h"
#include "ui/controls/scroll_bar.h"
#include "ui/screen_bases/app_screen.h"

// With a format of kCaptionLeft or kCaptionCenter.
void SetControlCaption(const SAppScreen& screen, int id, std::string_view caption, uint32_t format = kCaptionLeft);
// Beside the mark of a check box or a radio button.
void SetCheckCaption(const SAppScreen& screen, int id, std::string_view caption);
// Every direct child of the content gets the list menu's fonts, and its caption is centred vertically.
void GiveControlsMenuFonts(const SAppScreen& screen);
void EnableControl(const SAppScreen& screen, int id, bool enable);

void ShowCheck(const SAppScreen& screen, int id, bool checked);
bool IsControlChecked(const SAppScreen& screen, int id);
void ReadCheck(const SAppScreen& screen, int id, int32_t& value);

// Of a list button. An index out of range shows the nearest text.
void ShowChoice(const SAppScreen& screen, int id, int index);

template <class Value>
void ReadChoice(const SAppScreen& screen, int id, Value& value)
{
    if (const auto* button = screen.FindControl<SButtonTextList>(id))
        value = static_cast<Value>(button->GetCurSel());
}

// Of a scroll bar, and kept within its range.
void ShowScrollPos(const SAppScreen& screen, int id, int position);

template <class Value>
void ReadScrollPos(const SAppScreen& screen, int id, Value& value)
{
    if (const auto* bar = screen.FindControl<SScrollBar>(id))
        value = static_cast<Value>(bar->GetPos());
}
