/*
 * Draws a block of a layout script by passing the draw on to its items, after settling whether
 * they show, where they lie and which font or surface they use. Prepare stores what need not be
 * evaluated at each draw, such as the rectangle, operator, font or cache name; Paint then asks
 * Enter what becomes of the items. GetGroupRect climbs the chain of parents, so an inner block
 * follows its outer one, and counts from zero while a cache block fills its picture.
 */
#include "ui/layout/layout_group.h"

#include "platform/surface/native_font.h"
#include "ui/layout/layout.h"
#include "ui/layout/painting.h"

#include <algorithm>

namespace {

// Logical and bitwise operators can differ on the same operands: 6 && 1 is true, but 6 & 1 is 0
// and so false. None makes every comparison false.
bool Compare(int32_t a, SLayoutGroup::Operator comparison, int32_t b)
{
    using enum SLayoutGroup::Operator;
    switch (comparison) {
    case Less: return a < b;
    case Greater: return a > b;
    case Equal: return a == b;
    case NotEqual: return a != b;
    case GreaterOrEqual: return a >= b;
    case LessOrEqual: return a <= b;
    case And: return a != 0 && b != 0;
    case Or: return a != 0 || b != 0;
    case BitAnd: return (a & b) != 0;
    case BitOr: return (a | b) != 0;
    case None: break;
    }
    return false;
}

} // namespace

SLayoutGroup::SLayoutGroup(Kind kind) : m_eKind(kind) {}

SLayoutGroup::~SLayoutGroup() = default;

void SLayoutGroup::Clear()
{
    m_aItems.clear();
    m_pNativeFont.reset();
}

void SLayoutGroup::Reset()
{
    for (const auto& item : m_aItems)
        item->Reset();
    SLayoutItem::Reset();
}

bool SLayoutGroup::IsStill() const
{
    return std::ranges::all_of(m_aItems, [](const auto& item) { return item->IsStill(); });
}

void SLayoutGroup::Hide()
{
    for (const auto& item : m_aItems)
        item->Hide();
}

SRect SLayoutGroup::GetGroupRect(SDC& target) const
{
    if (m_bDrawingIntoCache)
        return SRect::At({}, m_rcCache.GetSize());
    if (!GetParent())
        return GetLayout()->GetRect();
    const SRect outer = GetParent()->GetGroupRect(target);
    // A rectangle of 10, 20, 60, 40 in a parent with its corner at 100, 50 comes out as 110, 70,
    // 160, 90.
    return m_eKind == Kind::Group ? m_rcGroup.Moved(outer.TopLeft()) : outer;
}

void SLayoutGroup::Prepare(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target);
    switch (m_eKind) {
    case Kind::Group: m_rcGroup = arguments.Has(GroupSlot::Bottom) ? arguments.Rect(GroupSlot::Left) : SRect{}; break;
    case Kind::If:
        // The position in kIfOperators becomes the enum's value, so the two must keep the same
        // order. A sign that is not found gives the array's end, 10, which is None.
        m_eOperator = static_cast<Operator>(std::ranges::find(kIfOperators, arguments.Text(IfSlot::Comparison)) -
                                            kIfOperators.begin());
        break;
    case Kind::Depth: break;
    case Kind::Cache:
        m_sName = arguments.Text(CacheSlot::Name);
        m_uColour = arguments.Colour(CacheSlot::Key, kDefaultColorKey);
        break;
    case Kind::Font:
        m_pFont = arguments.Font(FontSlot::Font);
        m_iSpacing = arguments.Pixels(FontSlot::Spacing);
        break;
    case Kind::NativeFont: PrepareNativeFont(arguments); break;
    }
}

void SLayoutGroup::PrepareNativeFont(const SLayoutArguments& arguments)
{
    if (!arguments.Has(NativeFontSlot::TenthsOfPoint))
        return;
    // The size is evaluated before the face, whose view lasts only until the next text is
    // evaluated. For the same reason m_sName takes the face before the colour is evaluated.
    const int32_t size = arguments.Int(NativeFontSlot::TenthsOfPoint);
    const std::string_view face = arguments.Text(NativeFontSlot::Face);
    if (!m_pNativeFont || face != m_sName || size != m_iTenthsOfPoint)
        m_pNativeFont = std::make_unique<platform::NativeFont>(face, size);
    m_sName = face;
    m_iTenthsOfPoint = size;
    m_uColour = arguments.Colour(NativeFontSlot::Colour, m_uColour);
}

SLayoutGroup::Entry SLayoutGroup::Enter(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target).WithoutBlock();
    switch (m_eKind) {
    case Kind::If: return IsConditionTrue(arguments) ? Entry::Draw : Entry::Hide;
    case Kind::Depth:
        return GetLayout()->GetLevel() >= arguments.Int(DepthSlot::Level) ? Entry::Draw : Entry::LeaveAlone;
    default: return Entry::Draw;
    }
}

// There are no compound conditions: anything but a value or one comparison is true.
bool SLayoutGroup::IsConditionTrue(const SLayoutArguments& arguments) const
{
    switch (arguments.Count()) {
    case IfSlot::ValueCount: return arguments.Flag(IfSlot::A);
    case IfSlot::ComparisonCount: return Compare(arguments.Int(IfSlot::A), m_eOperator, arguments.Int(IfSlot::B));
    default: return true;
    }
}

void SLayoutGroup::Paint(SDC& target)
{
    // Scrolling is evaluated at every paint, unlike the rectangle, so the items can move without
    // the block being prepared again.
    if (m_eKind == Kind::Group)
        m_ptScroll = Arguments(target).Point(GroupSlot::ScrollX);

    switch (Enter(target)) {
    case Entry::Hide: Hide(); break;
    case Entry::LeaveAlone: break;
    case Entry::Draw:
        if (m_eKind == Kind::Cache) {
            DrawThroughCache(target);
        } else if (m_pNativeFont) {
            DrawInNativeFont(target);
        } else {
            const SSpacedFont font(target, m_pFont, m_iSpacing);
            DrawItems(target);
        }
        break;
    }
}

void SLayoutGroup::DrawItems(SDC& target)
{
    for (const auto& item : m_aItems)
        item->Draw(target);
}

void SLayoutGroup::DrawInNativeFont(SDC& target)
{
    // The former fonts and colour are kept and put back afterwards, so that what is drawn after
    // this block does not inherit its native font.
    const platform::NativeFont* nativeFont = target.SelectFont(m_pNativeFont.get());
    SFont* font = target.SelectSFont(nullptr);
    const platform::ColorRef colour = target.SetAttribute(m_uColour);
    DrawItems(target);
    target.SetAttribute(colour);
    target.SelectSFont(font);
    target.SelectFont(nativeFont);
}

void SLayoutGroup::DrawThroughCache(SDC& target)
{
    // This must come before m_bDrawingIntoCache is set, because from then on GetGroupRect answers
    // in the picture's own coordinates and the copy would land in the corner.
    m_rcCache = GetGroupRect(target);
    bool created = false;
    SDXSurface* picture = GetLayout()->GetCacheSurface(m_sName, m_rcCache.Width(), m_rcCache.Height(), &created);
    SDXSurface* screen = target.GetSurface();
    if (!picture)
        return;
    // Only a new picture has the items drawn into it. Later draws that find it by name just copy
    // it, and the items are neither prepared nor painted.
    if (created) {
        ++GetLayout()->GetProfile().firstPrepares;
        SetColourKey(*picture, m_uColour);
        picture->Clear();
        target.SetSurface(picture);
        m_bDrawingIntoCache = true;
        DrawItems(target);
        m_bDrawingIntoCache = false;
        target.SetSurface(screen);
    }
    if (screen)
        screen->Blt(picture, &m_rcCache, nullptr, kBltKeyed);
}

int32_t* SLayoutGroup::GetTimeCounter() const
{
    // A block's time includes its items', so nested blocks count more than once: an inner one of 3
    // ms inside an outer one of 5 ms adds 8.
    return &GetLayout()->GetProfile().groupTime;
}
