/*
 * Turns the arguments of texts and shapes into a rectangle, font, step and colour in Prepare, and
 * draws them relative to the block's place in Paint. The text itself is not stored: Paint reads it
 * again each time. For a typed text, Prepare also restarts the clock from which Paint works out
 * how many characters to show.
 */
#include "ui/layout/items/draw_item.h"

#include "display/fonts/font.h"
#include "ui/layout/layout.h"
#include "ui/layout/painting.h"

namespace {

constexpr int32_t kDefaultSpeed = 5;
constexpr int kDefaultStep = 10;
constexpr int64_t kMillisecondsPerSecond = 1000;

} // namespace

void SLayoutItemDraw::Prepare(SDC& target)
{
    if (IsText())
        PrepareText(Arguments(target), target);
    else
        PrepareShape(Arguments(target));
}

void SLayoutItemDraw::PrepareText(const SLayoutArguments& arguments, const SDC& target)
{
    int font = StringSlot::Font;
    int spacing = StringSlot::Spacing;
    if (IsBoxed()) {
        m_rcItem = arguments.Has(BoxedStringSlot::Bottom) ? arguments.Rect(BoxedStringSlot::Left) : SRect{};
        font = BoxedStringSlot::Font;
        spacing = BoxedStringSlot::Spacing;
    } else {
        // The size stays empty here, as it depends on the text and is measured at each paint.
        m_rcItem = SRect::At(arguments.Point(StringSlot::X), {});
    }
    // A typed text is boxed too, so it has its rectangle by now, but its font slot moves from 5 to
    // 7 behind the speed and the loop flag.
    if (m_eKind == Kind::TypedText) {
        m_iSpeed = arguments.Int(TypedStringSlot::Speed, kDefaultSpeed);
        m_bLoop = arguments.Flag(TypedStringSlot::Loop, true);
        m_uStartTick = platform::Ticks();
        font = TypedStringSlot::Font;
        spacing = TypedStringSlot::Spacing;
    }

    // The spacing follows the font in every form.
    m_pFont = arguments.Font(font);
    // Without a font argument, the spacing comes from the font that the target has at this moment.
    const SFont* inherited = arguments.Has(font) ? nullptr : target.GetSFont();
    m_iSpacing = inherited ? inherited->GetSpacing() : arguments.Pixels(spacing);
}

void SLayoutItemDraw::PrepareShape(const SLayoutArguments& arguments)
{
    m_rcItem = arguments.Has(ShapeSlot::Bottom) ? arguments.Rect(ShapeSlot::Left) : SRect{};
    if (m_eKind == Kind::Grid) {
        // One step alone does not count: unless both are given, the lines are 10 apart on both
        // axes.
        m_Step = arguments.Has(GridSlot::StepY)
                     ? SSize{arguments.Pixels(GridSlot::StepX), arguments.Pixels(GridSlot::StepY)}
                     : SSize{kDefaultStep, kDefaultStep};
        m_uColour = arguments.Colour(GridSlot::Colour, platform::kBlack);
    } else {
        // Four sides and a full colour must make up the whole list; one argument more or fewer
        // gives black.
        m_uColour = arguments.Count() == ShapeSlot::End ? arguments.Colour(ShapeSlot::Colour, platform::kBlack)
                                                        : platform::kBlack;
    }
}

void SLayoutItemDraw::Paint(SDC& target)
{
    const SLayoutPlace place = GetPlace(target);
    const SRect rect = m_rcItem.Moved(place.origin);
    const SPen pen{m_uColour};
    const SBrush brush{m_uColour};
    if (IsText()) {
        PaintText(target, rect, place.bounds);
    } else if (m_eKind == Kind::Line) {
        // The corners of the rectangle serve as the two ends, and this kind alone is drawn without
        // a test against the block.
        target.Line(rect.left, rect.top, rect.right, rect.bottom, &pen);
    } else if (place.bounds.Contains(rect)) {
        if (m_eKind == Kind::Rect)
            target.Rectangle(rect, &pen, &brush);
        else
            target.FrameRect(rect, &brush);
        if (m_eKind == Kind::Grid)
            PaintGridLines(target, rect);
    }
}

// A step that is not positive gives no lines.
void SLayoutItemDraw::PaintGridLines(SDC& target, const SRect& rect) const
{
    const SPen pen{m_uColour};
    // Both edges count: from 0 to 25 with a step of 10, lines stand at 0, 10 and 20.
    for (int x = rect.left; m_Step.width > 0 && x <= rect.right; x += m_Step.width)
        target.Line(x, rect.top, x, rect.bottom, &pen);
    for (int y = rect.top; m_Step.height > 0 && y <= rect.bottom; y += m_Step.height)
        target.Line(rect.left, y, rect.right, y, &pen);
}

void SLayoutItemDraw::PaintText(SDC& target, const SRect& rect, const SRect& bounds)
{
    // The font taken from the target at the first paint is kept until the next Prepare.
    if (!m_pFont)
        m_pFont = target.GetSFont();
    // Stands before MeasureText, so that the text is measured with the font and spacing it is
    // drawn with.
    const SSpacedFont font(target, m_pFont, m_iSpacing);
    const std::string_view text = AdvanceTyping(Arguments(target).Text(StringSlot::Text));

    if (IsBoxed()) {
        if (bounds.Contains(rect))
            target.DrawText(text, rect, platform::kTextWordBreak);
        return;
    }
    const SSize size = MeasureText(target, text);
    const SPoint corner = Align(rect.TopLeft(), size);
    if (bounds.Contains(platform::PlacedAt(corner, size.width, size.height)))
        target.TextOut(corner.x, corner.y, text);
}

// The part of the text that has been typed by now.
std::string_view SLayoutItemDraw::AdvanceTyping(std::string_view text)
{
    // The speed is also 0 for the kinds that are not typed.
    if (m_iSpeed == 0 || text.empty())
        return text;
    const uint32_t now = platform::Ticks();
    // At 5 characters a second, 1000 ms give 5, and 100 ms give 0, which is raised to 1. The
    // unsigned difference stays right when the tick count wraps, and 64 bits hold the product.
    const int64_t count = std::max<int64_t>(int64_t{now - m_uStartTick} * m_iSpeed / kMillisecondsPerSecond, 1);
    if (count < std::ssize(text))
        return text.substr(0, count);
    // The whole text shows in this paint either way. A loop then starts over at one character,
    // while a speed of 0 keeps the text whole until the next Prepare.
    if (m_bLoop)
        m_uStartTick = now;
    else
        m_iSpeed = 0;
    return text;
}

SPoint SLayoutItemDraw::Align(SPoint anchor, SSize size) const
{
    // With an anchor at x 100 and a text 41 wide, centring gives 100 - 20 = 80 and right alignment
    // gives 59.
    switch (m_eKind) {
    case Kind::CentredText: return anchor - SPoint{size.width / 2, 0};
    case Kind::RightText: return anchor - SPoint{size.width, 0};
    case Kind::MiddleText: return anchor - SPoint{size.width / 2, size.height / 2};
    default: return anchor;
    }
}

int32_t* SLayoutItemDraw::GetTimeCounter() const
{
    return &GetLayout()->GetProfile().drawTime;
}
