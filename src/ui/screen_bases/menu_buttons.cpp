/*
 * Maps the ids of the menu buttons to sizes and resting heights, and gives the buttons found in a
 * window their texts and fonts.
 */
#include "ui/screen_bases/menu_buttons.h"

#include "ui/screen_bases/screen_fonts.h"
#include "ui/windows/window.h"

namespace {

constexpr SSize kWideSize{122, 36};
constexpr SSize kSmallSize{58, 36};
constexpr int kColumnTop = 131;
constexpr int kColumnPitch = 39;
constexpr int kSmallButtonsTop = 415;

// In the order of SMenuButtonTexts, as SetMenuButtonTexts pairs the two by index.
constexpr std::array kButtonIds{1000, 1010, 1020, 1030, 1040, 1050, 1060, kMenuButtonBack, kMenuButtonNext};

bool IsWide(int id)
{
    return id >= kFirstMenuButton && id <= kLastMenuButton;
}

} // namespace

bool IsMenuButton(int id)
{
    return IsWide(id) || id == kMenuButtonBack || id == kMenuButtonNext;
}

SRect GetMenuButtonRect(int id, int x, int y)
{
    return SRect::At({x, y}, IsWide(id) ? kWideSize : kSmallSize);
}

int GetMenuButtonSlideStart(int id)
{
    // 1030 is the fourth button and rests at 131 + 39 * 3 = 248. The pitch leaves 3 pixels between
    // buttons 36 high.
    if (IsWide(id))
        return kColumnTop + kColumnPitch * ((id - kFirstMenuButton) / kMenuButtonIdStep);
    // An id that is no menu button gets the top of the column.
    return IsMenuButton(id) ? kSmallButtonsTop : kColumnTop;
}

void SetMenuButtonTexts(SWindow& window, const SMenuButtonTexts& texts)
{
    LoadListMenuFonts(window);
    for (size_t i = 0; i < kButtonIds.size(); ++i) {
        SWindow* button = window.FindChildById(kButtonIds[i]);
        if (!button)
            continue;
        button->SetVisible(!texts[i].empty());
        if (!texts[i].empty()) {
            button->SetCaption(texts[i]);
            CopyCaptionFonts(window, *button);
        }
    }
}
