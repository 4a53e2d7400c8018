/*
 * Adds, removes, moves and collects objects by place. Link, Unlink and Move take points: in a hunt
 * they turn these into cells and hand over to the cell methods, which edit the grid's lists, and
 * otherwise they turn to the scene list. Nothing here remembers where an object was put, so in a
 * hunt a caller must give Unlink and Move an old point in the cell that holds the link. Gather
 * reads the grid alone.
 */
#include "world/queries/object_links.h"

#include "world/session/parser_state.h"
#include "world/zone/world_grid.h"

#include <algorithm>

namespace {

using LinkList = std::forward_list<SD3D6CellLink>;

// The place before the object's first link.
std::optional<LinkList::iterator> FindLink(LinkList& links, const void* object)
{
    // A forward_list erases and splices after a given node, so the search looks one node ahead and
    // returns the one before the match. New links go to the front, hence the latest is met first.
    for (auto before = links.before_begin(); std::next(before) != links.end(); ++before) {
        if (std::next(before)->object == object)
            return before;
    }
    return std::nullopt;
}

} // namespace

void SObjectLinks::LinkToCell(void* object, uint8_t flags, Cell cell)
{
    if (SD3D6Cell* found = m_Parts.grid.FindCell(cell.x, cell.z))
        found->objects.push_front({object, flags});
}

bool SObjectLinks::UnlinkFromCell(void* object, Cell cell)
{
    SD3D6Cell* found = m_Parts.grid.FindCell(cell.x, cell.z);
    const auto link = found ? FindLink(found->objects, object) : std::nullopt;
    if (link)
        found->objects.erase_after(*link);
    return link.has_value();
}

bool SObjectLinks::MoveBetweenCells(void* object, Cell from, Cell to)
{
    if (from == to)
        return true;
    // Both cells and the link are found before anything changes, so a target outside the grid
    // leaves the object where it was.
    SD3D6Cell* source = m_Parts.grid.FindCell(from.x, from.z);
    SD3D6Cell* target = m_Parts.grid.FindCell(to.x, to.z);
    const auto link = source && target ? FindLink(source->objects, object) : std::nullopt;
    // Splicing moves the node itself: nothing is allocated, and the flags go along.
    if (link)
        target->objects.splice_after(target->objects.before_begin(), source->objects, *link);
    return link.has_value();
}

void SObjectLinks::Link(void* object, uint8_t flags, double x, double z)
{
    if (m_Parts.state.sessionType == SSessionType::Hunt)
        LinkToCell(object, flags, GetCellAt(x, z));
    else if (m_Parts.state.sessionType == SSessionType::ModelView)
        m_Parts.sceneItems.push_back({static_cast<float>(x), static_cast<float>(z), object, flags});
}

bool SObjectLinks::Unlink(void* object, double x, double z)
{
    if (m_Parts.state.sessionType == SSessionType::Hunt)
        return UnlinkFromCell(object, GetCellAt(x, z));

    // The point plays no part in the scene list; the object's earliest entry is the one that goes.
    const auto item = std::ranges::find(m_Parts.sceneItems, object, &SParseQFMV::object);
    if (item == m_Parts.sceneItems.end())
        return false;
    m_Parts.sceneItems.erase(item);
    return true;
}

bool SObjectLinks::Move(void* object, double fromX, double fromZ, double toX, double toZ)
{
    if (m_Parts.state.sessionType == SSessionType::Hunt)
        return MoveBetweenCells(object, GetCellAt(fromX, fromZ), GetCellAt(toX, toZ));

    for (SParseQFMV& item : m_Parts.sceneItems) {
        if (item.object == object) {
            item.x = static_cast<float>(toX);
            item.z = static_cast<float>(toZ);
        }
    }
    return m_Parts.state.sessionType == SSessionType::ModelView;
}

void SObjectLinks::Gather(Cell centre, int radius, bool raw, std::vector<ActorDesc*>& found) const
{
    const SWorldGrid& grid = m_Parts.grid;
    // Clipped to the grid, because the result of FindCell is used below without a check. With
    // centre 2, radius 3 and a width of 4, x runs from 0 to 3.
    for (int z = std::max(0, centre.z - radius); z < std::min(grid.GetHeight(), centre.z + radius + 1); ++z) {
        for (int x = std::max(0, centre.x - radius); x < std::min(grid.GetWidth(), centre.x + radius + 1); ++x) {
            for (const SD3D6CellLink& link : grid.FindCell(x, z)->objects) {
                if (raw && (link.flags & LinkResolved))
                    continue;
                if (ActorDesc* object = m_Parts.state.Resolve(link.object, link.flags))
                    found.push_back(object);
            }
        }
    }
}

// Links, like traces, take the grid's origin for 0.
SObjectLinks::Cell SObjectLinks::GetCellAt(double x, double z) const
{
    const double cellsPerUnit = 1.0 / m_Parts.grid.GetCellSize();
    return {FloatToInt(x * cellsPerUnit), FloatToInt(z * cellsPerUnit)};
}
