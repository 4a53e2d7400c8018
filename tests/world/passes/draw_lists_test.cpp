#include "world/passes/draw_lists.h"

#include <gtest/gtest.h>

namespace {

// Each item is told by its vertex count, which is its place among the items added.
std::vector<int> SortedByTexture(SDrawLists& lists, std::initializer_list<int16_t> textures)
{
    for (const int16_t texture : textures)
        lists.AddBatchItem({.texture = texture, .vertexCount = static_cast<int32_t>(lists.GetBatchList().size())});
    lists.Hunt_SortBatchList();
    std::vector<int> order;
    for (const SD3D6DrawItem& item : lists.GetBatchList())
        order.push_back(item.vertexCount);
    return order;
}

TEST(DrawLists, TheOpaqueItemsGoByTextureAndThenInTheOrderTheyCame)
{
    SDrawLists lists;
    lists.Allocate();
    EXPECT_EQ(SortedByTexture(lists, {4, -1, 0, 4, 300, 0, -1, 32767, -32768, 256, 44}),
              (std::vector<int>{8, 1, 6, 2, 5, 0, 3, 10, 9, 4, 7}));
    // Sorted again with more of the same textures, the earlier ones stay ahead.
    EXPECT_EQ(SortedByTexture(lists, {0, 4, -1}), (std::vector<int>{8, 1, 6, 13, 2, 5, 11, 0, 3, 12, 10, 9, 4, 7}));

    lists.Hunt_ResetDrawLists();
    EXPECT_EQ(SortedByTexture(lists, {}), std::vector<int>{});
}

// Textures that differ in one byte only, as most frames' do, or not at all.
TEST(DrawLists, TexturesThatShareAByteSortTheSame)
{
    const struct {
        std::initializer_list<int16_t> textures;
        std::vector<int> order;
    } cases[] = {{{3, 1, 3, 2, 1}, {1, 4, 3, 0, 2}},
                 {{512, 0, 256, 0, -256}, {4, 1, 3, 2, 0}},
                 {{7, 7, 7}, {0, 1, 2}},
                 {{300, 44}, {1, 0}}};
    for (const auto& c : cases) {
        SDrawLists lists;
        lists.Allocate();
        EXPECT_EQ(SortedByTexture(lists, c.textures), c.order) << c.textures.size();
    }
}

// Most frames sort in one pass, whose result takes the list's place: the list still holds as many items
// as it was made for, and sorts again, also once it is made anew.
TEST(DrawLists, AListSortedInOnePassKeepsItsRoomAndSortsAgain)
{
    SDrawLists lists;
    lists.Allocate();
    for (int frame = 0; frame < 3; ++frame) {
        lists.Hunt_ResetDrawLists();
        EXPECT_EQ(SortedByTexture(lists, {3, 1, 2}), (std::vector<int>{1, 2, 0})) << frame;
        EXPECT_EQ(SortedByTexture(lists, {0, 2}), (std::vector<int>{3, 1, 2, 4, 0})) << frame;
    }
    SD3D6DrawItem item{.texture = 5};
    int added = static_cast<int>(lists.GetBatchList().size());
    for (; added < 40000; ++added)
        lists.AddBatchItem(item);
    EXPECT_EQ(lists.GetBatchList().size(), 32768u) << "the room of a hunt's frame";
    lists.Hunt_SortBatchList();
    EXPECT_EQ(lists.GetBatchList().front().vertexCount, 3);

    lists.Allocate(100);
    EXPECT_EQ(SortedByTexture(lists, {9, 8}), (std::vector<int>{1, 0}));
}

// A frame with fewer items than the one before sorts only its own, also where both bytes of the
// textures differ, and nothing of the earlier frame comes back.
TEST(DrawLists, AShorterListAfterALongerOneSortsOnlyItsOwnItems)
{
    SDrawLists lists;
    lists.Allocate();
    EXPECT_EQ(SortedByTexture(lists, {300, 301, 302, 303, 5, 4, 3, 2}), (std::vector<int>{7, 6, 5, 4, 0, 1, 2, 3}));
    lists.Hunt_ResetDrawLists();
    EXPECT_EQ(SortedByTexture(lists, {300, 4, -1}), (std::vector<int>{2, 1, 0}));
    lists.Hunt_ResetDrawLists();
    EXPECT_EQ(SortedByTexture(lists, {1, 0}), (std::vector<int>{1, 0}));
}

} // namespace
