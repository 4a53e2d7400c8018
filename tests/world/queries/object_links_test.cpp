/*
 * Checks which objects the renderer finds after they were linked, moved and unlinked. In a hunt a
 * link belongs to a cell of 128 units, and a lookup collects the cells around a given one; in the
 * model view the links form one plain list. The objects are compared by address, so their contents
 * don't matter.
 */
#include "tests/support/test_world.h"
#include "world/renderer/renderer_parts.h"

#include <gtest/gtest.h>

namespace {

using Objects = std::vector<ActorDesc*>;

class ObjectLinks : public testing::Test {
protected:
    Objects Around(uint8_t x, uint8_t z, uint8_t radius = 0, bool raw = false)
    {
        // The null entry must be gone afterwards: the call replaces the contents of the vector.
        Objects found{nullptr};
        const int count = renderer.GetObjectsInCells(x, z, radius, found, raw);
        EXPECT_EQ(count, std::ssize(found));
        return found;
    }

    TestWorld world;
    SD3D6Parser& renderer = *world.renderer;
    ActorDesc a, b, c;
};

TEST_F(ObjectLinks, ObjectsAreListedRowByRowAndTheLatestFirst)
{
    ASSERT_TRUE(world.StartHunt());
    renderer.SetActorDescCallback(
        [](void* holder, uint8_t flags) { return flags & LinkActor ? *static_cast<ActorDesc**>(holder) : nullptr; });
    // The address of this pointer is what gets linked, and the callback follows it to c. The
    // second link lacks LinkActor, so it resolves to null and is left out.
    ActorDesc* holder = &c;
    renderer.LinkObjectToCell(&a, 0, 0, 1);
    renderer.LinkObject(&b, 0, 200, 100);
    renderer.LinkObjectToCell(&holder, LinkResolved | LinkActor, 1, 0);
    renderer.LinkObjectToCell(&holder, LinkResolved, 1, 0);

    EXPECT_EQ(Around(0, 0, 1), (Objects{&c, &b, &a}));
    // A raw lookup leaves out the links that need the callback.
    EXPECT_EQ(Around(0, 0, 255, true), (Objects{&b, &a}));
    EXPECT_EQ(Around(0, 1), Objects{&a});
    EXPECT_EQ(Around(200, 200, 3), Objects{});
}

TEST_F(ObjectLinks, MovingAndUnlinkingTakeOneLinkAndRefuseCellsOutside)
{
    ASSERT_TRUE(world.StartHunt());
    renderer.LinkObject(&a, 0, -100, 10); // less than a cell before the origin
    renderer.LinkObject(&b, 0, 10, 10);
    renderer.LinkObject(&a, 0, 10, 10);
    renderer.LinkObject(&c, 0, -128, 10);
    // Column 65536 would turn into 0 if it were cut to 16 bits.
    renderer.LinkObject(&c, 0, 65536.0 * 128, 10);
    renderer.LinkObjectToCell(&c, 0, TestWorld::kCells, 0);
    EXPECT_EQ(Around(0, 0, 255), (Objects{&a, &b, &a}));

    // A move within one cell succeeds without a link, even outside the grid.
    EXPECT_TRUE(renderer.MoveObjectBetweenCells(&c, 99, 99, 99, 99));
    EXPECT_FALSE(renderer.MoveObjectBetweenCells(&c, 0, 0, 1, 1));
    // A refused move leaves the link in place, and the next move finds it there.
    EXPECT_FALSE(renderer.MoveObject(&b, 10, 10, 10, 5000));
    EXPECT_TRUE(renderer.MoveObject(&b, 10, 10, 300, 400));
    EXPECT_EQ(Around(2, 3), Objects{&b});

    EXPECT_FALSE(renderer.UnlinkObject(&b, 10, 10));
    EXPECT_TRUE(renderer.UnlinkObjectFromCell(&a, 0, 0));
    EXPECT_EQ(Around(0, 0), Objects{&a});
}

TEST_F(ObjectLinks, TheModelViewKeepsOneListAndNoSessionKeepsNone)
{
    const std::vector<SParseQFMV>& items = renderer.GetParts().sceneItems;
    renderer.LinkObject(&a, 0, 1, 2);
    EXPECT_FALSE(renderer.MoveObject(&a, 1, 2, 1, 2));
    EXPECT_TRUE(items.empty());

    ASSERT_TRUE(world.StartModelView());
    renderer.LinkObject(&a, 2, 1, 2);
    renderer.LinkObject(&a, 4, 3, 4);
    EXPECT_TRUE(renderer.MoveObject(&a, 0, 0, 7, 8));
    EXPECT_TRUE(renderer.MoveObject(&b, 0, 0, 9, 9));
    EXPECT_FALSE(renderer.UnlinkObject(&b, 0, 0));
    EXPECT_TRUE(renderer.UnlinkObject(&a, 0, 0));
    ASSERT_EQ(items.size(), 1u);
    // The item left has the flags of the second link and the place of the move, so the unlink took
    // the first link.
    EXPECT_EQ(std::tuple(items[0].x, items[0].z, items[0].flags), std::tuple(7.0f, 8.0f, 4));
}

} // namespace
