/*
 * Draws the text and a disabled button once, then redraws just the bar for each new position and
 * presents the box.
 */
#include "app/dialogs/progress_dialog.h"

namespace {

constexpr SSize kSize{340, 124};
constexpr SRect kText{14, 12, 326, 50};
constexpr SRect kBar{14, 56, 326, 76};
constexpr SRect kButton{132, 88, 208, 112};

} // namespace

SProgress::SProgress() : m_Dialog("Tolvaren 5", kSize)
{
    m_Dialog.DrawLabel("The configuration program will now test your system to determine appropriate default settings.",
                       kText);
    m_Dialog.DrawButton("OK", kButton, false);
    // This first call also brings the box into view, as drawing alone shows nothing.
    SProgress::SetProgress(0);
}

void SProgress::SetProgress(int position)
{
    m_Dialog.DrawProgressBar(kBar, position);
    m_Dialog.Present();
}
