#include "world/passes/draw_lists.h"

#include <algorithm>
#include <limits>

namespace {

struct Capacities {
    int fromViewRange;
    std::size_t records; // sprites, and model batches
    std::size_t items;   // of each list, and frame vertices
    std::size_t transformedVertices;
};

constexpr Capacities kCapacities[] = {
    {0, 16384, 32768, 65536},
    {100, 65536, 131072, 131072},
    {250, 262144, 262144, 262144},
};

void Add(SFrameBuffer<SD3D6DrawItem>& list, SD3D6DrawItem item, float key)
{
    item.key = key;
    item.sequence = static_cast<uint32_t>(list.GetCount());
    list.Append(item);
}

// Stable, without the memory that std::stable_sort would ask for.
void Sort(SFrameBuffer<SD3D6DrawItem>& list)
{
    std::ranges::sort(list.GetRecords(), [](const SD3D6DrawItem& a, const SD3D6DrawItem& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
}

} // namespace

void SDrawLists::Allocate(int shotViewRange)
{
    Capacities room = kCapacities[0];
    for (const Capacities& row : kCapacities) {
        if (shotViewRange >= row.fromViewRange)
            room = row;
    }
    sprites = SFrameBuffer<SD3D6Sprite>(room.records);
    modelBatches = SFrameBuffer<SD3D6ModelBatch>(room.records);
    frameVertices = SFrameBuffer<SD3D6LitVertex>(room.items);
    transformedVertices = SFrameBuffer<STransformedVertex>(room.transformedVertices);
    m_BatchList = SFrameBuffer<SD3D6DrawItem>(room.items);
    m_BlendList = SFrameBuffer<SD3D6DrawItem>(room.items);
}

void SDrawLists::Hunt_ResetDrawLists()
{
    sprites.Reset();
    modelBatches.Reset();
    frameVertices.Reset();
    transformedVertices.Reset();
    m_BatchList.Reset();
    m_BlendList.Reset();
    waterLevel.reset();
}

void SDrawLists::AddBatchItem(const SD3D6DrawItem& item)
{
    Add(m_BatchList, item, item.texture);
}

// A key that is not a number would leave the list without an order.
void SDrawLists::AddBlendItem(const SD3D6DrawItem& item, float depthKey)
{
    Add(m_BlendList, item, std::isnan(depthKey) ? std::numeric_limits<float>::lowest() : depthKey);
}

void SDrawLists::Hunt_SortBatchList()
{
    Sort(m_BatchList);
}

void SDrawLists::Hunt_SortBlendList()
{
    Sort(m_BlendList);
}
