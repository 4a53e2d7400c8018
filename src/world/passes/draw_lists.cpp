#include "world/passes/draw_lists.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <utility>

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

// The same order for the opaque items, whose keys are their textures: two stable passes over the
// texture's bytes, the low one first, through a buffer of the list's size. A pass in which every item
// has the same byte would leave the order as it is, and is skipped. Where the sorted items end in the
// buffer, the list and the buffer trade places.
void SortByTexture(SFrameBuffer<SD3D6DrawItem>& list, std::vector<SD3D6DrawItem>& buffer)
{
    const std::span<SD3D6DrawItem> items = list.GetRecords();
    if (items.empty())
        return;
    // Only ever grown: a resize that shrinks would have the next frame's larger list made anew.
    if (buffer.size() < items.size())
        buffer.resize(items.size());
    const auto digit = [](const SD3D6DrawItem& item, int shift) {
        // Textures below 0 come first.
        return (static_cast<uint16_t>(item.texture) ^ 0x8000u) >> shift & 0xFFu;
    };
    std::array<std::array<std::size_t, 256>, 2> counts{};
    for (const SD3D6DrawItem& item : items) {
        ++counts[0][digit(item, 0)];
        ++counts[1][digit(item, 8)];
    }

    // Of the list's size: the buffer may still be as long as a larger list that an earlier frame sorted.
    std::span<SD3D6DrawItem> from = items, to = std::span(buffer).first(items.size());
    for (int pass = 0; pass < 2; ++pass) {
        std::array<std::size_t, 256>& starts = counts[pass];
        const int shift = 8 * pass;
        if (starts[digit(items.front(), shift)] == items.size())
            continue;
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), std::size_t{0});
        for (const SD3D6DrawItem& item : from)
            to[starts[digit(item, shift)]++] = item;
        std::swap(from, to);
    }
    if (from.data() != items.data() && !list.Exchange(buffer, items.size()))
        std::ranges::copy(from, items.begin());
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
    // The same room as the batch list's, so that the two can trade places.
    m_aSortBuffer = {};
    m_aSortBuffer.reserve(room.items);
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

// A key that is not a number would leave the list without an order.
void SDrawLists::AddBlendItem(const SD3D6DrawItem& item, float depthKey)
{
    Add(m_BlendList, item, std::isnan(depthKey) ? std::numeric_limits<float>::lowest() : depthKey);
}

void SDrawLists::Hunt_SortBatchList()
{
    SortByTexture(m_BatchList, m_aSortBuffer);
}

void SDrawLists::Hunt_SortBlendList()
{
    Sort(m_BlendList);
}
