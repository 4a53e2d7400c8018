/*
 * Prepare looks the slider up by name and hands it the command, the range and the position from
 * the script. When the look-up fails the item has no control, and Paint draws a blue frame with
 * the wanted name in its place.
 */
#include "ui/layout/items/slider_item.h"

#include "display/drawing/drawing_context.h"
#include "ui/controls/slider.h"
#include "ui/layout/layout.h"

namespace {

constexpr int32_t kDefaultMinimum = 1;
constexpr int32_t kDefaultMaximum = 100;
constexpr int32_t kDefaultSetting = 1;
constexpr SPen kMissingSliderFrame{platform::Rgb(0, 0, 255)};

} // namespace

void SLayoutItemSlider::Prepare(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target);
    if (!arguments.Has(Slot::Bottom))
        return;
    m_sName = arguments.Text(Slot::Name);
    m_rcItem = arguments.Rect(Slot::Left);

    SSlider* slider = GetLayout()->GetSlider(m_sName, this);
    // The assignment below drops the pointer to the former control, so that one is hidden first.
    if (!slider)
        HideControl(); // the one that it had under another name
    m_pControl = slider;
    if (!slider)
        return;
    GetLayout()->SetCommand(slider, arguments.Text(Slot::Command));
    slider->SetSetting(arguments.Int(Slot::Setting, kDefaultSetting));
    slider->SetMin(arguments.Int(Slot::Minimum, kDefaultMinimum));
    slider->SetMax(arguments.Int(Slot::Maximum, kDefaultMaximum));
    slider->SetPos(arguments.Int(Slot::Position, kDefaultMinimum));
}

void SLayoutItemSlider::Paint(SDC& target)
{
    if (m_pControl) {
        SLayoutControlItem::Paint(target);
        return;
    }
    // The item's rectangle counts from its place's origin: a left of 10 in a place at 200 is drawn
    // at 210.
    const SRect rect = m_rcItem.Moved(GetPlace(target).origin);
    target.Rectangle(rect, &kMissingSliderFrame, nullptr);
    target.TextOut(rect.left, rect.top, m_sName);
}
