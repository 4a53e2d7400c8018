/*
 * Paints the icon layers of the map and sets up the terrain layer, which here only takes a name
 * and a rectangle. Prepare reads the arguments that stay fixed, while Paint works out the window
 * of the area afresh each time, around the hunter when there is one. That window goes to
 * PaintActors or PaintMapObjects by mode, and both end in DrawIcon, which turns world units into
 * pixels and adds the label. Two caches spare the name tests: verdicts by actor index, and the
 * list of matching map objects. Both depend on the filter and are renewed when it may have
 * changed.
 */
#include "ui/layout/game/map_items.h"

#include "actors/scene/actor_world.h"
#include "actors/session/game_items.h"
#include "core/text/text.h"
#include "ui/host.h"
#include "ui/layout/game/app_layout.h"
#include "ui/layout/game/session_view.h"
#include "world/renderer/parser.h"

namespace {

constexpr int kLabelGap = 2;
// Far beyond any area, and small enough for sums.
constexpr int kMaxUnits = 1 << 28;

int ToUnits(double value)
{
    // Two clamped values add up to at most 2^29 in size, so the sums and differences of the window
    // fit an int.
    return std::clamp(FloatToInt(value), -kMaxUnits, kMaxUnits);
}

bool Contains(std::string_view text, std::string_view wanted)
{
    // An empty filter lets every name through.
    return wanted.empty() || FindNoCase(text, wanted) != std::string_view::npos;
}

// Over one edge at most.
SPoint ShiftOntoSurface(const SRect& label, SSize surface)
{
    // The first edge crossed decides: a label with its bottom at 490 on a surface 480 high moves
    // up by 10, and its right edge is not looked at.
    if (label.bottom >= surface.height)
        return {0, surface.height - label.bottom};
    if (label.right >= surface.width)
        return {surface.width - label.right, 0};
    if (label.left < 0)
        return {-label.left, 0};
    return {0, std::max(-label.top, 0)};
}

} // namespace

void SAppLayoutItemMapIcon::Prepare(SDC& target)
{
    const SLayoutArguments arguments = Arguments(target);
    // Bottom is the last slot that the rectangle needs. Without it the members keep the values
    // they had.
    if (!arguments.Has(Slot::Bottom))
        return;
    m_sFilter = arguments.Text(Slot::Name);
    // Mask and Name are the same slot, so with ObjectsByFlag the filter holds the mask's text,
    // which ListMapObjects does not use in that mode.
    m_iFlagMask = m_eMode == Mode::ObjectsByFlag ? arguments.Int(Slot::Mask) : 0;
    m_rcItem = arguments.Rect(Slot::Left);
    const platform::ColorRef key = arguments.Colour(Slot::Key, kDefaultColorKey);
    m_pLabelFont = arguments.Font(Slot::LabelFont);
    m_iOnlyIndex = arguments.Int(Slot::Index, kAnyIndex);
    m_Icon.Load(*GetLayout(), arguments.Text(Slot::Image), key);
    // An empty count differs from any number, so the next paint lists the objects again with the
    // new filter or mask.
    m_oObjectCount.reset();
}

void SAppLayoutItemMapIcon::Paint(SDC& target)
{
    SParser* renderer = UiHost().GetSessionRenderer();
    if (!renderer || !m_Icon.Get(*GetLayout()))
        return;

    const float cellSize = renderer->GetZoneCellSize();
    const SSize area{ToUnits(renderer->GetGridWidth() * cellSize), ToUnits(renderer->GetGridHeight() * cellSize)};
    // The middle of the area serves as the centre unless a hunter's placement overwrites it.
    SVector centre{area.width / 2.0f, 0.0f, area.height / 2.0f};
    SVector angles;
    if (SActor* hunter = GetClientActor())
        hunter->GetPlacement(centre, angles);
    const MapWindow window = GetMapWindow(area, centre, Arguments(target).Float(Slot::Scale, 1.0f));

    const SGameItems& session = *UiHost().GetGameItems();
    switch (m_eMode) {
    case Mode::HuntActors: PaintActors(target, *session.m_pHuntWorld, window); break;
    case Mode::StaticActors: PaintActors(target, *session.m_pSecondWorld, window); break;
    case Mode::ObjectsByName:
    case Mode::ObjectsByFlag: PaintMapObjects(target, *renderer, window); break;
    }
}

SAppLayoutItemMapIcon::MapWindow SAppLayoutItemMapIcon::GetMapWindow(SSize area, const SVector& centre,
                                                                     float scale) const
{
    const int side = ToUnits(area.height * scale);
    // A window that is larger than the area sticks out to the left and above.
    const auto start = [side](int middle, int length) {
        // With a length of 1000 and a side of 500, a middle of 900 gives 650, which is cut to 500
        // so that the window ends at the area's edge.
        return std::min(std::max(middle - side / 2, 0), length - side);
    };
    // World z grows to the north but the window's y to the south, hence the subtraction: at a
    // depth of 1000, a z of 900 is a y of 100. DrawIcon must flip its points in the same way.
    const SPoint corner{start(ToUnits(centre.x), area.width), start(ToUnits(area.height - centre.z), area.height)};
    return {SRect::At(corner, {side, side}), area.height};
}

void SAppLayoutItemMapIcon::PaintActors(SDC& target, const SActorWorld& world, const MapWindow& window)
{
    const SLayoutPlace place = GetPlace(target);
    if (m_sVerdictFilter != m_sFilter) {
        m_aVerdicts.clear();
        m_sVerdictFilter = m_sFilter;
    }
    for (int index = 0; index <= world.GetHighestIndex(); ++index) {
        // With a single index wanted, the others become null here and are skipped before they
        // reach the verdicts.
        SActor* actor = m_iOnlyIndex == kAnyIndex || m_iOnlyIndex == index ? world.GetActor(index) : nullptr;
        if (!actor || !IsActorShown(index, actor->m_sName))
            continue;
        SVector position;
        SVector angles;
        actor->GetPlacement(position, angles);
        DrawIcon(target, position, window, place, actor->m_sName);
    }
}

// A vehicle's own name goes on with its number; those of its parts do not.
bool SAppLayoutItemMapIcon::IsActorShown(std::string_view name) const
{
    if (!Contains(name, m_sFilter))
        return false;
    // The character just past the filter's length must be a digit. With the filter "VEHICLE",
    // "VEHICLE12" passes, but "VEHICLE_WHEEL1" has its first digit at 13 instead of 7 and is
    // hidden.
    return !Contains(name, "VEHICLE") || name.find_first_of("0123456789", m_sFilter.size()) == m_sFilter.size();
}

bool SAppLayoutItemMapIcon::IsActorShown(int index, std::string_view name)
{
    if (index >= std::ssize(m_aVerdicts))
        m_aVerdicts.resize(static_cast<size_t>(index) + 1);
    std::optional<Verdict>& verdict = m_aVerdicts[static_cast<size_t>(index)];
    // An empty entry has not been judged yet. The name is compared because an index can come to
    // hold an actor of another name.
    if (!verdict || verdict->name != name)
        verdict = Verdict{std::string(name), IsActorShown(name)};
    return verdict->shown;
}

void SAppLayoutItemMapIcon::PaintMapObjects(SDC& target, SParser& renderer, const MapWindow& window)
{
    if (m_oObjectCount != renderer.GetModelOutputCount())
        ListMapObjects(renderer);
    const SLayoutPlace place = GetPlace(target);
    for (const int16_t index : m_aObjects) {
        const SMapTQ3Model_Output& object = *renderer.GetModelOutput(index);
        DrawIcon(target, object.position, window, place, object.name);
    }
}

void SAppLayoutItemMapIcon::ListMapObjects(SParser& renderer)
{
    m_oObjectCount = renderer.GetModelOutputCount();
    m_aObjects.clear();
    for (int index = 0; index < *m_oObjectCount; ++index) {
        const SMapTQ3Model_Output& object = *renderer.GetModelOutput(index);
        // One shared bit is enough, so flags of 6 pass a mask of 2, while a mask of 0 selects
        // nothing.
        if (m_eMode == Mode::ObjectsByName ? Contains(object.name, m_sFilter) : (object.flags & m_iFlagMask) != 0)
            m_aObjects.push_back(index);
    }
}

void SAppLayoutItemMapIcon::DrawIcon(SDC& target, const SVector& position, const MapWindow& window,
                                     const SLayoutPlace& place, std::string_view name)
{
    SDXSurface* image = m_Icon.Get(*GetLayout());
    const SPoint point{ToUnits(position.x), ToUnits(window.areaDepth - position.z)};
    if (!image || !window.rect.Contains(point))
        return;

    const SPoint inWindow = point - window.rect.TopLeft();
    // In a window of 1000 units and an item 200 pixels wide, 250 units become 50 pixels. The
    // product is taken in 64 bits because 5,000,000 units by 800 pixels would already overflow an
    // int.
    const SPoint inItem{static_cast<int>(int64_t{inWindow.x} * m_rcItem.Width() / window.rect.Width()),
                        static_cast<int>(int64_t{inWindow.y} * m_rcItem.Height() / window.rect.Height())};
    const SSize size = image->GetBounds().GetSize();
    const SRect icon =
        SRect::At(place.origin + m_rcItem.TopLeft() + inItem - SPoint{size.width / 2, size.height / 2}, size);
    // An icon that is partly outside the bounds is left out whole, and its label with it.
    if (!place.bounds.Contains(icon.TopLeft()) || !place.bounds.Contains(SPoint{icon.right, icon.bottom}))
        return;
    target.DrawSurface(image, icon.left, icon.top);
    if (m_pLabelFont && !name.empty())
        PaintLabel(target, icon, name);
}

void SAppLayoutItemMapIcon::PaintLabel(SDC& target, const SRect& icon, std::string_view name) const
{
    // The font has to be selected before the text is measured, or the size would not be that of
    // the text drawn.
    const SFontSelection font(target, m_pLabelFont);
    const SSize size = MeasureText(target, name);
    const SRect label = SRect::At({icon.Center().x - size.width / 2, icon.top - kLabelGap - size.height}, size);
    const SPoint corner = label.TopLeft() + ShiftOntoSurface(label, GetTargetBounds(target).GetSize());
    target.TextOut(corner.x, corner.y, name);
}

void SAppLayoutItemMapTerrain::Prepare(SDC& target)
{
    // The shared count goes up with each call, so preparing the item again gives it a new number.
    m_sName = FormatText(";MAPTERRAIN%d", SAppLayout::Shared().mapTerrainCount++);
    if (const SLayoutArguments arguments = Arguments(target); arguments.Has(Slot::Bottom))
        m_rcItem = arguments.Rect(Slot::Left);
}
